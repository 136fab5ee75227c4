/*
 * Turns a keyed source string into display text. Localize reduces "$$$/Menu/Open=Open" to "Open",
 * decodes quote escapes and converts to UTF-16, then ReplacePlaceholders fills in the values. Text
 * without the prefix or an equals sign keeps its full wording.
 */
#include <zkocore/Localizer.h>

namespace zkocore {

namespace {

constexpr std::string_view kKeyPrefix = "$$$/";
constexpr std::string_view kQuoteEscape = "^Q";

} // namespace

UTF16String Localize(std::string_view inKey, std::initializer_list<UTF16View> inValues)
{
    std::string text(inKey);
    const std::size_t equals = text.find('=');
    if (text.starts_with(kKeyPrefix) && equals != std::string::npos) {
        text.erase(0, equals + 1);
        // Decoded before the values go in, so a ^Q inside a value stays as it is.
        for (std::size_t at = 0; (at = text.find(kQuoteEscape, at)) != std::string::npos;)
            text.replace(at, kQuoteEscape.size(), 1, '"');
    }
    return ReplacePlaceholders(utility::UTF8to16(text), inValues);
}

UTF16String ReplacePlaceholders(UTF16View inText, std::initializer_list<UTF16View> inValues, UTF16Char inMarker,
                                int inFirst)
{
    UTF16String result;
    for (std::size_t i = 0; i < inText.size(); ++i) {
        const bool marked = inText[i] == inMarker && i + 1 < inText.size();
        const int index = marked ? inText[i + 1] - u'0' - inFirst : -1;
        // With inFirst 1, the marker and '2' give index 1, the second value. A marker without a
        // matching value is copied as text, and inserted values are not scanned again.
        if (index >= 0 && index < static_cast<int>(inValues.size())) {
            result += inValues.begin()[index];
            ++i;
        } else {
            result += inText[i];
        }
    }
    return result;
}

} // namespace zkocore

/*
 * Converts between UTF-8, UTF-16 and numbers, and trims or shortens UTF-16 text. Number formatting
 * and parsing go through std::to_chars and std::from_chars, so the locale has no influence.
 * Parsers trim first and report failure as nullopt.
 */
#include <zkocore/String.h>

#include "QtStrings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace zkocore::utility {

namespace {

/// A sign, the digits of the largest double, and the point.
constexpr std::size_t kLongestWholePart = std::numeric_limits<double>::max_exponent10 + 3;

template <class... Format>
UTF16String ToChars(double inValue, std::size_t inCapacity, Format... inFormat)
{
    std::string text(inCapacity, '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), inValue, inFormat...);
    return AsciiToUTF16({text.data(), result.ptr});
}

template <class T>
std::optional<T> FromChars(UTF16View inText)
{
    std::string text = UTF16to8(Trim(inText));
    // std::from_chars takes a minus but no plus. "+-5" keeps its plus and so still fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.erase(0, 1);
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12px" stops at the p and is refused.
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

} // namespace

UTF16String UTF8to16(std::string_view inText)
{
    return QString::fromUtf8(inText.data(), static_cast<qsizetype>(inText.size())).toStdU16String();
}

std::string UTF16to8(UTF16View inText)
{
    return ToQt(inText).toStdString();
}

UTF16String AsciiToUTF16(std::string_view inText)
{
    // Widens byte by byte, which is right for ASCII only; other text needs UTF8to16.
    return {inText.begin(), inText.end()};
}

UTF16String NumberToString(std::int64_t inValue)
{
    return AsciiToUTF16(std::to_string(inValue));
}

UTF16String FormatFixed(double inValue, int inDecimals)
{
    // A negative precision would count as omitted and give six decimals.
    const int decimals = std::max(inDecimals, 0);
    return ToChars(inValue, kLongestWholePart + decimals, std::chars_format::fixed, decimals);
}

UTF16String FormatDouble(double inValue)
{
    // Without a format, std::to_chars writes the shortest text that reads back as the same double.
    return ToChars(inValue, kLongestWholePart);
}

std::optional<std::int64_t> ParseInteger(UTF16View inText)
{
    return FromChars<std::int64_t>(inText);
}

std::optional<double> ParseDouble(UTF16View inText)
{
    const std::optional<double> value = FromChars<double>(inText);
    // std::from_chars also accepts "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

UTF16View Trim(UTF16View inText)
{
    while (!inText.empty() && QChar::isSpace(inText.front()))
        inText.remove_prefix(1);
    while (!inText.empty() && QChar::isSpace(inText.back()))
        inText.remove_suffix(1);
    return inText;
}

UTF16String Truncate(UTF16View inText, std::size_t inMaxUnits)
{
    UTF16String text(inText.substr(0, inMaxUnits));
    // A cut between the halves of a surrogate pair drops the first half too, so the result can be
    // one unit below the limit.
    if (!text.empty() && text.size() < inText.size() && QChar::isHighSurrogate(text.back()))
        text.pop_back();
    return text;
}

} // namespace zkocore::utility

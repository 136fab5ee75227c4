#include "Phrases.h"

namespace Kilnhouse {

namespace {

using zkocore::UTF16String;
using zkocore::UTF16View;

UTF16String FillPhrase(UTF16View inPhrase, const PhraseLookup& inLookup)
{
    UTF16String text;
    for (;;) {
        const std::size_t open = inPhrase.find(u'{');
        const std::size_t close = inPhrase.find(u'}', open);
        if (close == UTF16View::npos)
            return text.append(inPhrase);
        const std::optional<UTF16String> value = inLookup(inPhrase.substr(open + 1, close - open - 1));
        if (!value)
            return {};
        text.append(inPhrase.substr(0, open)).append(*value);
        inPhrase.remove_prefix(close + 1);
    }
}

} // namespace

UTF16String FillPhrases(const std::vector<UTF16String>& inPhrases, const PhraseLookup& inLookup)
{
    UTF16String line;
    for (const UTF16String& phrase : inPhrases) {
        const UTF16String text = FillPhrase(phrase, inLookup);
        if (!text.empty())
            line.append(line.empty() ? u"" : u", ").append(text);
    }
    return line;
}

} // namespace Kilnhouse

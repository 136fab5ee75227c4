#pragma once

#include <zkocore/String.h>

#include <initializer_list>

namespace ZUP {

/// Fills %1, %2, ... in one pass.
zkocore::UTF16String ParseString(zkocore::UTF16View inText, std::initializer_list<zkocore::UTF16View> inValues);

/// A language (ISO 639, "pt") with its sub-language, the territory (ISO 3166, "BR"; may be empty).
struct LanguageID {
    std::string language;
    std::string subLanguage;

    bool operator==(const LanguageID&) const = default;
};

/// The user's language, from LC_ALL, LC_MESSAGES or LANG.
LanguageID GetLanguageID();

} // namespace ZUP

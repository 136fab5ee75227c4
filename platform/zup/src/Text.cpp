/*
 * Forwards placeholder filling to zkocore and reads the user's language from the environment.
 */
#include <ZUP/Text.h>

#include <zkocore/Localizer.h>

#include <cstdlib>

namespace ZUP {

zkocore::UTF16String ParseString(zkocore::UTF16View inText, std::initializer_list<zkocore::UTF16View> inValues)
{
    return zkocore::ReplacePlaceholders(inText, inValues, u'%', 1);
}

LanguageID GetLanguageID()
{
    // The first variable with a nonempty value decides; later ones are not consulted.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0')
            continue;
        // language[_territory][.codeset][@modifier]
        std::string name = value;
        // "pt_BR.UTF-8" is cut to "pt_BR" and split into "pt" and "BR"; "C" has no underscore and
        // gets an empty sub-language.
        name = name.substr(0, name.find_first_of(".@"));
        const std::size_t underscore = name.find('_');
        return {name.substr(0, underscore), underscore != std::string::npos ? name.substr(underscore + 1) : ""};
    }
    return {};
}

} // namespace ZUP

/*
 * Joins language and sublanguage with an underscore and looks for an exact match in a fixed list.
 */
#include "PanelLocale.h"

namespace VNT {

const char* GetPanelLocale(const ZUP::LanguageID& inLanguage)
{
    static constexpr const char* kLocales[] = {"en_US", "de_DE", "fr_FR", "it_IT", "es_ES", "nl_NL", "sv_SE", "ko_KR",
                                               "ja_JP", "cs_CZ", "pl_PL", "ru_RU", "tr_TR", "pt_BR", "zh_CN", "zh_TW"};
    const std::string wanted = inLanguage.language + '_' + inLanguage.subLanguage;
    for (const char* locale : kLocales) {
        if (wanted == locale)
            return locale;
    }
    // There is no match by language alone: "fr_CA" gives "en_US", not "fr_FR".
    return kLocales[0];
}

} // namespace VNT

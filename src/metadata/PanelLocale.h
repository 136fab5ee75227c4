#pragma once

#include <ZUP/Text.h>

namespace VNT {

/// The locale that the metadata panel opens in: the user's when the panel knows it, else "en_US".
const char* GetPanelLocale(const ZUP::LanguageID& inLanguage);

} // namespace VNT

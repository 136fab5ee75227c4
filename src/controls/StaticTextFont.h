#pragma once

#include <zkoui/Drawing.h>

namespace VNT {

/// The font in which all static text windows measure themselves. While there is none, each uses its own.
void SetStaticTextFont(const zkoui::drawing::FontP& inFont);
void ClearStaticTextFont();

} // namespace VNT

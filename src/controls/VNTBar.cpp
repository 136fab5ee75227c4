#include "VNTBar.h"

#include <zkoui/Theme.h>
#include <zkoui/UI_TextButton.h>

namespace VNTUI {

void VNTBar::UI_Draw(zkoui::drawing::DrawContext& ioContext)
{
    constexpr float kIndent = 2.0f;
    zkoui::controls::UI_TextButton::Draw(ioContext, UI_GetBoundsF(), GetText(), 0, zkoui::ui::kUIFontSize,
                                         zkoui::kAlign_Left, kIndent);
}

} // namespace VNTUI

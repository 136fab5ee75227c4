/*
 * Shows an image within its bounds, drawn to suit the control's state; a new image brings a redraw
 * but no change of size.
 */
#include <zkoui/UI_StaticImage.h>

#include "ThemePainting.h"

namespace zkoui::controls {

UI_StaticImage::UI_StaticImage(const drawing::ImageP& inImage) : mImage(inImage)
{
    UI_SetAccessibleRole(ui::AccessibleRole::kImage);
}

void UI_StaticImage::SetImage(const drawing::ImageP& inImage)
{
    mImage = inImage;
    UI_Invalidate();
}

void UI_StaticImage::UI_Draw(drawing::DrawContext& ioContext)
{
    ui::DrawControlImage(ioContext, UI_GetBoundsF(), mImage, GetControlState());
}

} // namespace zkoui::controls

/*
 * Draws a button whose picture is requested from a supplier callback at each drawing, for the
 * control state of that moment, so no picture is cached here.
 */
#include <zkoui/UI_PictureButton.h>

#include "ThemePainting.h"

namespace zkoui::controls {

void UI_PictureButton::SetPictureSupplier(PictureSupplier inSupplier)
{
    mSupplier = std::move(inSupplier);
    UI_Invalidate();
}

drawing::ImageP UI_PictureButton::GetPicture()
{
    UI_PictureSupplyMessage message(this, GetControlState());
    if (mSupplier)
        mSupplier(message);
    return message.GetImage();
}

void UI_PictureButton::SetAlwaysDrawBorder(bool inAlways)
{
    mAlwaysDrawBorder = inAlways;
    UI_Invalidate();
}

void UI_PictureButton::UI_Draw(drawing::DrawContext& ioContext)
{
    const std::uint32_t state = GetControlState();
    if (mAlwaysDrawBorder || (state & (kState_Hover | kState_Pressed | kState_Focused)) != 0) {
        // With a permanent border a button that is on looks pressed. Otherwise the face appears
        // only under the pointer, while pressed or with the focus, and the value does not alter
        // it.
        const bool staysDown = mAlwaysDrawBorder && GetValue();
        ui::PaintButtonFace(ui::PainterOf(ioContext), ToQt(UI_GetBoundsF()),
                            staysDown ? state | kState_Pressed : state);
    }
    ui::DrawControlImage(ioContext, UI_GetBoundsF(), GetPicture(), state);
}

} // namespace zkoui::controls

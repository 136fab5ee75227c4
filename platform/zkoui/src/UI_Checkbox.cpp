/*
 * Draws and measures a checkbox in the theme's look, while the value and the clicks stay with
 * UI_Button and the Qt checkbox behind it. The peer decides which presses count as hits.
 */
#include <zkoui/UI_Checkbox.h>

#include "ButtonPeer.h"
#include "ThemePainting.h"

#include <QCheckBox>

namespace zkoui::controls {

namespace {

class CheckboxPeer : public ui::ButtonPeer<QCheckBox> {
public:
    bool captionToggles = true;

protected:
    /// Qt lets a press that misses the button travel on to the parent widgets.
    bool hitButton(const QPoint& inPosition) const override
    {
        // Without captionToggles just the mark's rectangle is hit, so a press on the caption goes
        // on to the parent.
        return captionToggles ? ButtonPeer::hitButton(inPosition)
                              : ToQt(ui::GetMarkRect(FromQt(QRectF(rect())))).contains(inPosition);
    }
};

} // namespace

UI_Checkbox::UI_Checkbox(const UTF16String& inText) : UI_Button(ui::MakePeer<CheckboxPeer>)
{
    SetText(inText);
}

void UI_Checkbox::SetCaptionToggles(bool inToggles)
{
    // The cast holds because the constructor makes this peer and no other.
    static_cast<CheckboxPeer&>(GetButton()).captionToggles = inToggles;
}

void UI_Checkbox::UI_Draw(drawing::DrawContext& ioContext)
{
    ui::DrawMarkedCaption(ioContext, UI_GetBoundsF(), ui::Mark::kTick, GetText(), GetFont(), GetControlState());
}

PointF UI_Checkbox::UI_GetRecommendedSize(const drawing::DrawContext&) const
{
    return ui::MeasureMarkedCaption(GetText(), GetFont());
}

} // namespace zkoui::controls

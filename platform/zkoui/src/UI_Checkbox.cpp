#include <zkoui/UI_Checkbox.h>

#include "ButtonPeer.h"
#include "ThemePainting.h"

#include <QCheckBox>

namespace zkoui::controls {

UI_Checkbox::UI_Checkbox(const UTF16String& inText) : UI_Button(ui::MakePeer<ui::ButtonPeer<QCheckBox>>)
{
    SetText(inText);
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

/*
 * A toggle drawn as a triangle that points down when on and right when off. Turning spring loading
 * off makes the Qt button checkable, so that clicks flip the value.
 */
#include <zkoui/UI_DisclosureTriangleButton.h>

#include "ThemePainting.h"

namespace zkoui::controls {

UI_DisclosureTriangleButton::UI_DisclosureTriangleButton()
{
    SetSpringLoaded(false);
}

void UI_DisclosureTriangleButton::UI_Draw(drawing::DrawContext& ioContext)
{
    constexpr double kSize = 14.0;
    const QPolygonF down({{-4.0, -2.0}, {4.0, -2.0}, {0.0, 3.0}});
    const QPolygonF right({{-2.0, -4.0}, {-2.0, 4.0}, {3.0, 0.0}});
    // At the left edge and centred vertically: a height of 20 puts the top at 3.
    const QRectF box(0, (UI_GetBoundsF().height - kSize) / 2, kSize, kSize);
    const std::uint32_t state = GetControlState();

    QPainter& painter = ui::PainterOf(ioContext);
    ui::PaintFocusRing(painter, box, state);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQt((state & kState_Hover) != 0 ? ui::GetColor(ui::kColor_HotText) : ui::TextColorFor(state)));
    painter.drawPolygon((GetValue() ? down : right).translated(box.center()));
}

} // namespace zkoui::controls

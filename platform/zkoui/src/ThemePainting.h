#pragma once

#include "Canvas.h"
#include "QtConversions.h"

#include <zkoui/ControlMessages.h>
#include <zkoui/DrawContext.h>
#include <zkoui/Theme.h>

/// The shapes that the controls and the style of Qt's own widgets share. States are controls::ControlState flags.
namespace zkoui::ui {

QColor ThemeColor(ColorID inColor);
drawing::ColorRGBA TextColorFor(std::uint32_t inState);

inline QPainter& PainterOf(drawing::DrawContext& ioContext)
{
    return ioContext.GetCanvas().GetPainter();
}

/// A box with rounded corners whose outline, 1 wide, lies just inside inRect.
void PaintBox(QPainter& ioPainter, const QRectF& inRect, const QBrush& inFill, const QColor& inOutline);
void PaintButtonFace(QPainter& ioPainter, const QRectF& inRect, std::uint32_t inState, bool inAccented = false);
void PaintField(QPainter& ioPainter, const QRectF& inRect, std::uint32_t inState);
/// Nothing unless the state has the focus.
void PaintFocusRing(QPainter& ioPainter, const QRectF& inRect, std::uint32_t inState);
/// A thin line through points given relative to inOrigin: a tick, a chevron.
void PaintStroke(QPainter& ioPainter, const QPointF& inOrigin, const QPolygonF& inPoints, const QColor& inColor);

/// Check boxes and radio buttons: a mark at the left and a caption beside it.
enum class Mark { kTick, kDot };
void PaintMark(QPainter& ioPainter, const QRectF& inRect, Mark inMark, std::uint32_t inState);
/// Where the mark of a control with those bounds lies.
RectF GetMarkRect(const RectF& inBounds);
void DrawMarkedCaption(drawing::DrawContext& ioContext, const RectF& inBounds, Mark inMark, const UTF16String& inText,
                       const drawing::FontP& inFont, std::uint32_t inState);
PointF MeasureMarkedCaption(const UTF16String& inText, const drawing::FontP& inFont);

/// The size of one line of text, rounded up.
PointF MeasureText(const UTF16String& inText, const drawing::FontP& inFont);
/// Centred, and dimmed for a disabled state.
void DrawControlImage(drawing::DrawContext& ioContext, const RectF& inBounds, const drawing::ImageP& inImage,
                      std::uint32_t inState);

} // namespace zkoui::ui

/*
 * Turns control state flags into colours and draws the common shapes with them. Buttons, fields,
 * focus rings and tick boxes all end in PaintBox, while round marks and strokes set up the painter
 * themselves. Each of these saves the painter first and restores it last, so the caller's pen,
 * brush and hints survive. Drawing and measuring of marked captions rest on the same mark size and
 * caption offset, so a change to either constant moves both.
 */
#include "ThemePainting.h"

#include <cmath>

namespace zkoui::ui {

using namespace controls;

namespace {

constexpr double kCornerRadius = 3.0;
constexpr double kHalfLine = 0.5;
constexpr float kMarkSize = 12.0f;
// Leaves a gap of 5 after the mark, which is 12 wide.
constexpr float kCaptionLeft = 17.0f;
constexpr float kDisabledOpacity = 0.4f;
constexpr int kHoverLightness = 115;
constexpr int kPressedDarkness = 130;

bool Has(std::uint32_t inState, ControlState inFlag)
{
    return (inState & inFlag) != 0;
}

// Sets the alpha outright instead of scaling it. That suits the theme's colours, which start out
// opaque.
QColor Faded(QColor inColor, std::uint32_t inState)
{
    if (Has(inState, kState_Disabled))
        inColor.setAlphaF(kDisabledOpacity);
    return inColor;
}

// Pressed is tested before hover because a button held down by the mouse usually has both flags.
// The factors are percentages: 130 divides the brightness by 1.3, 115 multiplies it by 1.15.
QColor AccentFill(std::uint32_t inState)
{
    const QColor accent = ThemeColor(kColor_Selection);
    if (Has(inState, kState_Pressed))
        return accent.darker(kPressedDarkness);
    return Has(inState, kState_Hover) ? accent.lighter(kHoverLightness) : accent;
}

QColor PlainFill(std::uint32_t inState)
{
    if (Has(inState, kState_Pressed))
        return ThemeColor(kColor_ButtonPressed);
    return ThemeColor(Has(inState, kState_Hover) ? kColor_ButtonHover : kColor_Button);
}

// A pen of width 1 straddles its path, so the path moves in by half. A box from 0 to 20 gets a
// path from 0.5 to 19.5, and the line then covers 0 to 1 and 19 to 20 exactly, with no blur into
// neighbouring pixels.
QRectF InsideOutline(const QRectF& inRect)
{
    return inRect.adjusted(kHalfLine, kHalfLine, -kHalfLine, -kHalfLine);
}

} // namespace

QColor ThemeColor(ColorID inColor)
{
    return ToQt(GetColor(inColor));
}

drawing::ColorRGBA TextColorFor(std::uint32_t inState)
{
    return GetColor(Has(inState, kState_Disabled) ? kColor_DisabledText : kColor_Text);
}

void PaintBox(QPainter& ioPainter, const QRectF& inRect, const QBrush& inFill, const QColor& inOutline)
{
    ioPainter.save();
    ioPainter.setRenderHint(QPainter::Antialiasing);
    ioPainter.setPen(QPen(inOutline, 1.0));
    ioPainter.setBrush(inFill);
    ioPainter.drawRoundedRect(InsideOutline(inRect), kCornerRadius, kCornerRadius);
    ioPainter.restore();
}

void PaintButtonFace(QPainter& ioPainter, const QRectF& inRect, std::uint32_t inState, bool inAccented)
{
    const QColor fill = inAccented ? AccentFill(inState) : PlainFill(inState);
    // The accent outline would hardly show against the blue fill, so an accented button marks its
    // focus with the text colour.
    const ColorID focusColor = inAccented ? kColor_Text : kColor_Accent;
    const QColor outline = ThemeColor(Has(inState, kState_Focused) ? focusColor : kColor_Border);
    PaintBox(ioPainter, inRect, Faded(fill, inState), Faded(outline, inState));
}

void PaintField(QPainter& ioPainter, const QRectF& inRect, std::uint32_t inState)
{
    const QColor outline = ThemeColor(Has(inState, kState_Focused) ? kColor_Accent : kColor_Divider);
    PaintBox(ioPainter, inRect, Faded(ThemeColor(kColor_Field), inState), Faded(outline, inState));
}

void PaintFocusRing(QPainter& ioPainter, const QRectF& inRect, std::uint32_t inState)
{
    if (Has(inState, kState_Focused))
        PaintBox(ioPainter, inRect, Qt::NoBrush, ThemeColor(kColor_Accent));
}

void PaintStroke(QPainter& ioPainter, const QPointF& inOrigin, const QPolygonF& inPoints, const QColor& inColor)
{
    constexpr double kWidth = 1.5;
    ioPainter.save();
    ioPainter.setRenderHint(QPainter::Antialiasing);
    ioPainter.setPen(QPen(inColor, kWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    ioPainter.drawPolyline(inPoints.translated(inOrigin));
    ioPainter.restore();
}

void PaintMark(QPainter& ioPainter, const QRectF& inRect, Mark inMark, std::uint32_t inState)
{
    constexpr double kDotRadius = 2.25;
    const bool on = Has(inState, kState_On);
    const bool lit = Has(inState, kState_Hover) || Has(inState, kState_Focused);
    const QColor fill = Faded(on ? AccentFill(inState) : ThemeColor(kColor_Field), inState);
    // Hover or focus decides the outline first, then the on state, then the plain grey. A ticked
    // box under the mouse therefore gets the light outline, not the accent.
    const QColor outline = Faded(ThemeColor(lit ? kColor_Text : on ? kColor_Accent : kColor_Outline), inState);
    const QColor ink = Faded(ThemeColor(kColor_SelectedText), inState);

    if (inMark == Mark::kTick) {
        PaintBox(ioPainter, inRect, fill, outline);
        // Many a box has no caption to show the focus.
        if (Has(inState, kState_Focused))
            PaintBox(ioPainter, inRect.adjusted(1, 1, -1, -1), Qt::NoBrush, ThemeColor(kColor_HotText));
        // The offsets count from the centre with y growing downwards: the tick starts at the left,
        // dips to 2.4 below the centre and rises to 2.4 above it.
        if (on)
            PaintStroke(ioPainter, inRect.center(), {{{-3.0, 0.2}, {-0.9, 2.4}, {3.0, -2.4}}}, ink);
        return;
    }
    ioPainter.save();
    ioPainter.setRenderHint(QPainter::Antialiasing);
    ioPainter.setPen(QPen(outline, 1.0));
    ioPainter.setBrush(fill);
    ioPainter.drawEllipse(InsideOutline(inRect));
    if (on) {
        ioPainter.setPen(Qt::NoPen);
        ioPainter.setBrush(ink);
        ioPainter.drawEllipse(inRect.center(), kDotRadius, kDotRadius);
    }
    ioPainter.restore();
}

RectF GetMarkRect(const RectF& inBounds)
{
    // Rounding down keeps the mark on whole pixels when the top is whole: a height of 21 gives (21
    // - 12) / 2 = 4.5, so the mark starts 4 below the top.
    return {inBounds.left, inBounds.top + std::floor((inBounds.height - kMarkSize) / 2), kMarkSize, kMarkSize};
}

void DrawMarkedCaption(drawing::DrawContext& ioContext, const RectF& inBounds, Mark inMark, const UTF16String& inText,
                       const drawing::FontP& inFont, std::uint32_t inState)
{
    PaintMark(PainterOf(ioContext), ToQt(GetMarkRect(inBounds)), inMark, inState);
    const drawing::ColorRGBA color = Has(inState, kState_Focused) ? GetColor(kColor_HotText) : TextColorFor(inState);
    ioContext.DrawTextInRect(inFont, color, inText, {kCaptionLeft, 0, inBounds.width - kCaptionLeft, inBounds.height});
}

PointF MeasureMarkedCaption(const UTF16String& inText, const drawing::FontP& inFont)
{
    const PointF text = MeasureText(inText, inFont);
    // Without text the gap goes too, leaving just the mark. A text 41 wide and 15 high gives 58 by
    // 15, and one lower than 12 still gets the mark's height.
    return {inText.empty() ? kMarkSize : kCaptionLeft + text.x, std::max(kMarkSize, text.y)};
}

PointF MeasureText(const UTF16String& inText, const drawing::FontP& inFont)
{
    return {std::ceil(inFont->GetTextWidth(inText)), std::ceil(inFont->GetAscent() + inFont->GetDescent())};
}

void DrawControlImage(drawing::DrawContext& ioContext, const RectF& inBounds, const drawing::ImageP& inImage,
                      std::uint32_t inState)
{
    if (inImage) {
        // The centre less half the size is the top left corner: a 16 by 16 image centred on (20,
        // 11) goes to (12, 3).
        const PointF halfSize(inImage->GetWidth() / 2, inImage->GetHeight() / 2);
        ioContext.DrawImage(inImage, inBounds.Center() - halfSize,
                            Has(inState, kState_Disabled) ? kDisabledOpacity : 1.0f);
    }
}

} // namespace zkoui::ui

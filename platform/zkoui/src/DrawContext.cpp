/*
 * Carries out drawing calls with the QPainter of a Canvas, which is either made over a surface's
 * image or handed in ready. The objects passed in are abstract, so they are first turned into
 * their Qt counterparts, and the painting then obeys the painter's current transform, clip and
 * opacity. ClipRect and Transform add to that state until it is restored, which a ScopedState does
 * at the end of its scope. Pen and font stay set after a call, so the line and text calls set what
 * they need first.
 */
#include <zkoui/DrawContext.h>

#include "Canvas.h"
#include "OSSupplier.h"
#include "QtConversions.h"
#include "ThemePainting.h"

#include <zkoui/Theme.h>

#include <cmath>

namespace zkoui::drawing {

using zkocore::config::CheckedCast;
using zkoui::ToQt;

namespace {

QPen ToQt(const PenP& inPen)
{
    // Flat caps end a line exactly at its points, and mitred joins keep a stroked rectangle's
    // corners square. Qt takes a width of 0 as a line one pixel wide at any scale.
    return {ToQt(inPen->GetColor()), inPen->GetWidth(), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin};
}

const QPainterPath& ToQt(const PathP& inPath)
{
    // The path is not copied: the reference is good only while the path object lives.
    return CheckedCast<const OSPath>(inPath.Get())->GetPath();
}

std::unique_ptr<Canvas> MakeCanvas(SurfaceInterface* inSurface)
{
    QImage& image = CheckedCast<OSSurface>(inSurface)->GetImage();
    return std::make_unique<Canvas>(image, image.rect());
}

/// Sampling blends two neighbours each way, and below this scale gives them visibly uneven weights or skips some.
bool LosesDetail(const QSizeF& inSize, const QSizeF& inShown)
{
    // An image 32 wide counts as losing detail below 22.4 screen pixels: shown at 22 it does, at
    // 24 it does not. One side is enough.
    constexpr double kSmallestScale = 0.7;
    return inShown.width() < kSmallestScale * inSize.width() || inShown.height() < kSmallestScale * inSize.height();
}

} // namespace

DrawContext::ScopedState::ScopedState(DrawContext& ioContext) : mContext(ioContext)
{
    // The painter keeps its states on a stack, so scopes must close in the reverse order of
    // opening, and before the context goes.
    mContext.mCanvas->GetPainter().save();
}

DrawContext::ScopedState::~ScopedState()
{
    mContext.mCanvas->GetPainter().restore();
}

// A missing surface is replaced by one of a single pixel, so that there is still a painter to
// call. The canvas is built from mSurface, which therefore has to be initialised first.
DrawContext::DrawContext(const SupplierInterface* inSupplier, SurfacePtr inSurface)
    : mSupplier(inSupplier), mSurface(inSurface ? std::move(inSurface) : inSupplier->NewSurface(1, 1)),
      mCanvas(MakeCanvas(mSurface.get()))
{
}

DrawContext::DrawContext(const SupplierInterface* inSupplier, std::unique_ptr<Canvas> inCanvas)
    : mSupplier(inSupplier), mCanvas(std::move(inCanvas))
{
}

DrawContext::~DrawContext() = default;

void DrawContext::ClipRect(const RectF& inRect)
{
    // An empty rectangle becomes Qt's null one, which shuts out all further painting. Clips are
    // intersected, so they can only shrink until the state is restored.
    mCanvas->GetPainter().setClipRect(inRect.IsEmpty() ? QRectF() : ToQt(inRect), Qt::IntersectClip);
}

void DrawContext::Transform(const zkocore::geom::MatrixF& inMatrix)
{
    // Points are row vectors, so the third row holds the translation. The new matrix applies
    // before the existing one: under a translation by 10, a scale of 2 takes x = 3 to 16.
    const QTransform transform(inMatrix[0][0], inMatrix[0][1], inMatrix[1][0], inMatrix[1][1], inMatrix[2][0],
                               inMatrix[2][1]);
    mCanvas->GetPainter().setWorldTransform(transform, true);
}

bool DrawContext::IsRectVisible(const RectF& inRect) const
{
    const QPainter& painter = mCanvas->GetPainter();
    // The dirty rectangle is compared after mapping, but Qt gives the clip's bounds in the
    // painter's own coordinates, so there the rectangle stays unmapped. Only bounds are tested, so
    // a rectangle outside an irregular clip may still count as visible. One without area never
    // does.
    const QRectF rect = ToQt(inRect);
    return painter.worldTransform().mapRect(rect).intersects(mCanvas->GetDirtyRect()) &&
           (!painter.hasClipping() || painter.clipBoundingRect().intersects(rect));
}

void DrawContext::FillRect(const ColorRGBA& inColor, const RectF& inRect)
{
    if (!inRect.IsEmpty())
        mCanvas->GetPainter().fillRect(ToQt(inRect), ToQt(inColor));
}

void DrawContext::FillRect(const LinearShaderP& inShader, const RectF& inRect)
{
    const LinearGradient shader = inShader->GetGradient();
    QLinearGradient gradient(ToQt(shader.start), ToQt(shader.end));
    gradient.setStops({{0.0, ToQt(shader.startColor)}, {1.0, ToQt(shader.endColor)}});
    if (!inRect.IsEmpty())
        mCanvas->GetPainter().fillRect(ToQt(inRect), gradient);
}

void DrawContext::FillPath(const BrushP& inBrush, const PathP& inPath)
{
    mCanvas->GetPainter().fillPath(ToQt(inPath), ToQt(inBrush->GetColor()));
}

void DrawContext::StrokePath(const PenP& inPen, const PathP& inPath)
{
    mCanvas->GetPainter().strokePath(ToQt(inPath), ToQt(inPen));
}

void DrawContext::DrawLine(const PenP& inPen, const PointF& inFrom, const PointF& inTo)
{
    QPainter& painter = mCanvas->GetPainter();
    painter.setPen(ToQt(inPen));
    painter.drawLine(ToQt(inFrom), ToQt(inTo));
}

void DrawContext::DrawDivider(const PointF& inLeft, float inWidth)
{
    // Rounding keeps the two lines on whole units: y = 10.4 fills rows 10 and 11.
    const float top = std::round(inLeft.y);
    FillRect(ui::GetColor(ui::kColor_Border), {inLeft.x, top, inWidth, 1});
    FillRect(ui::GetColor(ui::kColor_Divider), {inLeft.x, top + 1, inWidth, 1});
}

void DrawContext::DrawFocusRing(const RectF& inRect)
{
    // The state is passed as focused whatever the control's real one is; the caller decides when a
    // ring is due.
    ui::PaintFocusRing(mCanvas->GetPainter(), ToQt(inRect), controls::kState_Focused);
}

void DrawContext::DrawImage(const ImageP& inImage, const PointF& inTopLeft, float inOpacity, Shrinking inShrinking)
{
    if (!inImage)
        return;
    const OSImage& image = *CheckedCast<const OSImage>(inImage.Get());
    const ScopedState state(*this);
    QPainter& painter = mCanvas->GetPainter();
    const double scale = painter.device()->devicePixelRatio();

    // An icon that lies between the screen's pixels would be blurred.
    QPointF origin = ToQt(inTopLeft);
    // At a scale of 1.5, x = 10.5 is 15.75 screen pixels, which rounds to 16 and gives 10.67.
    // Under scaling or rotation the painter's units no longer match those pixels, so the origin is
    // left alone.
    if (!painter.worldTransform().isScaling())
        origin = QPointF((origin * scale).toPoint()) / scale;
    painter.translate(origin);
    if (image.IsUpsideDown()) {
        // Moving down by the height and then mirroring puts the first stored row at the bottom,
        // within the same rectangle.
        painter.translate(0, image.GetHeight());
        painter.scale(1, -1);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setOpacity(inOpacity);

    const QRectF target(0, 0, image.GetWidth(), image.GetHeight());
    // The world transform leaves out the device's pixel ratio, hence the factor. A 64-pixel image
    // at half size shows 32 pixels at ratio 1 and is reduced; at ratio 2 it shows 64 and is not.
    const QSizeF shown = painter.worldTransform().mapRect(target).size() * scale;
    if (inShrinking == Shrinking::kAveraged && LosesDetail(target.size(), shown))
        painter.drawImage(target, image.GetReduced(shown.boundedTo(target.size()).toSize().expandedTo({1, 1})));
    else
        painter.drawImage(target, image.GetImage(scale));
}

void DrawContext::DrawText(const FontP& inFont, const ColorRGBA& inColor, const UTF16String& inText,
                           const PointF& inBaseline)
{
    QPainter& painter = mCanvas->GetPainter();
    painter.setFont(ToQt(inFont));
    painter.setPen(ToQt(inColor));
    painter.drawText(ToQt(inBaseline), ToQt(inText));
}

void DrawContext::DrawTextInRect(const FontP& inFont, const ColorRGBA& inColor, const UTF16String& inText,
                                 const RectF& inRect, int inAlignment, int inTruncation)
{
    if (inText.empty() || inRect.IsEmpty())
        return;

    // Line breaks, tabs and other control characters become spaces, so that the text stays on one
    // line.
    UTF16String line = inText;
    std::replace_if(
        line.begin(), line.end(), [](char16_t inUnit) { return inUnit < u' '; }, u' ');
    line = inFont->Truncate(line, inRect.width, inTruncation);

    float left = inRect.left;
    if (inAlignment == kAlign_Center || inAlignment == kAlign_Right) {
        // With 100 of width and a text of 61, the slack is 39: centred text moves by 19.5, rounded
        // down to a whole unit.
        const float slack = inRect.width - inFont->GetTextWidth(line);
        left = std::floor(left + (inAlignment == kAlign_Center ? slack / 2 : slack));
    }
    // Centres the span from ascent to descent: around y = 20, an ascent of 11 and a descent of 3
    // put the baseline at 24, and the text reaches from 13 to 27.
    const float baseline = inRect.Center().y + (inFont->GetAscent() - inFont->GetDescent()) / 2;
    // Text left wider than the rectangle has negative slack; it starts at the left edge and runs
    // over on the right.
    DrawText(inFont, inColor, line, {std::max(left, inRect.left), std::round(baseline)});
}

void DrawContext::DrawWrappedText(const FontP& inFont, const ColorRGBA& inColor, const UTF16String& inText,
                                  const RectF& inRect, int inAlignment)
{
    QPainter& painter = mCanvas->GetPainter();
    painter.setFont(ToQt(inFont));
    painter.setPen(ToQt(inColor));
    // Qt breaks the lines at words and also keeps the text's own line breaks, which DrawTextInRect
    // turns into spaces.
    painter.drawText(ToQt(inRect), static_cast<int>(ToQtAlignment(inAlignment)) | Qt::TextWordWrap, ToQt(inText));
}

} // namespace zkoui::drawing

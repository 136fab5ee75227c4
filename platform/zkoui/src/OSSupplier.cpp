/*
 * Creates the drawing objects and does their Qt work: building paths, measuring and shortening
 * text, scaling images and wrapping pixel buffers. Brushes, pens and gradients merely store their
 * values, which are turned into Qt's types when something is drawn. Fonts are looked up in the
 * toolkit when they are measured, so measuring keeps it running for that long. NewOSSupplier hands
 * out a supplier that keeps the toolkit running itself.
 */
#include "OSSupplier.h"

#include "QtConversions.h"

#include <zkoui/Theme.h>

#include <QFontMetricsF>

namespace zkoui::drawing {

using zkoui::ToQt;

namespace {

class OSBrush : public BrushInterface {
public:
    explicit OSBrush(const ColorRGBA& inColor) : mColor(inColor) {}

    ColorRGBA GetColor() const override { return mColor; }

private:
    ColorRGBA mColor;
};

class OSPen : public PenInterface {
public:
    OSPen(const ColorRGBA& inColor, float inWidth) : mColor(inColor), mWidth(inWidth) {}

    ColorRGBA GetColor() const override { return mColor; }
    float GetWidth() const override { return mWidth; }

private:
    ColorRGBA mColor;
    float mWidth;
};

class OSLinearShader : public LinearShaderInterface {
public:
    explicit OSLinearShader(const LinearGradient& inGradient) : mGradient(inGradient) {}

    LinearGradient GetGradient() const override { return mGradient; }

private:
    LinearGradient mGradient;
};

// The Application lasts as long as the supplier, so holding a reference to the supplier is enough
// to keep the toolkit.
class HoldingSupplier : public OSSupplier {
    Application mApplication;
};

/// A font's metrics, with the toolkit kept running for as long as they are used.
class Metrics : private Application, public QFontMetricsF {
public:
    // Application is the first base, so the toolkit is up before the font is asked for and goes
    // only after the metrics.
    explicit Metrics(const OSFont& inFont) : QFontMetricsF(inFont.GetFont()) {}
};

/// Qt has no format with these bytes in this order.
QImage ConvertARGB(const uchar* inRows, int inWidth, int inHeight, qsizetype inPitch)
{
    constexpr int kBytesPerPixel = 4;
    QImage image(inWidth, inHeight, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // Rows are found by the pitch, since they may be padded beyond four bytes a pixel.
        const uchar* source = inRows + y * inPitch;
        auto* destination = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The first byte, alpha, is dropped and the result is opaque: the bytes 00 FF 80 00 give
        // red 255, green 128, blue 0.
        for (int x = 0; x < inWidth; ++x, source += kBytesPerPixel)
            destination[x] = qRgb(source[1], source[2], source[3]);
    }
    return image;
}

} // namespace

void OSPath::MoveTo(const PointF& inPoint)
{
    mPath.moveTo(ToQt(inPoint));
}

void OSPath::LineTo(const PointF& inPoint)
{
    mPath.lineTo(ToQt(inPoint));
}

void OSPath::AddRect(const RectF& inRect)
{
    mPath.addRect(ToQt(inRect));
}

void OSPath::AddRoundRect(const RectF& inRect, float inRadius)
{
    mPath.addRoundedRect(ToQt(inRect), inRadius, inRadius);
}

float OSFont::GetAscent() const
{
    return static_cast<float>(Metrics(*this).ascent());
}

float OSFont::GetDescent() const
{
    return static_cast<float>(Metrics(*this).descent());
}

float OSFont::GetTextWidth(const UTF16String& inText) const
{
    return static_cast<float>(Metrics(*this).horizontalAdvance(ToQt(inText)));
}

UTF16String OSFont::Truncate(const UTF16String& inText, float inWidth, int inTruncation) const
{
    // Text that fits comes back unchanged. Otherwise the ellipsis goes at the end, unless the
    // start or the middle is asked for.
    if (inTruncation == kTruncate_None || GetTextWidth(inText) <= inWidth)
        return inText;
    const Qt::TextElideMode mode = inTruncation == kTruncate_Start    ? Qt::ElideLeft
                                   : inTruncation == kTruncate_Middle ? Qt::ElideMiddle
                                                                      : Qt::ElideRight;
    return Metrics(*this).elidedText(ToQt(inText), mode, inWidth).toStdU16String();
}

const QImage& OSImage::GetReduced(const QSize& inSize) const
{
    // Scaled from the full image, not from the last reduction, so no blur builds up. A new size
    // overwrites the result that earlier references point to.
    if (mReduced.size() != inSize && !mImage.isNull())
        mReduced = mImage.scaled(inSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return mReduced;
}

// At least one pixel each way, because Qt cannot paint on a null image. New pixels are undefined
// until they are filled.
OSSurface::OSSurface(int inWidth, int inHeight)
    : mImage(std::max(inWidth, 1), std::max(inHeight, 1), QImage::Format_ARGB32_Premultiplied)
{
    mImage.fill(Qt::transparent);
}

ColorRGBA OSSurface::GetPixel(int inX, int inY) const
{
    return FromQt(mImage.pixelColor(inX, inY));
}

BrushInterface* OSSupplier::NewBrush(const ColorRGBA& inColor) const
{
    return new OSBrush(inColor);
}

PenInterface* OSSupplier::NewPen(const ColorRGBA& inColor, float inWidth) const
{
    return new OSPen(inColor, inWidth);
}

LinearShaderInterface* OSSupplier::NewLinearShader(const PointF& inStart, const PointF& inEnd,
                                                   const ColorRGBA& inStartColor, const ColorRGBA& inEndColor) const
{
    return new OSLinearShader({inStart, inEnd, inStartColor, inEndColor});
}

PathInterface* OSSupplier::NewPath() const
{
    return new OSPath;
}

FontInterface* OSSupplier::NewFont(const UTF16String& inName, const char16_t* inStyle, float inSize) const
{
    // Just the exact bold style makes a font bold; a null or different one gives the regular
    // weight.
    return new OSFont({inName, inStyle && zkocore::UTF16View(inStyle) == ui::kBoldStyle, inSize});
}

ImageInterface* OSSupplier::NewBufferImage(int inWidth, int inHeight, int inPitch, int inPixelFormat,
                                           const void* inFirstRow) const
{
    // Worked out in the wider type, so that a large width cannot overflow. A BGR24 row of 10
    // pixels needs 30 bytes, so a pitch of 32 passes and 28 gives an empty image, not a null
    // pointer.
    const qsizetype pitch = std::abs(qsizetype{inPitch});
    const qsizetype rowLength = qsizetype{inWidth} * (inPixelFormat == kPixelFormat_BGR24 ? 3 : 4);
    if (!inFirstRow || inWidth <= 0 || inHeight <= 0 || pitch < rowLength)
        return new OSImage({}, {}, false);

    // Qt's rows only run upwards in memory; the others are drawn mirrored.
    const bool upsideDown = inPitch < 0;
    // With a negative pitch the first row is the highest in memory. For 3 rows at a pitch of -40
    // the lowest starts 80 bytes earlier; it becomes Qt's first row, and the mirroring puts it
    // back at the bottom.
    const uchar* rows = static_cast<const uchar*>(inFirstRow) - (upsideDown ? (inHeight - 1) * pitch : 0);
    if (inPixelFormat == kPixelFormat_ARGB32)
        return new OSImage(ConvertARGB(rows, inWidth, inHeight, pitch), {}, upsideDown);
    const QImage::Format format = inPixelFormat == kPixelFormat_BGR24 ? QImage::Format_BGR888 : QImage::Format_RGB32;
    // These formats use the caller's pixels without copying them, so the buffer must outlive the
    // image. The ARGB32 rows above are copied.
    return new OSImage(QImage(rows, inWidth, inHeight, pitch, format), {}, upsideDown);
}

SurfacePtr OSSupplier::NewSurface(int inWidth, int inHeight) const
{
    return new OSSurface(inWidth, inHeight);
}

boost::intrusive_ptr<SupplierInterface> NewOSSupplier()
{
    return new HoldingSupplier;
}

} // namespace zkoui::drawing

/*
 * Declares the Qt side of the drawing interfaces: a supplier creates the objects, and drawing code
 * casts them back to these types to reach the Qt data inside. Paths, images and surfaces own their
 * Qt objects, while a font holds just a description and asks the toolkit for the rest. Objects of
 * another implementation must not be mixed in, as the casts expect these classes.
 */
#pragma once

#include "Toolkit.h"

#include <zkoui/Drawing.h>

#include <QImage>
#include <QPainterPath>

/// The drawing objects on Qt.
namespace zkoui::drawing {

class OSPath : public PathInterface {
public:
    void MoveTo(const PointF& inPoint) override;
    void LineTo(const PointF& inPoint) override;
    void AddRect(const RectF& inRect) override;
    void AddRoundRect(const RectF& inRect, float inRadius) override;
    void Close() override { mPath.closeSubpath(); }

    const QPainterPath& GetPath() const { return mPath; }

private:
    QPainterPath mPath;
};

/// Only a description, so that it can outlive the toolkit; the toolkit keeps the Qt font.
class OSFont : public FontInterface {
public:
    explicit OSFont(FontDescription inDescription) : mDescription(std::move(inDescription)) {}

    float GetAscent() const override;
    float GetDescent() const override;
    float GetTextWidth(const UTF16String& inText) const override;
    UTF16String Truncate(const UTF16String& inText, float inWidth, int inTruncation) const override;

    /// The toolkit must be running.
    const QFont& GetFont() const { return Toolkit::Get().GetFont(mDescription); }

private:
    FontDescription mDescription;
};

// Its size is that of the plain image, whichever resolution is drawn, so a doubled image fills the
// same area with finer pixels.
class OSImage : public ImageInterface {
public:
    /// inDoubled has twice the resolution, or is null.
    OSImage(QImage inImage, QImage inDoubled, bool inUpsideDown)
        : mImage(std::move(inImage)), mDoubled(std::move(inDoubled)), mUpsideDown(inUpsideDown)
    {
    }

    float GetWidth() const override { return static_cast<float>(mImage.width()); }
    float GetHeight() const override { return static_cast<float>(mImage.height()); }

    // Any scale above 1 prefers the doubled image: at 1.25 it is drawn smaller, which looks better
    // than enlarging the plain one.
    const QImage& GetImage(double inScale) const { return inScale > 1.0 && !mDoubled.isNull() ? mDoubled : mImage; }
    bool IsUpsideDown() const { return mUpsideDown; }
    /// The image with its pixels averaged down to a size. The latest one is kept.
    const QImage& GetReduced(const QSize& inSize) const;

private:
    QImage mImage;
    QImage mDoubled;
    // Mutable because GetReduced fills it while the image is being drawn as const. It is null
    // until the first reduction.
    mutable QImage mReduced;
    bool mUpsideDown;
};

class OSSurface : public SurfaceInterface {
public:
    OSSurface(int inWidth, int inHeight);

    ColorRGBA GetPixel(int inX, int inY) const override;
    // Gives access to the pixels themselves, so a canvas made on this image paints straight into
    // the surface.
    QImage& GetImage() { return mImage; }

private:
    QImage mImage;
};

// Each call makes a new object and keeps no record of it; the caller has to take the reference
// that will delete it.
class OSSupplier : public SupplierInterface {
public:
    BrushInterface* NewBrush(const ColorRGBA& inColor) const override;
    PenInterface* NewPen(const ColorRGBA& inColor, float inWidth) const override;
    LinearShaderInterface* NewLinearShader(const PointF& inStart, const PointF& inEnd, const ColorRGBA& inStartColor,
                                           const ColorRGBA& inEndColor) const override;
    PathInterface* NewPath() const override;
    FontInterface* NewFont(const UTF16String& inName, const char16_t* inStyle, float inSize) const override;
    ImageInterface* NewBufferImage(int inWidth, int inHeight, int inPitch, int inPixelFormat,
                                   const void* inFirstRow) const override;
    SurfacePtr NewSurface(int inWidth, int inHeight) const override;
};

inline const QFont& ToQt(const FontP& inFont)
{
    // The font belongs to the toolkit, which must be running here and for as long as the reference
    // is used.
    return zkocore::config::CheckedCast<const OSFont>(inFont.Get())->GetFont();
}

} // namespace zkoui::drawing

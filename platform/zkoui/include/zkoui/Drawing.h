#pragma once

#include <zkoui/SharedPImpl.h>
#include <zkoui/Types.h>

#include <zkocore/RefCountedObject.h>

#include <string_view>

/// The drawing objects, the supplier that makes them, and the handles through which views hold them.
namespace zkoui::drawing {

/// Channels from 0 to 1, alpha not premultiplied.
struct ColorRGBA {
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    float alpha = 1.0f;

    bool operator==(const ColorRGBA&) const = default;
};

/// Byte order of a buffer image's pixels. Buffer images are opaque: an alpha byte should be 255.
enum PixelFormat : int { kPixelFormat_BGR24 = 1, kPixelFormat_ARGB32 = 2, kPixelFormat_BGRA32 = 3 };

class BrushInterface : public zkocore::utility::RefCountedObject {
public:
    virtual ColorRGBA GetColor() const = 0;
};

class PenInterface : public zkocore::utility::RefCountedObject {
public:
    virtual ColorRGBA GetColor() const = 0;
    virtual float GetWidth() const = 0;
};

struct LinearGradient {
    PointF start;
    PointF end;
    ColorRGBA startColor;
    ColorRGBA endColor;
};

class LinearShaderInterface : public zkocore::utility::RefCountedObject {
public:
    virtual LinearGradient GetGradient() const = 0;
};

class PathInterface : public zkocore::utility::RefCountedObject {
public:
    virtual void MoveTo(const PointF& inPoint) = 0;
    virtual void LineTo(const PointF& inPoint) = 0;
    virtual void AddRect(const RectF& inRect) = 0;
    virtual void AddRoundRect(const RectF& inRect, float inRadius) = 0;
    virtual void Close() = 0;
};

class FontInterface : public zkocore::utility::RefCountedObject {
public:
    virtual float GetAscent() const = 0;
    virtual float GetDescent() const = 0;
    virtual float GetTextWidth(const UTF16String& inText) const = 0;
    /// The text itself when it fits inWidth, else shortened with an ellipsis as the Truncation says.
    virtual UTF16String Truncate(const UTF16String& inText, float inWidth, int inTruncation) const = 0;
};

/// Sizes are logical pixels, whatever resolutions the image holds.
class ImageInterface : public zkocore::utility::RefCountedObject {
public:
    virtual float GetWidth() const = 0;
    virtual float GetHeight() const = 0;
};

/// Something off screen to draw on.
class SurfaceInterface : public zkocore::utility::RefCountedObject {
public:
    virtual ColorRGBA GetPixel(int inX, int inY) const = 0;
};

using SurfacePtr = boost::intrusive_ptr<SurfaceInterface>;

/// Makes drawing objects. Each comes with a count of zero, ready for a handle to take it.
class SupplierInterface : public zkocore::utility::RefCountedObject {
public:
    virtual BrushInterface* NewBrush(const ColorRGBA& inColor) const = 0;
    virtual PenInterface* NewPen(const ColorRGBA& inColor, float inWidth) const = 0;
    virtual LinearShaderInterface* NewLinearShader(const PointF& inStart, const PointF& inEnd,
                                                   const ColorRGBA& inStartColor,
                                                   const ColorRGBA& inEndColor) const = 0;
    virtual PathInterface* NewPath() const = 0;
    /// inStyle may be null; inSize is in logical pixels.
    virtual FontInterface* NewFont(const UTF16String& inName, const char16_t* inStyle, float inSize) const = 0;
    /// An image over the caller's pixels, which must outlive it. inFirstRow is the top row; inPitch leads to the next
    /// one down and may be negative. Only kPixelFormat_ARGB32 is copied.
    virtual ImageInterface* NewBufferImage(int inWidth, int inHeight, int inPitch, int inPixelFormat,
                                           const void* inFirstRow) const = 0;
    /// A transparent surface.
    virtual SurfacePtr NewSurface(int inWidth, int inHeight) const = 0;
};

using SupplierPtr = boost::intrusive_ptr<const SupplierInterface>;

/// The system's supplier. It starts the toolkit when need be and keeps it running (see Application).
boost::intrusive_ptr<SupplierInterface> NewOSSupplier();

// Replace gives one handle a new object from the supplier. Its copies keep the old one, and so does the handle itself
// when the supplier throws.

class BrushP : public utility::SharedPImpl<BrushInterface> {
public:
    BrushP(const SupplierInterface* inSupplier, const ColorRGBA& inColor) { Replace(inSupplier, inColor); }
    void Replace(const SupplierInterface* inSupplier, const ColorRGBA& inColor)
    {
        Reset(inSupplier->NewBrush(inColor));
    }
};

class PenP : public utility::SharedPImpl<PenInterface> {
public:
    PenP(const SupplierInterface* inSupplier, const ColorRGBA& inColor, float inWidth)
    {
        Replace(inSupplier, inColor, inWidth);
    }

    void Replace(const SupplierInterface* inSupplier, const ColorRGBA& inColor, float inWidth)
    {
        Reset(inSupplier->NewPen(inColor, inWidth));
    }
};

class LinearShaderP : public utility::SharedPImpl<LinearShaderInterface> {
public:
    LinearShaderP(const SupplierInterface* inSupplier, const PointF& inStart, const PointF& inEnd,
                  const ColorRGBA& inStartColor, const ColorRGBA& inEndColor)
    {
        Replace(inSupplier, inStart, inEnd, inStartColor, inEndColor);
    }

    void Replace(const SupplierInterface* inSupplier, const PointF& inStart, const PointF& inEnd,
                 const ColorRGBA& inStartColor, const ColorRGBA& inEndColor)
    {
        Reset(inSupplier->NewLinearShader(inStart, inEnd, inStartColor, inEndColor));
    }
};

class PathP : public utility::SharedPImpl<PathInterface> {
public:
    explicit PathP(const SupplierInterface* inSupplier) { Replace(inSupplier); }
    void Replace(const SupplierInterface* inSupplier) { Reset(inSupplier->NewPath()); }
};

/// A font may outlive the toolkit, so a static FontP is safe.
class FontP : public utility::SharedPImpl<FontInterface> {
public:
    FontP() = default;
    FontP(const SupplierInterface* inSupplier, const UTF16String& inName, const char16_t* inStyle, float inSize)
    {
        Replace(inSupplier, inName, inStyle, inSize);
    }

    void Replace(const SupplierInterface* inSupplier, const UTF16String& inName, const char16_t* inStyle, float inSize)
    {
        Reset(inSupplier->NewFont(inName, inStyle, inSize));
    }
};

class ImageP : public utility::SharedPImpl<ImageInterface> {
public:
    ImageP() = default;
    explicit ImageP(ImageInterface* inImage) : SharedPImpl(inImage) {}
};

class BufferImageP : public ImageP {
public:
    BufferImageP() = default;
    BufferImageP(const SupplierInterface* inSupplier, int inWidth, int inHeight, int inPitch, int inPixelFormat,
                 const void* inFirstRow)
    {
        Replace(inSupplier, inWidth, inHeight, inPitch, inPixelFormat, inFirstRow);
    }

    void Replace(const SupplierInterface* inSupplier, int inWidth, int inHeight, int inPitch, int inPixelFormat,
                 const void* inFirstRow)
    {
        Reset(inSupplier->NewBufferImage(inWidth, inHeight, inPitch, inPixelFormat, inFirstRow));
    }
};

} // namespace zkoui::drawing

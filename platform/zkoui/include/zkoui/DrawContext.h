#pragma once

#include <zkoui/Drawing.h>

#include <zkocore/Matrix.h>

#include <memory>

namespace zkoui::drawing {

class Canvas;

/// How an image is drawn much smaller than it is.
enum class Shrinking {
    kSampled,  ///< quick, but fine detail flickers and forms patterns
    kAveraged, ///< every pixel counts; the image keeps the result, so its pixels must not change afterwards
};

/// Draws, antialiased, on a node or a surface. A line 1 wide is sharp when its coordinates end in .5.
class DrawContext {
public:
    /// Saves clip and transform, and puts them back at the end of the scope.
    class ScopedState {
    public:
        explicit ScopedState(DrawContext& ioContext);
        ScopedState(const ScopedState&) = delete;
        ScopedState& operator=(const ScopedState&) = delete;
        ~ScopedState();

    private:
        DrawContext& mContext;
    };

    /// Without a surface the context serves for measuring: what is drawn goes nowhere.
    explicit DrawContext(const SupplierInterface* inSupplier, SurfacePtr inSurface = nullptr);
    DrawContext(const SupplierInterface* inSupplier, std::unique_ptr<Canvas> inCanvas);
    ~DrawContext();

    const SupplierInterface* GetSupplier() const { return mSupplier; }

    /// Narrows the clip.
    void ClipRect(const RectF& inRect);
    /// From now on coordinates pass through inMatrix first, then through the transform there was.
    void Transform(const zkocore::geom::MatrixT<float>& inMatrix);
    /// False when nothing of inRect would show, so that a long list can skip most of its rows.
    bool IsRectVisible(const RectF& inRect) const;

    void FillRect(const ColorRGBA& inColor, const RectF& inRect);
    void FillRect(const LinearShaderP& inShader, const RectF& inRect);
    void FillPath(const BrushP& inBrush, const PathP& inPath);
    void StrokePath(const PenP& inPen, const PathP& inPath);
    void DrawLine(const PenP& inPen, const PointF& inFrom, const PointF& inTo);
    /// The theme's horizontal rule, 2 high with its top at inLeft.y.
    void DrawDivider(const PointF& inLeft, float inWidth);

    /// The theme's sign of the keyboard focus, just inside inRect.
    void DrawFocusRing(const RectF& inRect);

    /// An empty handle draws nothing.
    void DrawImage(const ImageP& inImage, const PointF& inTopLeft, float inOpacity = 1.0f,
                   Shrinking inShrinking = Shrinking::kSampled);

    /// One line of text that starts at a point of its baseline.
    void DrawText(const FontP& inFont, const ColorRGBA& inColor, const UTF16String& inText, const PointF& inBaseline);
    /// One line of text, vertically centred in inRect; takes an Alignment and a Truncation.
    void DrawTextInRect(const FontP& inFont, const ColorRGBA& inColor, const UTF16String& inText, const RectF& inRect,
                        int inAlignment = kAlign_Left, int inTruncation = kTruncate_End);
    /// Text broken into lines at word boundaries, from the top of inRect.
    void DrawWrappedText(const FontP& inFont, const ColorRGBA& inColor, const UTF16String& inText, const RectF& inRect,
                         int inAlignment = kAlign_Left);

    /// For the toolkit's own drawing.
    Canvas& GetCanvas() const { return *mCanvas; }

private:
    const SupplierInterface* mSupplier;
    SurfacePtr mSurface;
    std::unique_ptr<Canvas> mCanvas;
};

} // namespace zkoui::drawing

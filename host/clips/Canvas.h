#pragma once

#include <Kilnhouse/FrameBuffer.h>
#include <zkocore/Geometry.h>

#include <string_view>

namespace host {

/// Draws smooth shapes and a few characters into a frame, clipped to it. It needs no font and no toolkit.
/// Coordinates are in units of which the frame's height has kHeight.
class Canvas {
public:
    using Pixel = Kilnhouse::Pixel;
    using Point = zkocore::geom::PointF;
    using Rect = zkocore::geom::RectF;

    static constexpr float kHeight = 720;

    Canvas(Kilnhouse::FrameBuffer& ioFrame, double inPixelAspect);

    float GetWidth() const { return static_cast<float>(mFrame.GetWidth()) / mScale.x; }

    void FillGradient(Pixel inTop, Pixel inBottom);
    void FillRect(const Rect& inRect, Pixel inColor);
    void FillDisc(const Point& inCenter, float inRadius, Pixel inColor);

    /// With round ends. The points differ.
    void DrawLine(const Point& inFrom, const Point& inTo, float inWidth, Pixel inColor);

    /// Knows the digits and the capitals B, G, O, P, R and T.
    void DrawText(std::string_view inText, const Point& inCenter, float inHeight, Pixel inColor);

private:
    zkocore::geom::RectT<std::int32_t> ToPixels(const Rect& inRect) const;

    Kilnhouse::FrameBuffer& mFrame;

    /// Pixels to a unit.
    Point mScale;
};

} // namespace host

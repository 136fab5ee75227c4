#pragma once

#include <Kilnhouse/FrameBuffer.h>
#include <zkocore/Geometry.h>

namespace Kilnhouse {

using PixelRect = zkocore::geom::RectT<std::int32_t>;

/// Rows of four-byte pixels that belong to somebody else.
struct PictureView {
    const Pixel* topRow = nullptr;

    /// Pixels from a row to the one below it.
    std::ptrdiff_t step = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    const Pixel* GetRow(std::int32_t inY) const { return topRow + inY * step; }

    PictureView GetPart(const PixelRect& inRect) const
    {
        return {GetRow(inRect.top) + inRect.left, step, inRect.width, inRect.height};
    }
};

/// Fills a rectangle of the frame with the picture, smoothly. Neither is empty, and the rectangle lies in the frame.
void ScalePicture(const PictureView& inPicture, FrameBuffer& ioFrame, const PixelRect& inRect);

} // namespace Kilnhouse

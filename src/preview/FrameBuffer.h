#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace VNTUI {

/// A preview window's own copy of one frame, with rows padded to a multiple of 4 bytes.
class FrameBuffer {
public:
    /// Makes room for a frame and clears it. False, and no buffer, for a size that is not positive or that no
    /// real frame has.
    bool Allocate(double inWidth, double inHeight, int inBitsPerPixel);

    /// Copies row after row, inRowStep bytes apart. inPixels is the first row to copy: with a negative step, the
    /// last one in memory. The frame's inByteCount bytes bound the reading, so rows that it lacks stay as they
    /// were. False when there is no frame or no buffer.
    bool CopyFrom(const std::uint8_t* inPixels, int inRowStep, std::size_t inByteCount);

    bool IsEmpty() const { return !mBytes; }
    int GetWidth() const { return mWidth; }
    int GetHeight() const { return mHeight; }

    /// The row to show at the top, and the distance to the one below it. A frame that came with a positive step
    /// runs from the bottom up.
    const std::uint8_t* GetTopRow() const;
    int GetRowStep() const { return mBottomUp ? -mPitch : mPitch; }

private:
    std::unique_ptr<std::uint8_t, decltype(&std::free)> mBytes{nullptr, std::free};
    int mWidth = 0;
    int mHeight = 0;
    int mPitch = 0;
    bool mBottomUp = false;
};

} // namespace VNTUI

#include <Kilnhouse/FrameBuffer.h>

#include <algorithm>
#include <zkocore/Memory.h>

#include <array>
#include <mutex>

namespace Kilnhouse {

namespace {

constexpr std::int32_t kRowAlignment = 16;

/// The memory of the frames that went last. The allocator would hand it back to the system, and faulting it in again
/// for each step through a clip takes longer than decoding does.
class SpareBlocks {
public:
    std::unique_ptr<Pixel[]> Take(std::size_t inPixelCount)
    {
        const std::lock_guard lock(mMutex);
        for (Block& block : mBlocks) {
            if (block.pixels && block.pixelCount == inPixelCount)
                return std::move(block.pixels);
        }
        std::unique_ptr<Pixel[]> pixels(new Pixel[inPixelCount]);
        zkocore::PreferLargePages(pixels.get(), inPixelCount * sizeof(Pixel));
        return pixels;
    }

    /// Takes an empty place, or else that of the oldest block.
    void Keep(std::unique_ptr<Pixel[]> inPixels, std::size_t inPixelCount)
    {
        const std::lock_guard lock(mMutex);
        if (mBlocks.back().pixels)
            mBlocks.front() = std::move(mBlocks.back());
        mBlocks.back() = {std::move(inPixels), inPixelCount};
    }

private:
    struct Block {
        std::unique_ptr<Pixel[]> pixels;
        std::size_t pixelCount = 0;
    };

    std::mutex mMutex;

    /// A step lets go of a source frame and an output frame.
    std::array<Block, 2> mBlocks;
};

SpareBlocks gSpareBlocks;

} // namespace

FrameBufferRef FrameBuffer::Create(std::int32_t inWidth, std::int32_t inHeight)
{
    if (inWidth <= 0 || inHeight <= 0 || inWidth > kMaxSide || inHeight > kMaxSide || inWidth * inHeight > kMaxPixels)
        return {};
    return FrameBufferRef(new FrameBuffer(inWidth, inHeight));
}

FrameBuffer::FrameBuffer(std::int32_t inWidth, std::int32_t inHeight)
    : mWidth(inWidth), mHeight(inHeight), mPixelsPerRow((inWidth + kRowAlignment - 1) / kRowAlignment * kRowAlignment),
      mPixels(gSpareBlocks.Take(GetPixelCount()))
{
}

FrameBuffer::~FrameBuffer()
{
    gSpareBlocks.Keep(std::move(mPixels), GetPixelCount());
}

} // namespace Kilnhouse

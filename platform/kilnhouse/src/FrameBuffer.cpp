#include <Kilnhouse/FrameBuffer.h>

namespace Kilnhouse {

namespace {

constexpr std::int32_t kRowAlignment = 16;

} // namespace

FrameBufferRef FrameBuffer::Create(std::int32_t inWidth, std::int32_t inHeight)
{
    if (inWidth <= 0 || inHeight <= 0 || inWidth > kMaxSide || inHeight > kMaxSide || inWidth * inHeight > kMaxPixels)
        return {};
    return FrameBufferRef(new FrameBuffer(inWidth, inHeight));
}

FrameBuffer::FrameBuffer(std::int32_t inWidth, std::int32_t inHeight)
    : mWidth(inWidth), mHeight(inHeight), mPixelsPerRow((inWidth + kRowAlignment - 1) / kRowAlignment * kRowAlignment),
      mPixels(new Pixel[static_cast<std::size_t>(mPixelsPerRow) * mHeight])
{
}

} // namespace Kilnhouse

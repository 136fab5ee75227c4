#pragma once

#include <Kilnhouse/VideoFrame.h>

#include <bit>
#include <memory>

namespace Kilnhouse {

/// A BGRA pixel as one word: 0xAARRGGBB.
using Pixel = std::uint32_t;
static_assert(std::endian::native == std::endian::little);

inline constexpr Pixel kOpaqueBlack = 0xFF000000;

/// The weight with which MixPixels gives its second pixel alone.
inline constexpr std::uint32_t kFullWeight = 256;

/// Works on two channels at a time.
constexpr Pixel MixPixels(Pixel inFirst, Pixel inSecond, std::uint32_t inWeight)
{
    constexpr Pixel kEvenBytes = 0x00FF00FF;
    constexpr Pixel kHalves = 0x00800080;
    const std::uint32_t rest = kFullWeight - inWeight;
    const Pixel even = (inFirst & kEvenBytes) * rest + (inSecond & kEvenBytes) * inWeight + kHalves;
    const Pixel odd = (inFirst >> 8 & kEvenBytes) * rest + (inSecond >> 8 & kEvenBytes) * inWeight + kHalves;
    return (even >> 8 & kEvenBytes) | (odd & ~kEvenBytes);
}

/// A BGRA frame in memory. Its maker fills it before handing it out.
class FrameBuffer : public ZUP::Implements<IVideoFrame, IFrameRowStep, IFramePixelFormat> {
public:
    static constexpr std::int32_t kMaxSide = 16384;
    static constexpr std::int32_t kMaxPixels = 8192 * 8192;

    /// Empty for a size that is not positive or beyond the limits. The pixels are not cleared.
    static ZUP::InterfaceRef<FrameBuffer> Create(std::int32_t inWidth, std::int32_t inHeight);
    ~FrameBuffer() override;

    std::int32_t GetWidth() const { return mWidth; }
    std::int32_t GetHeight() const { return mHeight; }

    /// Row 0 is the top of the picture. Rows are padded to a multiple of 16 pixels, for vector code.
    Pixel* GetRow(std::int32_t inY) { return mPixels.get() + std::ptrdiff_t{mHeight - 1 - inY} * mPixelsPerRow; }

    const std::uint8_t* GetData() const override { return reinterpret_cast<const std::uint8_t*>(mPixels.get()); }
    std::int32_t GetByteCount() const override { return GetRowStep() * mHeight; }
    std::int32_t GetRowStep() const override { return mPixelsPerRow * std::int32_t{sizeof(Pixel)}; }
    std::uint32_t GetPixelFormat() const override { return kPixelFormatBGRA; }

private:
    FrameBuffer(std::int32_t inWidth, std::int32_t inHeight);

    std::size_t GetPixelCount() const { return static_cast<std::size_t>(mPixelsPerRow) * mHeight; }

    std::int32_t mWidth;
    std::int32_t mHeight;
    std::int32_t mPixelsPerRow;
    std::unique_ptr<Pixel[]> mPixels;
};

using FrameBufferRef = ZUP::InterfaceRef<FrameBuffer>;

} // namespace Kilnhouse

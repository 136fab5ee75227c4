#include "FrameBuffer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace VNTUI {

namespace {

constexpr int kMaxSide = 32767;
constexpr std::int64_t kMaxBytes = std::int64_t{1} << 30;
constexpr int kBitsPerByte = 8;
constexpr int kRowAlignment = 4;

bool IsPlausibleSide(double inLength)
{
    return inLength >= 1 && inLength <= kMaxSide;
}

} // namespace

bool FrameBuffer::Allocate(double inWidth, double inHeight, int inBitsPerPixel)
{
    *this = {};
    if (!IsPlausibleSide(inWidth) || !IsPlausibleSide(inHeight))
        return false;

    const auto width = static_cast<int>(inWidth);
    const auto height = static_cast<int>(inHeight);
    const std::int64_t rowBytes = std::int64_t{width} * inBitsPerPixel / kBitsPerByte;
    const std::int64_t pitch = (rowBytes + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    if (pitch <= 0 || pitch * height > kMaxBytes)
        return false;

    try {
        mBytes.resize(pitch * height);
    } catch (const std::bad_alloc&) {
        return false;
    }
    mWidth = width;
    mHeight = height;
    mPitch = static_cast<int>(pitch);
    return true;
}

bool FrameBuffer::CopyFrom(const std::uint8_t* inPixels, int inRowStep, std::size_t inByteCount)
{
    if (inPixels == nullptr || inRowStep == 0 || inByteCount == 0 || IsEmpty())
        return false;

    const std::ptrdiff_t step = inRowStep;
    const std::ptrdiff_t rowBytes = std::min<std::ptrdiff_t>(std::abs(step), mPitch);
    const auto rows = static_cast<int>(std::min<std::size_t>(mHeight, inByteCount / std::abs(step)));
    for (std::ptrdiff_t row = 0; row < rows; ++row)
        std::memcpy(mBytes.data() + row * mPitch, inPixels + row * step, rowBytes);
    mBottomUp = inRowStep > 0;
    return true;
}

const std::uint8_t* FrameBuffer::GetTopRow() const
{
    return mBottomUp ? mBytes.data() + mBytes.size() - mPitch : mBytes.data();
}

} // namespace VNTUI

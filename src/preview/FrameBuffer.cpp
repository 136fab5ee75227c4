/*
 * Holds a copy of one frame in memory of its own and hands it out from the top row down. Allocate
 * must succeed before CopyFrom does anything. CopyFrom keeps the rows in the order they came and
 * only notes their direction, which GetTopRow and GetRowStep then translate for the reader.
 */
#include "FrameBuffer.h"

#include <zkocore/Memory.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace VNTUI {

namespace {

constexpr int kMaxSide = 32767;
constexpr std::int64_t kMaxBytes = std::int64_t{1} << 30;
constexpr int kBitsPerByte = 8;
constexpr int kRowAlignment = 4;

bool IsPlausibleSide(double inLength)
{
    // NaN fails both comparisons, so the later casts to int stay in range.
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
    // Rounds up to the row alignment: 101 pixels of 24 bits take 303 bytes and get 304.
    const std::int64_t pitch = (rowBytes + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    if (pitch <= 0 || pitch * height > kMaxBytes)
        return false;

    // calloc clears without touching the pages, so a buffer that is replaced before its first frame costs nothing.
    mBytes.reset(static_cast<std::uint8_t*>(std::calloc(height, pitch)));
    if (!mBytes)
        return false;
    zkocore::PreferLargePages(mBytes.get(), pitch * height);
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
    // Rows wider than the buffer are cut, and narrower ones leave the rest of the row as it was.
    const std::ptrdiff_t rowBytes = std::min<std::ptrdiff_t>(std::abs(step), mPitch);
    // Only complete rows count: 1000 bytes at a step of 304 give 3 rows.
    const auto rows = static_cast<int>(std::min<std::size_t>(mHeight, inByteCount / std::abs(step)));
    for (std::ptrdiff_t row = 0; row < rows; ++row)
        std::memcpy(mBytes.get() + row * mPitch, inPixels + row * step, rowBytes);
    mBottomUp = inRowStep > 0;
    return true;
}

const std::uint8_t* FrameBuffer::GetTopRow() const
{
    return mBytes.get() + (mBottomUp ? std::ptrdiff_t{mHeight - 1} * mPitch : 0);
}

} // namespace VNTUI

#include "Scaler.h"

#include <vector>

namespace Kilnhouse {

namespace {

/// An output pixel lies between the source pixel at the index and the next one, which counts with the weight.
struct Tap {
    std::int32_t index;
    std::uint32_t weight;
};

std::vector<Tap> MakeTaps(std::int32_t inSourceLength, std::int32_t inLength)
{
    std::vector<Tap> taps(inLength);
    const double scale = static_cast<double>(inSourceLength) / inLength;
    for (std::int32_t i = 0; i < inLength; ++i) {
        const double position = std::clamp((i + 0.5) * scale - 0.5, 0.0, inSourceLength - 1.0);
        const auto index = static_cast<std::int32_t>(position);
        taps[i] = {index, static_cast<std::uint32_t>((position - index) * kFullWeight)};
    }
    return taps;
}

constexpr Pixel Average(Pixel inFirst, Pixel inSecond)
{
    constexpr Pixel kUpperBits = 0xFEFEFEFE;
    return (inFirst | inSecond) - (((inFirst ^ inSecond) & kUpperBits) >> 1);
}

// The row loops are where the time goes, so the loader picks a version for the processor at hand.
#if defined(__x86_64__)
#define VNT_VECTORISED [[gnu::target_clones("avx2", "default")]]
#else
#define VNT_VECTORISED
#endif

VNT_VECTORISED void HalveRows(const Pixel* inUpper, const Pixel* inLower, Pixel* __restrict outRow,
                              std::ptrdiff_t inCount)
{
    for (std::ptrdiff_t x = 0; x < inCount; ++x)
        outRow[x] = Average(Average(inUpper[2 * x], inUpper[2 * x + 1]), Average(inLower[2 * x], inLower[2 * x + 1]));
}

VNT_VECTORISED void MixRows(const Pixel* inUpper, const Pixel* inLower, std::uint32_t inWeight,
                            Pixel* __restrict outRow, std::ptrdiff_t inCount)
{
    for (std::ptrdiff_t x = 0; x < inCount; ++x)
        outRow[x] = MixPixels(inUpper[x], inLower[x], inWeight);
}

VNT_VECTORISED void StretchRow(const Pixel* inRow, const Tap* inTaps, Pixel* __restrict outRow, std::ptrdiff_t inCount)
{
    for (std::ptrdiff_t x = 0; x < inCount; ++x)
        outRow[x] = MixPixels(inRow[inTaps[x].index], inRow[inTaps[x].index + 1], inTaps[x].weight);
}

void Interpolate(const PictureView& inPicture, FrameBuffer& ioFrame, const PixelRect& inRect)
{
    const std::vector<Tap> columns = MakeTaps(inPicture.width, inRect.width);
    const std::vector<Tap> rows = MakeTaps(inPicture.height, inRect.height);

    // The last tap reads one pixel past the picture, with no weight.
    std::vector<Pixel> line(inPicture.width + 1);
    for (std::int32_t y = 0; y < inRect.height; ++y) {
        const Pixel* upper = inPicture.GetRow(rows[y].index);
        const Pixel* lower = inPicture.GetRow(std::min(rows[y].index + 1, inPicture.height - 1));
        Pixel* row = ioFrame.GetRow(inRect.top + y) + inRect.left;
        const bool keepsWidth = inRect.width == inPicture.width;
        MixRows(upper, lower, rows[y].weight, keepsWidth ? row : line.data(), inPicture.width);
        if (!keepsWidth)
            StretchRow(line.data(), columns.data(), row, inRect.width);
    }
}

} // namespace

void ScalePicture(const PictureView& inPicture, FrameBuffer& ioFrame, const PixelRect& inRect)
{
    // Interpolation looks at two pixels each way, so a much larger picture is halved first, or it would shimmer.
    const std::int32_t width = inPicture.width / 2;
    const std::int32_t height = inPicture.height / 2;
    if (width < inRect.width || height < inRect.height) {
        Interpolate(inPicture, ioFrame, inRect);
        return;
    }

    const std::unique_ptr<Pixel[]> half(new Pixel[static_cast<std::size_t>(width) * height]);
    for (std::int32_t y = 0; y < height; ++y)
        HalveRows(inPicture.GetRow(2 * y), inPicture.GetRow(2 * y + 1), &half[std::ptrdiff_t{y} * width], width);
    ScalePicture({half.get(), width, width, height}, ioFrame, inRect);
}

} // namespace Kilnhouse

#pragma once

#include "FFmpeg.h"

#include <Kilnhouse/FrameBuffer.h>
#include <Kilnhouse/PixelAspectRatio.h>

#include <tuple>

namespace host {

/// Turns the decoded pictures of one stream into upright, opaque BGRA frames, all of the size of the first.
class FrameConverter {
public:
    FrameConverter(const AVStream& inStream, const AVFrame& inFirstPicture);

    std::int32_t GetWidth() const { return IsSideways() ? mStoredHeight : mStoredWidth; }
    std::int32_t GetHeight() const { return IsSideways() ? mStoredWidth : mStoredHeight; }
    STQ::PixelAspectRatio GetPixelAspectRatio() const;

    /// Empty for a picture that cannot be converted.
    Kilnhouse::FrameRef Convert(const AVFrame& inPicture);

private:
    bool IsSideways() const { return mQuarterTurns % 2 != 0; }
    void PrepareScaler(const AVFrame& inPicture);

    std::int32_t mStoredWidth;
    std::int32_t mStoredHeight;
    AVRational mStoredAspect;

    /// Clockwise, 0 to 3: what makes the picture of a camera that was held on its side upright.
    int mQuarterTurns;

    Owned<SwsContext> mScaler;

    /// The width, height, pixel format, matrix and range that the scaler was made for.
    std::tuple<int, int, int, AVColorSpace, AVColorRange> mScalerInput;
};

} // namespace host

/*
 * Converts decoded pictures of whatever size and pixel format to BGRA frames of one fixed size.
 * Each picture goes through the scaler, is laid over black if its format has alpha, and is then
 * turned if the stream asks for it. The scaler is kept between pictures and made again when their
 * properties change. Stored sizes are those before the turn; the public width, height and pixel
 * aspect are those after it.
 */
#include "FrameConverter.h"

extern "C" {
#include <libavutil/display.h>
#include <libavutil/pixdesc.h>
}

#include <cmath>

namespace host {

namespace {

using Kilnhouse::FrameBuffer;
using Kilnhouse::FrameBufferRef;
using Kilnhouse::Pixel;

constexpr int kMinHighDefinitionHeight = 720;

/// 1.0 in the scaler's fixed-point numbers.
constexpr int kUnity = 1 << 16;

// A missing or short matrix means no turn.
int QuarterTurnsOf(const AVStream& inStream)
{
    std::size_t size = 0;
    const std::uint8_t* matrix = av_stream_get_side_data(&inStream, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (matrix == nullptr || size < 9 * sizeof(std::int32_t))
        return 0;
    // FFmpeg gives the angle counterclockwise, so the sign is flipped.
    const double degrees = -av_display_rotation_get(reinterpret_cast<const std::int32_t*>(matrix));
    // Adding 4 keeps the remainder from being negative: -90 degrees gives (-1 + 4) % 4 = 3. A
    // matrix without a usable angle yields NaN, which must not reach lround.
    return std::isnan(degrees) ? 0 : static_cast<int>(std::lround(degrees / 90) + 4) % 4;
}

bool IsStated(const AVRational& inRatio)
{
    return inRatio.num > 0 && inRatio.den > 0;
}

/// Video that does not name its matrix has the one that is usual for its size. JPEG always names it.
int MatrixOf(const AVFrame& inPicture)
{
    if (inPicture.colorspace != AVCOL_SPC_UNSPECIFIED)
        return inPicture.colorspace;
    // With no stated matrix, 1280 x 720 gets ITU 709 and 720 x 576 gets ITU 601.
    return inPicture.height >= kMinHighDefinitionHeight ? SWS_CS_ITU709 : SWS_CS_ITU601;
}

bool HasAlpha(const AVFrame& inPicture)
{
    return (av_pix_fmt_desc_get(static_cast<AVPixelFormat>(inPicture.format))->flags & AV_PIX_FMT_FLAG_ALPHA) != 0;
}

void LayOverBlack(FrameBuffer& ioFrame)
{
    for (std::int32_t y = 0; y < ioFrame.GetHeight(); ++y) {
        Pixel* row = ioFrame.GetRow(y);
        for (std::int32_t x = 0; x < ioFrame.GetWidth(); ++x) {
            // Scales alpha from 0..255 to the mixer's range, so that 255 gives exactly the full
            // weight and leaves the colour as it is.
            const std::uint32_t weight = (row[x] >> 24) * Kilnhouse::kFullWeight / 255;
            row[x] = Kilnhouse::MixPixels(0, row[x], weight) | Kilnhouse::kOpaqueBlack;
        }
    }
}

// Takes 1 to 3 quarter turns clockwise. Zero has no entry in the table of walks, so the caller
// must handle it.
FrameBufferRef Turn(FrameBuffer& inFrame, int inQuarterTurns)
{
    const std::int32_t width = inFrame.GetWidth();
    const std::int32_t height = inFrame.GetHeight();
    // In pixels, not bytes. The row below lies one row step earlier in memory, hence the minus.
    const std::ptrdiff_t down = -inFrame.GetRowStep() / std::ptrdiff_t{sizeof(Pixel)};

    // The corner that becomes the top left one, and the steps from there that become "right" and "down".
    struct Walk {
        const Pixel* corner;
        std::ptrdiff_t right;
        std::ptrdiff_t down;
    };
    // For one quarter turn the bottom left corner comes to the top left; going right in the result
    // then climbs the source, and going down moves right in it.
    const Walk walks[] = {{inFrame.GetRow(height - 1), -down, 1},
                          {inFrame.GetRow(height - 1) + width - 1, -1, -down},
                          {inFrame.GetRow(0) + width - 1, down, -1}};
    const Walk& walk = walks[inQuarterTurns - 1];

    const bool isSideways = inQuarterTurns % 2 != 0;
    FrameBufferRef turned = FrameBuffer::Create(isSideways ? height : width, isSideways ? width : height);
    for (std::int32_t y = 0; y < turned->GetHeight(); ++y) {
        Pixel* row = turned->GetRow(y);
        for (std::int32_t x = 0, end = turned->GetWidth(); x < end; ++x)
            row[x] = walk.corner[y * walk.down + x * walk.right];
    }
    return turned;
}

} // namespace

// The stream's pixel aspect wins over the one in the picture, which is used when the stream states
// none.
FrameConverter::FrameConverter(const AVStream& inStream, const AVFrame& inFirstPicture)
    : mStoredWidth(inFirstPicture.width), mStoredHeight(inFirstPicture.height),
      mStoredAspect(IsStated(inStream.sample_aspect_ratio) ? inStream.sample_aspect_ratio
                                                           : inFirstPicture.sample_aspect_ratio),
      mQuarterTurns(QuarterTurnsOf(inStream))
{
}

STQ::PixelAspectRatio FrameConverter::GetPixelAspectRatio() const
{
    if (!IsStated(mStoredAspect))
        return {};
    // A quarter turn swaps a pixel's width and height, so 4:3 becomes 3:4.
    const AVRational aspect = IsSideways() ? av_inv_q(mStoredAspect) : mStoredAspect;
    return {aspect.num, aspect.den};
}

// The output size is always that of the first picture, so a stream that changes size midway is
// scaled to fit.
void FrameConverter::PrepareScaler(const AVFrame& inPicture)
{
    const std::tuple input(inPicture.width, inPicture.height, inPicture.format, inPicture.colorspace,
                           inPicture.color_range);
    if (input == mScalerInput)
        return;
    // Noted before the scaler is made, so that a failure is not tried again for each further
    // picture of the same kind.
    mScalerInput = input;
    mScaler.reset(sws_getContext(inPicture.width, inPicture.height, static_cast<AVPixelFormat>(inPicture.format),
                                 mStoredWidth, mStoredHeight, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr,
                                 nullptr));
    if (mScaler) {
        const int* matrix = sws_getCoefficients(MatrixOf(inPicture));
        const int isFullRange = inPicture.color_range == AVCOL_RANGE_JPEG ? 1 : 0;
        // The output is full range, with brightness, contrast and saturation unchanged. A source
        // that does not state full range is taken as limited.
        sws_setColorspaceDetails(mScaler.get(), matrix, isFullRange, matrix, 1, 0, kUnity, kUnity);
    }
}

Kilnhouse::FrameRef FrameConverter::Convert(const AVFrame& inPicture)
{
    PrepareScaler(inPicture);
    const FrameBufferRef frame = FrameBuffer::Create(mStoredWidth, mStoredHeight);
    if (!mScaler || !frame)
        return {};

    // Starts at the top row and goes down by the negated row step, which gives an upright picture
    // without a second pass.
    std::uint8_t* const planes[AV_NUM_DATA_POINTERS] = {reinterpret_cast<std::uint8_t*>(frame->GetRow(0))};
    const int steps[AV_NUM_DATA_POINTERS] = {-frame->GetRowStep()};
    if (sws_scale(mScaler.get(), inPicture.data, inPicture.linesize, 0, inPicture.height, planes, steps) <= 0)
        return {};
    if (HasAlpha(inPicture))
        LayOverBlack(*frame);
    return mQuarterTurns == 0 ? frame : Turn(*frame, mQuarterTurns);
}

} // namespace host

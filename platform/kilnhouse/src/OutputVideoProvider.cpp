/*
 * Wraps a video source and delivers its frames cropped, scaled and bordered to the output
 * settings. For a new source frame, Render asks Place which part goes where, blackens the
 * surroundings, scales the part in and reorders the bytes of an ARGB source. A frame that already
 * fits passes through untouched. The provider keeps the last source frame and its result, so
 * asking for the same one again costs no rendering.
 */
#include "Scaler.h"

#include <Kilnhouse/OutputVideoProvider.h>

#include <cmath>
#include <optional>

namespace Kilnhouse {

namespace {

/// Which part of the source goes where in the output. The rest of the output is black.
struct Placement {
    PixelRect from;
    PixelRect to;
};

std::int32_t Round(double inValue)
{
    // Halves round away from zero, so 50.5 becomes 51.
    return static_cast<std::int32_t>(std::lround(inValue));
}

/// The largest rectangle in the middle of the output in which a picture of that size keeps its shape.
PixelRect FitInto(const PixelRect& inOutput, const PixelRect& inPicture, double inPixelStretch)
{
    // A border thinner than a pixel on either side comes from rounded sizes; it is not worth showing.
    const auto fit = [](double inLength, std::int32_t inAvailable) {
        // With 1080 available, 1078.5 becomes 1080, while 1078 stays and leaves one pixel on
        // either side. The lower limit of 1 keeps a very narrow picture from vanishing.
        return inLength > inAvailable - 2 ? inAvailable : std::max(1, Round(inLength));
    };
    // For a 1440 by 1080 picture with a stretch of 1 in a 1920 by 1080 output, shape is 1.333: the
    // width becomes 1440, the height of 1440 is cut to 1080, and the left border is 240.
    const double shape = inPicture.width * inPixelStretch / inPicture.height;
    const std::int32_t width = fit(inOutput.height * shape, inOutput.width);
    const std::int32_t height = fit(inOutput.width / shape, inOutput.height);
    return {(inOutput.width - width) / 2, (inOutput.height - height) / 2, width, height};
}

/// Where a part of the source lies when the whole of it is shown in a rectangle.
PixelRect MapPart(const PixelRect& inPart, const PixelRect& inWhole, const PixelRect& inShown)
{
    const double scaleX = static_cast<double>(inShown.width) / inWhole.width;
    const double scaleY = static_cast<double>(inShown.height) / inWhole.height;
    // Edges are rounded rather than sizes, so parts that touch in the source still touch when
    // shown.
    return PixelRect::FromEdges(Round(inPart.left * scaleX), Round(inPart.top * scaleY), Round(inPart.Right() * scaleX),
                                Round(inPart.Bottom() * scaleY))
        .Offset(inShown.left, inShown.top);
}

Placement Place(const PixelRect& inSource, const STQ::PixelAspectRatio& inAspect, const OutputVideoSettings& inSettings)
{
    const CropInsets& insets = inSettings.crop.insets;
    // Insets that do not fit the source are ignored, but the crop type below still applies.
    const bool isCropped = inSettings.crop.enabled && insets.Fits(inSource.width, inSource.height);
    const PixelRect kept = isCropped ? PixelRect::FromEdges(insets.left, insets.top, inSource.width - insets.right,
                                                            inSource.height - insets.bottom)
                                     : inSource;
    const PixelRect output(0, 0, inSettings.width, inSettings.height);
    // The width of a source pixel measured in output pixels: square pixels shown with an output
    // ratio of 2 give 0.5, so 1000 of them span 500.
    const double stretch = inAspect.GetValue() / inSettings.pixelAspectRatio.GetValue();

    switch (inSettings.crop.enabled ? inSettings.crop.type : CropType::ScaleToFit) {
    case CropType::BlackBorders:
        // The fit is worked out for the uncropped source, so the kept part stays where it was.
        // When 1920 by 1080 is halved with a left inset of 200, it starts at 100 and what was cut
        // turns black.
        return {kept, MapPart(kept, inSource, FitInto(output, inSource, stretch))};
    case CropType::ChangeOutputSize:
        return {kept, output};
    default:
        return {kept, FitInto(output, kept, stretch)};
    }
}

/// Nothing for a frame that is smaller than its provider's bounds.
std::optional<PictureView> ViewOf(const FrameRef& inFrame, const PixelRect& inBounds)
{
    const std::ptrdiff_t step = inFrame.Query<IFrameRowStep>()->GetRowStep() / std::ptrdiff_t{sizeof(Pixel)};
    const std::ptrdiff_t length = std::abs(step);
    if (length < inBounds.width || length * inBounds.height > inFrame->GetByteCount() / std::ptrdiff_t{sizeof(Pixel)})
        return std::nullopt;

    const auto* first = reinterpret_cast<const Pixel*>(inFrame->GetData());
    // The view walks backwards through memory. With a positive step it starts at the last row: for
    // a step of 1024 pixels and a height of 720, at pixel 719 * 1024.
    return PictureView{step > 0 ? first + step * (inBounds.height - 1) : first, -length, inBounds.width,
                       inBounds.height};
}

// Reverses the bytes in place, so 0x11223344 becomes 0x44332211. It keeps to the picture because
// the black around it is already in the output's order.
void ConvertFromARGB(FrameBuffer& ioFrame, const PixelRect& inRect)
{
    for (std::int32_t y = inRect.top; y < inRect.Bottom(); ++y) {
        Pixel* row = ioFrame.GetRow(y) + inRect.left;
        std::transform(row, row + inRect.width, row, [](Pixel inPixel) { return __builtin_bswap32(inPixel); });
    }
}

void BlackenAround(FrameBuffer& ioFrame, const PixelRect& inRect)
{
    for (std::int32_t y = 0; y < ioFrame.GetHeight(); ++y) {
        Pixel* row = ioFrame.GetRow(y);
        const bool crossesRect = y >= inRect.top && y < inRect.Bottom();
        std::fill(row, row + inRect.left, kOpaqueBlack);
        // In a row above or below the picture the second fill starts where the first ended, which
        // blackens all of it.
        std::fill(row + (crossesRect ? inRect.Right() : inRect.left), row + ioFrame.GetWidth(), kOpaqueBlack);
    }
}

class OutputVideoProvider : public ZUP::Implements<ExporterVideoProvider> {
public:
    OutputVideoProvider(VideoProviderRef inSource, const OutputVideoSettings& inSettings)
        : mSource(std::move(inSource)), mSettings(inSettings)
    {
    }

    FrameBounds GetFrameBounds() const override { return {0, 0, mSettings.width, mSettings.height}; }
    ZUP::FrameRate GetFrameRate() const override { return mSettings.frameRate; }
    STQ::PixelAspectRatio GetPixelAspectRatio() const override { return mSettings.pixelAspectRatio; }
    ZUP::Time GetDuration() const override { return mSource->GetDuration(); }

    FrameRef GetFrame(const ZUP::Time& inTime) override
    {
        const FrameRef sourceFrame = mSource->GetFrame(inTime);
        // Holding the last source frame keeps its memory from being reused, so a new frame cannot
        // be taken for it.
        if (sourceFrame != mSourceFrame) {
            // The old frames go first, so that the new one can have their memory.
            mSourceFrame = mFrame = nullptr;
            mFrame = sourceFrame ? Render(sourceFrame) : nullptr;
            mSourceFrame = sourceFrame;
        }
        return mFrame;
    }

private:
    FrameRef Render(const FrameRef& inFrame) const
    {
        const FrameBounds bounds = mSource->GetFrameBounds();
        const PixelRect source(0, 0, bounds.Width(), bounds.Height());
        const PixelRect output(0, 0, mSettings.width, mSettings.height);
        if (source.IsEmpty() || output.IsEmpty())
            return {};
        const Placement placement = Place(source, mSource->GetPixelAspectRatio(), mSettings);
        if (output == source && placement.from == source && placement.to == source)
            return inFrame;

        const std::optional<PictureView> picture = ViewOf(inFrame, source);
        const FrameBufferRef frame = FrameBuffer::Create(output.width, output.height);
        if (!picture || !frame)
            return {};
        BlackenAround(*frame, placement.to);
        // Rounding can leave nothing of a thin crop; the frame is then black all over.
        if (!placement.to.IsEmpty())
            ScalePicture(picture->GetPart(placement.from), *frame, placement.to);
        if (inFrame.Query<IFramePixelFormat>()->GetPixelFormat() == kPixelFormatARGB)
            ConvertFromARGB(*frame, placement.to);
        return frame;
    }

    VideoProviderRef mSource;
    OutputVideoSettings mSettings;

    /// The last result, and what it was made from.
    FrameRef mFrame;
    FrameRef mSourceFrame;
};

} // namespace

VideoProviderRef CreateOutputVideoProvider(const VideoProviderRef& inSource, const OutputVideoSettings& inSettings)
{
    return ZUP::Make<OutputVideoProvider>(inSource, inSettings);
}

} // namespace Kilnhouse

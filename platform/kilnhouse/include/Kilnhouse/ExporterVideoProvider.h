#pragma once

#include <Kilnhouse/PixelAspectRatio.h>
#include <Kilnhouse/VideoFrame.h>
#include <ZUP/Time.h>

namespace Kilnhouse {

struct FrameBounds {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    constexpr std::int32_t Width() const { return right - left; }
    constexpr std::int32_t Height() const { return bottom - top; }
};

/// The pictures of a source, or of the output made from it.
class ExporterVideoProvider : public ZUP::ZUPUnknown {
public:
    static constexpr ZUP::Guid kIID{"21A7D93E-6C40-48B1-BF85-0E4C7D2A96B8"};

    virtual FrameBounds GetFrameBounds() const = 0;
    virtual ZUP::FrameRate GetFrameRate() const = 0;
    virtual STQ::PixelAspectRatio GetPixelAspectRatio() const = 0;
    virtual ZUP::Time GetDuration() const = 0;

    /// The frame that shows at the time, of the size of the bounds; the last one for a time at or past the end.
    /// Empty when it cannot be had. Asking for the same frame again is cheap.
    virtual FrameRef GetFrame(const ZUP::Time& inTime) = 0;
};

using VideoProviderRef = ZUP::InterfaceRef<ExporterVideoProvider>;

} // namespace Kilnhouse

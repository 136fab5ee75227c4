#pragma once

#include <Kilnhouse/ExporterVideoProvider.h>
#include <zkocore/Geometry.h>
#include <zkocore/String.h>

namespace Kilnhouse {

/// What is known about a source. The application implements it.
class ISourceClip : public ZUP::ZUPUnknown {
public:
    static constexpr ZUP::Guid kIID{"F0936B5C-1D87-4E2A-83C6-A5E72B40D91F"};

    virtual zkocore::UTF16String GetName() const = 0;
    virtual ZUP::Time GetDuration() const = 0;

    /// Zero for a clip without video; its times are then counted at the fallback rate.
    virtual ZUP::FrameRate GetFrameRate() const = 0;
    virtual ZUP::FrameRate GetFallbackFrameRate() const = 0;

    /// Width and height; zero for a clip without video.
    virtual zkocore::geom::PointT<std::int32_t> GetFrameSize() const = 0;
    virtual STQ::PixelAspectRatio GetPixelAspectRatio() const = 0;

    ZUP::FrameRate GetEffectiveFrameRate() const
    {
        return GetFrameRate().IsZero() ? GetFallbackFrameRate() : GetFrameRate();
    }
};

/// The content of a source. The application implements it, often on the same object as the clip.
class IMediaObject : public ZUP::ZUPUnknown {
public:
    static constexpr ZUP::Guid kIID{"4B6E08D2-A9F5-4731-9D4E-C83F15A7620B"};

    /// Empty for a source without video.
    virtual VideoProviderRef GetVideoProvider() = 0;
};

using ClipRef = ZUP::InterfaceRef<ISourceClip>;
using MediaRef = ZUP::InterfaceRef<IMediaObject>;

} // namespace Kilnhouse

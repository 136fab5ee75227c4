#pragma once

#include <Kilnhouse/SourceClip.h>
#include <ZUP/Timecode.h>

namespace host {

struct ClipInfo {
    zkocore::UTF16String name = {};

    /// Zero for a clip without video.
    std::int32_t width = 0;
    std::int32_t height = 0;
    STQ::PixelAspectRatio pixelAspectRatio = {};

    /// Of the frames or, without video, of the sound samples.
    ZUP::FrameRate rate = {};
    ZUP::Time duration = {};
};

/// A source for the dialog: its clip, its media object and the provider of its frames in one.
class Clip : public ZUP::Implements<Kilnhouse::ISourceClip, Kilnhouse::IMediaObject, Kilnhouse::ExporterVideoProvider> {
public:
    /// The time code that suits the rate; a frame count where none does, and samples for a clip without video.
    ZUP::TimeDisplayCode GetTimeDisplayCode() const;

    zkocore::UTF16String GetName() const override { return mInfo.name; }
    ZUP::Time GetDuration() const override { return mInfo.duration; }
    ZUP::FrameRate GetFrameRate() const override { return HasVideo() ? mInfo.rate : ZUP::FrameRate(); }
    ZUP::FrameRate GetFallbackFrameRate() const override { return mInfo.rate; }
    zkocore::geom::PointT<std::int32_t> GetFrameSize() const override { return {mInfo.width, mInfo.height}; }
    STQ::PixelAspectRatio GetPixelAspectRatio() const override { return mInfo.pixelAspectRatio; }

    Kilnhouse::VideoProviderRef GetVideoProvider() override;
    Kilnhouse::FrameBounds GetFrameBounds() const override { return {0, 0, mInfo.width, mInfo.height}; }
    Kilnhouse::FrameRef GetFrame(const ZUP::Time& inTime) override;

protected:
    explicit Clip(ClipInfo inInfo) : mInfo(std::move(inInfo)) {}

    const ClipInfo& GetInfo() const { return mInfo; }

    /// The number lies within the clip. Not called again for the frame made last.
    virtual Kilnhouse::FrameRef MakeFrame(std::int64_t inNumber) = 0;

private:
    bool HasVideo() const { return mInfo.width > 0; }

    ClipInfo mInfo;
    Kilnhouse::FrameRef mFrame;
    std::int64_t mFrameNumber = -1;
};

using ClipRef = ZUP::InterfaceRef<Clip>;

} // namespace host

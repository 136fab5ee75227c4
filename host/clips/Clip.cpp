/*
 * Answers the dialog's questions about a clip and keeps the last frame made. GetFrame turns a time
 * into a frame number within the clip and calls the derived class's MakeFrame only when that
 * number changes.
 */
#include "Clip.h"

namespace host {

namespace {

constexpr std::pair<ZUP::FrameRate, ZUP::TimeDisplayCode> kDisplayCodes[] = {
    {ZUP::kFrameRate_23976, ZUP::kTimeDisplay_23976},
    {ZUP::kFrameRate_Film24, ZUP::kTimeDisplay_24},
    {ZUP::kFrameRate_VideoPAL, ZUP::kTimeDisplay_25},
    {ZUP::kFrameRate_VideoNTSC, ZUP::kTimeDisplay_2997Drop},
    {ZUP::kFrameRate_Video30, ZUP::kTimeDisplay_30},
    {ZUP::kFrameRate_VideoPAL_HD, ZUP::kTimeDisplay_50},
    {ZUP::kFrameRate_VideoNTSC_HD, ZUP::kTimeDisplay_5994Drop},
    {ZUP::kFrameRate_Video60, ZUP::kTimeDisplay_60},
};

} // namespace

ZUP::TimeDisplayCode Clip::GetTimeDisplayCode() const
{
    // The rate of such a clip is that of its sound samples, so it must not be looked up in the
    // table.
    if (!HasVideo())
        return ZUP::kTimeDisplay_Samples;
    for (const auto& [rate, code] : kDisplayCodes) {
        if (rate == mInfo.rate)
            return code;
    }
    return ZUP::kTimeDisplay_Frames;
}

Kilnhouse::VideoProviderRef Clip::GetVideoProvider()
{
    return Kilnhouse::VideoProviderRef(HasVideo() ? this : nullptr);
}

Kilnhouse::FrameRef Clip::GetFrame(const ZUP::Time& inTime)
{
    const std::int64_t last = mInfo.duration.ToFrame64(mInfo.rate) - 1;
    // The lower limit is applied last, so a clip of zero length, whose last frame would be -1,
    // still gives 0. In a clip of 100 frames, a time at frame 250 gives 99.
    const std::int64_t number = std::max<std::int64_t>(0, std::min(inTime.ToFrame64(mInfo.rate), last));
    if (HasVideo() && (number != mFrameNumber || !mFrame)) {
        // The old frame goes first, so that the new one can have its memory.
        mFrame = nullptr;
        mFrame = MakeFrame(number);
        // Set only once the frame is made. If MakeFrame throws, mFrame is still null and the next
        // call tries again.
        mFrameNumber = number;
    }
    return mFrame;
}

} // namespace host

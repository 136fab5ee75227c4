#include "TimeTrack.h"

#include <algorithm>
#include <cmath>

namespace VNTUI {

namespace {

double TicksBetween(const ZUP::Time& inFrom, const ZUP::Time& inTo)
{
    return static_cast<double>((inTo - inFrom).GetTicks());
}

/// How many pixels of the track the time between the two takes.
double PixelsBetween(const TimeTrack& inTrack, const ZUP::Time& inFrom, const ZUP::Time& inTo)
{
    const double duration = TicksBetween(inTrack.extent.start, inTrack.extent.end);
    return duration > 0 ? inTrack.width * TicksBetween(inFrom, inTo) / duration : 0;
}

} // namespace

float TimeTrack::PlaceOfInPoint(const ZUP::Time& inTime) const
{
    return left + static_cast<float>(std::floor(PixelsBetween(*this, extent.start, inTime)));
}

float TimeTrack::PlaceOfOutPoint(const ZUP::Time& inTime) const
{
    return left + width - static_cast<float>(std::ceil(PixelsBetween(*this, inTime, extent.end)));
}

ZUP::Time TimeTrack::TimeAt(float inX) const
{
    if (extent.end <= extent.start || width <= 0 || inX <= left)
        return extent.start;
    if (inX >= left + width)
        return extent.end;
    const double ticks = TicksBetween(extent.start, extent.end) * (inX - left) / width;
    return extent.start + ZUP::Time::FromTicks(std::llround(ticks));
}

ZUP::Time TimeTrack::FrameStartAt(float inX, const ZUP::FrameRate& inRate) const
{
    const ZUP::Time time = TimeAt(inX);
    if (extent.end <= extent.start || width <= 0)
        return time;
    // The ends of the track are the ends of the extent, which need not fall on a frame: a clip of 299.7 frames
    // must still be exported to its end. A pointer on the track's last pixel, as on its first, is at its end.
    if (inX >= left + width - 1)
        return extent.end;
    if (inRate.IsZero() || inX <= left)
        return time;
    return std::clamp(ZUP::Time(time.ToFrame64(inRate), inRate), extent.start, extent.end);
}

} // namespace VNTUI

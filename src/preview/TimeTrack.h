#pragma once

#include <ZUP/Time.h>

namespace VNTUI {

struct TimeSpan {
    ZUP::Time start;
    ZUP::Time end;

    bool operator==(const TimeSpan&) const = default;
};

/// A stretch of time laid along a horizontal track. Without any duration, the work area covers the whole track
/// and every place stands for the start.
struct TimeTrack {
    float left = 0;
    float width = 0;
    TimeSpan extent;

    /// Whole pixels, counted from the track's left end and from its right end.
    float PlaceOfInPoint(const ZUP::Time& inTime) const;
    float PlaceOfOutPoint(const ZUP::Time& inTime) const;

    /// Never outside the extent.
    ZUP::Time TimeAt(float inX) const;
    /// The start of the frame that shows at that place, kept within the extent. On the track's first or last pixel
    /// (or past it) the extent's own start or end, which may fall inside a frame. Without a rate there are no frames,
    /// and the time is TimeAt's.
    ZUP::Time FrameStartAt(float inX, const ZUP::FrameRate& inRate) const;
};

} // namespace VNTUI

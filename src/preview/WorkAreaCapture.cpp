#include "WorkAreaCapture.h"

#include "VNTTimeline.h"

#include <algorithm>

namespace VNTUI {

using namespace zkoui;

namespace {

/// The start of the last frame that begins before the time; without a rate, the tick before it.
ZUP::Time FrameBefore(const ZUP::Time& inTime, const ZUP::FrameRate& inRate)
{
    if (inRate.IsZero())
        return inTime - ZUP::Time::FromTicks(1);
    const std::int64_t frame = inTime.ToFrame64(inRate);
    const ZUP::Time start(frame, inRate);
    return start < inTime ? start : ZUP::Time(frame - 1, inRate);
}

/// The start of the first frame that begins after the time; without a rate, the tick after it.
ZUP::Time FrameAfter(const ZUP::Time& inTime, const ZUP::FrameRate& inRate)
{
    if (inRate.IsZero())
        return inTime + ZUP::Time::FromTicks(1);
    return {inTime.ToFrame64(inRate) + 1, inRate};
}

} // namespace

WorkAreaCapture::WorkAreaCapture(VNTTimeline& inTimeline, const ui::MouseEvent& inPress, bool inDragsInPoint)
    : InputCapture(&inTimeline, inPress), mTimeline(inTimeline), mDragsInPoint(inDragsInPoint),
      mStartWorkArea(inTimeline.GetWorkArea()), mWorkArea(mStartWorkArea),
      // Where the handles are drawn, so that a handle keeps to the pointer and is at an end of the clip wherever it
      // stands at an end of the bar. The wider slideable rectangle would leave a handle that is let go where it
      // rests short of the end.
      mTrack(inTimeline.GetTrack())
{
}

void WorkAreaCapture::OnBegin()
{
    mTimeline.BeginInteractiveChange();
}

bool WorkAreaCapture::OnMouseEvent(const ui::MouseEvent& inEvent)
{
    if (!inEvent.IsAction(ui::kMouse_Move))
        return true;

    // A handle ends on the frame that the preview shows under it, as the Set In and Set Out buttons do.
    const float x = inEvent.GetPosition().x;
    const ZUP::FrameRate& rate = mTimeline.GetFrameRate();
    // The model refuses a work area with nothing in it, and the drag would be lost: a handle that reaches the other
    // stops a frame short of it.
    if (mDragsInPoint) {
        const ZUP::Time in = mTrack.FrameStartAt(std::min(x, mTrack.PlaceOfOutPoint(mWorkArea.end)), rate);
        mWorkArea.start = in < mWorkArea.end ? in : std::max(FrameBefore(mWorkArea.end, rate), mTrack.extent.start);
    } else {
        const ZUP::Time out = mTrack.FrameStartAt(std::max(x, mTrack.PlaceOfInPoint(mWorkArea.start)), rate);
        mWorkArea.end = out > mWorkArea.start ? out : std::min(FrameAfter(mWorkArea.start, rate), mTrack.extent.end);
    }
    mTimeline.SetCurrentTimeAndNotify(mDragsInPoint ? mWorkArea.start : mWorkArea.end);

    // An end of zero would be taken for the end of the clip.
    mTimeline.SetWorkArea({mWorkArea.start, std::max(mWorkArea.end, ZUP::Time::FromTicks(1))});
    return true;
}

void WorkAreaCapture::OnEnd()
{
    // Finishing comes first: it takes the preview back to the thumb, and so would undo the in point of a format
    // that exports the frame shown.
    mTimeline.FinishInteractiveChange();
    if (IsCancelled())
        mTimeline.SetWorkArea(mStartWorkArea);
    else
        mTimeline.CommitWorkArea(mWorkArea);
}

} // namespace VNTUI

#include "WorkAreaCapture.h"

#include "VNTTimeline.h"

namespace VNTUI {

using namespace zkoui;

WorkAreaCapture::WorkAreaCapture(VNTTimeline& inTimeline, const ui::MouseEvent& inPress, bool inDragsInPoint)
    : InputCapture(&inTimeline, inPress), mTimeline(inTimeline), mDragsInPoint(inDragsInPoint),
      mStartWorkArea(inTimeline.GetWorkArea()), mWorkArea(mStartWorkArea),
      // Where the handles are drawn, so that a handle keeps to the pointer and is at an end of the clip wherever it
      // stands at an end of the bar. The wider slideable rectangle would leave a handle that is let go where it
      // rests short of the end.
      mTrack{inTimeline.GetTrackRect().left, inTimeline.GetTrackRect().width, inTimeline.GetExtent()}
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
    if (mDragsInPoint)
        mWorkArea.start = mTrack.FrameStartAt(std::min(x, mTrack.PlaceOfOutPoint(mWorkArea.end)), rate);
    else
        mWorkArea.end = mTrack.FrameStartAt(std::max(x, mTrack.PlaceOfInPoint(mWorkArea.start)), rate);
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

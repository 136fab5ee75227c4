#include "WorkAreaCapture.h"

#include "VNTTimeline.h"

namespace VNTUI {

using namespace zkoui;

WorkAreaCapture::WorkAreaCapture(VNTTimeline& inTimeline, const ui::MouseEvent& inPress, bool inDragsInPoint)
    : InputCapture(&inTimeline, inPress), mTimeline(inTimeline), mDragsInPoint(inDragsInPoint),
      mStartWorkArea(inTimeline.GetWorkArea()),
      mWorkArea(mStartWorkArea), mTrack{inTimeline.GetSlideableRect().left, inTimeline.GetSlideableRect().width,
                                        inTimeline.GetExtent()}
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

    const float x = inEvent.GetPosition().x;
    if (mDragsInPoint)
        mWorkArea.start = mTrack.TimeAt(std::min(x, mTrack.PlaceOfOutPoint(mWorkArea.end)));
    else
        mWorkArea.end = mTrack.TimeAt(std::max(x, mTrack.PlaceOfInPoint(mWorkArea.start)));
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

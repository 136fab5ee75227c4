/*
 * Keeps the extent, the work area and the current time as times and derives the slider's frame
 * numbers from them, so that a new frame rate only needs UpdateFromTimes. A drag of the thumb
 * comes back through OnSliderChanged, which turns the frame into a time and tells the callback. A
 * press on a handle starts a WorkAreaCapture instead, which moves the work area here and hands it
 * to CommitWorkArea when the drag is completed.
 */
#include "VNTTimeline.h"

#include "FrameRateFromCode.h"
#include "Messages.h"
#include "PictureButtons.h"
#include "Transcoder.h"
#include "UIResources.h"
#include "WorkAreaCapture.h"

#include <zkocore/Localizer.h>
#include <zkoui/UI_NodeManager.h>

#include <cmath>

namespace VNTUI {

using namespace zkoui;

namespace {

constexpr float kThumbWidth = 9;
constexpr float kHandleSize = 11;
constexpr float kBarTop = 11;
constexpr float kBarHeight = 5;

} // namespace

VNTTimeline::VNTTimeline(boost::shared_ptr<VNT::Transcoder> inTranscoder) : mTranscoder(std::move(inTranscoder))
{
    UI_SetAccessibleName(zkocore::Localize("$$$/VNTOptiboard/Timeline=Timeline"));
    NotifyWhenChangedInteractively([this](const auto& inMessage) { OnSliderChanged(inMessage.GetChangeMessage()); });
}

void VNTTimeline::SetTimeDisplay(ZUP::TimeDisplayCode inCode, const ZUP::FrameRate& inRate)
{
    mFrameRate = VNT::FrameRateFromCode(inCode, inRate);
    UpdateFromTimes();
}

void VNTTimeline::SetExtent(const TimeSpan& inExtent)
{
    // The extent is set before the time, because SetCurrentTime works out the slider's range from
    // it.
    mExtent = mWorkArea = inExtent;
    SetCurrentTime(inExtent.start);
}

void VNTTimeline::SetWorkArea(const TimeSpan& inWorkArea)
{
    mWorkArea = {inWorkArea.start, inWorkArea.end == ZUP::kTime_Zero ? mExtent.end : inWorkArea.end};
    // The slider's range and value do not depend on the work area, so a redraw is enough.
    UI_Invalidate();
}

void VNTTimeline::SetCurrentTime(const ZUP::Time& inTime)
{
    mCurrentTime = inTime;
    UpdateFromTimes();
}

void VNTTimeline::SetCurrentTimeAndNotify(const ZUP::Time& inTime)
{
    // The slider's value is left alone, so during a drag of a handle this time and the thumb
    // differ. The finishing change brings them together again, as OnSliderChanged reads the time
    // from the value.
    mCurrentTime = inTime;
    if (mTimeChanged)
        mTimeChanged(inTime);
}

void VNTTimeline::CommitWorkArea(const TimeSpan& inWorkArea)
{
    const std::int32_t source = mTranscoder->GetCurrentSourceIndex();
    TimeSpan kept;
    mTranscoder->SetWorkArea(source, inWorkArea.start, inWorkArea.end);
    // Read back because the model may refuse the span; the message then carries what the model
    // holds.
    mTranscoder->GetWorkArea(source, kept.start, kept.end);
    mTranscoder->Broadcast(VNT::PreviewWorkAreaChanged(kept.start, kept.end));
}

void VNTTimeline::UI_Draw(drawing::DrawContext& ioContext)
{
    const RectF bar = GetTrackRect();
    const RectF inHandle = GetInHandleRect();
    const RectF outHandle = GetOutHandleRect();
    ioContext.FillRect(ui::GetColor(ui::kColor_Track), bar);
    // The in handle's right edge and the out handle's left edge mark the two points, so the fill
    // covers just the work area.
    ioContext.FillRect(ui::GetColor(ui::kColor_TrackFill),
                       RectF::FromEdges(inHandle.Right(), bar.top, outHandle.left, bar.Bottom()));

    if (UI_ShowsKeyboardFocus())
        ioContext.DrawFocusRing(UI_GetBoundsF());
    const bool pressed = LooksPressed(GetControlState(), controls::kState_Pressed);
    ioContext.DrawImage(GetThemedImage("P_MarkerButtonMon_9x11", pressed), {std::round(GetThumbRect().left), 0});

    if (HasHandles()) {
        ioContext.DrawImage(VNT::GetUIImage("P_TimelineStart_11x11_N"), inHandle.Origin());
        ioContext.DrawImage(VNT::GetUIImage("P_TimelineEnd_11x11_N"), outHandle.Origin());
    }
}

bool VNTTimeline::UI_DoMouseEvent(ui::UI_Node* inTarget, const ui::MouseEvent& inEvent)
{
    if (HasHandles() && inEvent.IsPrimaryPress()) {
        const bool onInHandle = GetInHandleRect().Contains(inEvent.GetPosition());
        if (onInHandle || GetOutHandleRect().Contains(inEvent.GetPosition())) {
            ui::UI_NodeManager::Get().BeginInputCapture(new WorkAreaCapture(*this, inEvent, onInHandle));
            return true;
        }
    }
    return UI_SliderT::UI_DoMouseEvent(inTarget, inEvent);
}

bool VNTTimeline::UI_DoKeyboardEvent(ui::UI_Node* inTarget, const ui::KeyboardEvent& inEvent)
{
    // Left and right are for the preview pane, which steps by one frame.
    if (inTarget != this || inEvent.key == ui::kKey_Left || inEvent.key == ui::kKey_Right)
        return false;
    // Up and down count as handled but move nothing, and the slider does not see them.
    return inEvent.key == ui::kKey_Up || inEvent.key == ui::kKey_Down ||
           UI_SliderT::UI_DoKeyboardEvent(inTarget, inEvent);
}

RectF VNTTimeline::GetSlideableRect() const
{
    // The inset is 11 - 5 = 6, so a thumb 9 wide at the left end has its middle at 10.5, next to
    // the bar's start at 11.
    return UI_GetBoundsF().Inset(kHandleSize - std::ceil(kThumbWidth / 2), 0);
}

float VNTTimeline::GetMinThumbSize() const
{
    return kThumbWidth;
}

RectF VNTTimeline::GetTrackRect() const
{
    // Leaves a handle's width free on both sides, where the handles hang when the work area is the
    // whole extent.
    return {kHandleSize, kBarTop, UI_GetBoundsF().width - 2 * kHandleSize, kBarHeight};
}

RectF VNTTimeline::GetInHandleRect() const
{
    return {GetTrack().PlaceOfInPoint(mWorkArea.start) - kHandleSize, GetTrackRect().Bottom(), kHandleSize,
            kHandleSize};
}

RectF VNTTimeline::GetOutHandleRect() const
{
    return {GetTrack().PlaceOfOutPoint(mWorkArea.end), GetTrackRect().Bottom(), kHandleSize, kHandleSize};
}

TimeTrack VNTTimeline::GetTrack() const
{
    const RectF bar = GetTrackRect();
    return {bar.left, bar.width, mExtent};
}

void VNTTimeline::UpdateFromTimes()
{
    const auto frameOf = [this](const ZUP::Time& inTime) { return static_cast<double>(inTime.ToFrame64(mFrameRate)); };
    // The qualification is needed because this class's own SetExtent, which takes times, hides the
    // slider's.
    UI_SliderT::SetExtent(frameOf(mExtent.start), frameOf(mExtent.end));
    SetValue(frameOf(mCurrentTime));
}

void VNTTimeline::OnSliderChanged(controls::ChangeKind inKind)
{
    if (inKind == controls::kChange_Begin)
        return;
    // The cast drops any fraction, so a value of 41.6 gives the start of frame 41.
    SetCurrentTimeAndNotify(ZUP::Time(static_cast<std::int64_t>(GetValue()), mFrameRate));
    if (inKind == controls::kChange_Finish)
        mTranscoder->Broadcast(VNT::PreviewTimeChanged(mCurrentTime));
}

bool VNTTimeline::HasHandles() const
{
    // Drawing and mouse presses both ask this, so handles that are not drawn cannot be dragged.
    return mTranscoder->HasDialogElements(VNT::kElementWorkArea);
}

} // namespace VNTUI

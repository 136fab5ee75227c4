/*
 * Keeps one frame number, mCurrentFrame, in step with the time code bar, the timeline and the
 * model, and shows that frame in a source and an output window. The time handlers and StepTime
 * turn a time into a frame number and pass it to ShowFrame or MoveToFrame; both end up in
 * RefreshPreview, which fetches the pictures. Frame numbers count in the time code bar's rate, so
 * for a new source SetUpTimeDisplays has to run before times are converted.
 */
#include "AdvancedSettingsPaneView.h"

#include "FrameRateFromCode.h"
#include "PreviewTab.h"
#include "Transcoder.h"
#include "VNTTimeCodeBar.h"
#include "VNTTimeline.h"

namespace VNTUI {

using namespace zkoui;

namespace {

constexpr int kFrameBitsPerPixel = 32;

PointF GetFrameSize(const Kilnhouse::ExporterVideoProvider& inProvider)
{
    const Kilnhouse::FrameBounds bounds = inProvider.GetFrameBounds();
    return {static_cast<float>(bounds.Width()), static_cast<float>(bounds.Height())};
}

/// False when the provider has no frame for the time; the window then keeps its picture.
bool FetchFrame(Kilnhouse::ExporterVideoProvider& ioProvider, const ZUP::Time& inTime, VNTPreviewWindow& ioWindow)
{
    const Kilnhouse::FrameRef frame = ioProvider.GetFrame(inTime);
    if (!frame)
        return false;
    // The byte count is raised to at least 0, so a negative one cannot become a huge length if it
    // is turned into an unsigned size.
    ioWindow.SetFrameData(frame->GetData(), frame.Query<Kilnhouse::IFrameRowStep>()->GetRowStep(),
                          std::max(frame->GetByteCount(), 0),
                          frame.Query<Kilnhouse::IFramePixelFormat>()->GetPixelFormat());
    return true;
}

} // namespace

bool AdvancedSettingsPaneView::HasSourceVideo() const
{
    return static_cast<bool>(mTranscoder->GetEncoder()->GetSourceVideoProvider());
}

bool AdvancedSettingsPaneView::CanPreviewVideo() const
{
    const Kilnhouse::ExporterRef exporter = mTranscoder->GetEncoder();
    // True implies that both video providers exist. SetUpFrameDisplays, SetUpTimeDisplays and
    // RefreshPreview dereference them on the strength of this check alone.
    return mTranscoder->GetExporterModule()->ExportsVideo() && exporter->SupportsVideoPreview() && HasSourceVideo() &&
           exporter->GetOutputVideoProvider() && (mTranscoder->GetDialogMode() & VNT::kModeSettingsOnly) == 0;
}

void AdvancedSettingsPaneView::OnAssetSelected(int inIndex)
{
    SelectSource(inIndex);
    // Saves the index that the model ended up with, not inIndex, because SelectSource may have
    // left the model on its former source.
    SaveSourceToPreferences(mTranscoder->GetCurrentSourceIndex());
}

void AdvancedSettingsPaneView::SelectSource(int inIndex)
{
    // The model stays with its source when the index is out of range or the new source gets no exporter.
    mTranscoder->SetCurrentSource(inIndex);
    mTimeCodeBar->SelectAsset(mTranscoder->GetCurrentSourceIndex());

    // Asked only after the switch, so that the answer is about the source that is now current.
    const bool canPreview = CanPreviewVideo();
    // This must precede MoveToFrame below. RefreshPreview takes a hidden tab with a possible
    // preview as the cue to call SelectSource, so with the tab still hidden the two would call
    // each other without end.
    mPreviewTab->UI_Show(canPreview);
    UI_Invalidate();
    if (canPreview) {
        SetUpFrameDisplays();
        ShowPresetCrop();
    }
    // Sets the extent and the rate that the next lines read.
    SetUpTimeDisplays();

    // The frame number is kept across sources, not the time: frame 100 is 4 s at 25 frames a
    // second but 2 s at 50. It is only cut to the new length, so 500 becomes 300 when the last
    // frame is 300.
    const std::int64_t lastFrame = mTimeline->GetExtent().end.ToFrame64(GetFrameRate());
    MoveToFrame(std::max<std::int64_t>(std::min(mCurrentFrame, lastFrame), 0));
    mTranscoder->Broadcast(VNT::PreviewTimeChanged(GetCurrentTime()));
}

void AdvancedSettingsPaneView::SaveSourceToPreferences(int inIndex)
{
    // Stores the clip's name rather than its index. An index outside the list makes at() throw.
    mTranscoder->GetUIPreferences().SetSource(mTranscoder->GetSources().at(inIndex).clip->GetName());
}

void AdvancedSettingsPaneView::SetUpFrameDisplays()
{
    // Call this only when CanPreviewVideo holds, as the provider is not checked. The output window
    // gets just its bit depth here; RefreshPreview sets its size and pixel aspect each time.
    const Kilnhouse::VideoProviderRef provider = mTranscoder->GetEncoder()->GetSourceVideoProvider();
    VNTSourceWindow& source = mPreviewTab->GetSourceWindow();
    source.SetPixelAspect(provider->GetPixelAspectRatio());
    source.SetFrameSize(GetFrameSize(*provider));
    source.GetPreview().SetBitsPerPixel(kFrameBitsPerPixel);
    mPreviewTab->GetOutputWindow().GetPreview().SetBitsPerPixel(kFrameBitsPerPixel);
}

void AdvancedSettingsPaneView::SetUpTimeDisplays()
{
    const VNT::SourceEntry source = mTranscoder->GetCurrentSource();
    // Without a preview there may be no provider to ask, so the clip's own rate stands in.
    const ZUP::FrameRate sourceRate = CanPreviewVideo()
                                          ? mTranscoder->GetEncoder()->GetSourceVideoProvider()->GetFrameRate()
                                          : source.clip->GetEffectiveFrameRate();
    const ZUP::FrameRate rate = VNT::FrameRateFromCode(source.timeDisplay, sourceRate);
    // A negative duration counts as zero, which keeps the extent's start from lying after its end.
    // ClampToSource needs that order.
    const ZUP::Time duration = std::max(source.clip->GetDuration(), ZUP::kTime_Zero);

    mTimeCodeBar->SetTimeDisplay(source.timeDisplay, rate);
    mTimeCodeBar->SetRange(0, duration.ToFrame64(rate));
    mTimeline->SetTimeDisplay(source.timeDisplay, rate);
    mTimeline->SetExtent({ZUP::kTime_Zero, duration});
}

void AdvancedSettingsPaneView::RefreshPreview(bool inWithSource)
{
    if (!CanPreviewVideo())
        return;
    if (!mPreviewTab->UI_IsShown()) {
        // The exporter has come to have a preview. Setting it up ends in a refresh.
        SelectSource(mTranscoder->GetCurrentSourceIndex());
        return;
    }

    const Kilnhouse::ExporterRef exporter = mTranscoder->GetEncoder();
    const Kilnhouse::VideoProviderRef outputProvider = exporter->GetOutputVideoProvider();
    VNTPreviewWindow& source = mPreviewTab->GetSourceWindow().GetPreview();
    VNTPreviewWindow& output = mPreviewTab->GetOutputWindow().GetPreview();

    // Read anew at each refresh, so that a changed output size or pixel aspect shows up without
    // selecting the source again.
    output.SetPixelAspect(outputProvider->GetPixelAspectRatio());
    output.SetFrameSize(GetFrameSize(*outputProvider));
    // Has to follow output.SetFrameSize, or the captions would give the output size of the
    // previous refresh.
    for (VNTPreviewWindow* window : {&source, &output})
        window->SetSizeCaptions(source.GetFrameSize(), output.GetFrameSize());

    // When the source is asked for and has no frame, the output is not fetched either, so the two
    // windows do not show different times. Without inWithSource only the output is fetched.
    if (!inWithSource || FetchFrame(*exporter->GetSourceVideoProvider(), GetCurrentTime(), source))
        FetchFrame(*outputProvider, GetCurrentTime(), output);
}

const ZUP::FrameRate& AdvancedSettingsPaneView::GetFrameRate() const
{
    return mTimeCodeBar->GetTimecode().GetFrameRate();
}

ZUP::Time AdvancedSettingsPaneView::GetCurrentTime() const
{
    // Derived on each call, so a new rate gives the same frame another time. Frame 50 at 25 frames
    // a second is 2 s.
    return {mCurrentFrame, GetFrameRate()};
}

void AdvancedSettingsPaneView::AnnounceTime() const
{
    // The format and rate go out first, so listeners have them when the time arrives.
    mTranscoder->Broadcast(VNT::PreviewTimeDisplayChanged(mTimeCodeBar->GetTimecode().GetFormat(), GetFrameRate()));
    mTranscoder->Broadcast(VNT::PreviewTimeChanged(GetCurrentTime()));
}

ZUP::Time AdvancedSettingsPaneView::ClampToSource(const ZUP::Time& inTime) const
{
    // std::clamp requires that the start is not after the end, which SetUpTimeDisplays ensures.
    return std::clamp(inTime, mTimeline->GetExtent().start, mTimeline->GetExtent().end);
}

/// Everything follows but the timeline's thumb.
void AdvancedSettingsPaneView::ShowFrame(std::int64_t inFrame)
{
    const std::int32_t source = mTranscoder->GetCurrentSourceIndex();
    // Set before RefreshPreview, which gets the time to fetch through GetCurrentTime.
    mCurrentFrame = inFrame;
    mTranscoder->SetStillSequenceStart(source, inFrame);
    mTimeCodeBar->SetCurrentFrame(inFrame);

    // The work area of a format that exports one still starts at the frame shown.
    TimeSpan workArea;
    // Read back only after SetStillSequenceStart, since that call can shift the work area.
    mTranscoder->GetWorkArea(source, workArea.start, workArea.end);
    mTimeline->SetWorkArea(workArea);

    RefreshPreview(true);
}

void AdvancedSettingsPaneView::MoveToFrame(std::int64_t inFrame)
{
    ShowFrame(inFrame);
    mTimeline->SetCurrentTime(GetCurrentTime());
}

void AdvancedSettingsPaneView::StepTime(TimeStep inStep)
{
    if (!HasSourceVideo())
        return;

    // The neighbours may lie outside the source. Back from frame 0 gives -1, which ClampToSource
    // turns into the start again.
    const std::pair<TimeStep, ZUP::Time> destinations[] = {
        {TimeStep::Back, {mCurrentFrame - 1, GetFrameRate()}},
        {TimeStep::Forward, {mCurrentFrame + 1, GetFrameRate()}},
        {TimeStep::Start, mTimeline->GetExtent().start},
        {TimeStep::End, mTimeline->GetExtent().end},
    };
    for (const auto& [step, time] : destinations) {
        if (step != inStep)
            continue;
        MoveToFrame(ClampToSource(time).ToFrame64(GetFrameRate()));
        mTranscoder->Broadcast(VNT::PreviewTimeChanged(GetCurrentTime()));
        // A key that repeats faster than frames decode would otherwise never let the window paint.
        UI_UpdateNow();
    }
}

void AdvancedSettingsPaneView::OnTimelineTimeChanged(const ZUP::Time& inTime)
{
    // The user has already placed the thumb, so ShowFrame is enough. Moving within the same frame
    // fetches nothing.
    if (const std::int64_t frame = inTime.ToFrame64(GetFrameRate()); frame != mCurrentFrame)
        ShowFrame(frame);
}

void AdvancedSettingsPaneView::OnTimecodeTimeChanged(const ZUP::Time& inTime)
{
    // Here the thumb has to follow, hence MoveToFrame.
    if (const std::int64_t frame = inTime.ToFrame64(GetFrameRate()); frame != mCurrentFrame)
        MoveToFrame(frame);
}

void AdvancedSettingsPaneView::OnCuePointTimeChanged(const ZUP::Time& inTime)
{
    const ZUP::Time time = ClampToSource(inTime);
    const std::int64_t frame = time.ToFrame64(GetFrameRate());
    if (frame == mCurrentFrame || !HasSourceVideo())
        return;
    MoveToFrame(frame);
    // Sends the clamped cue time itself, which may lie between two frames, rather than the time of
    // the frame shown.
    mTranscoder->Broadcast(VNT::PreviewTimeChanged(time));
}

void AdvancedSettingsPaneView::OnWorkAreaChanged(const VNT::PreviewWorkAreaChanged& inMessage)
{
    mTimeline->SetWorkArea({inMessage.in, inMessage.out});

    // For a format that exports one still, the model has made the in point the frame to show.
    std::int32_t source = 0;
    std::int64_t frame = 0;
    mTranscoder->GetStillSequenceStart(source, frame);
    // MoveToFrame writes the frame back to the model and sets the work area again, so it runs only
    // for a real change.
    if (frame != mCurrentFrame) {
        MoveToFrame(frame);
        mTranscoder->Broadcast(VNT::PreviewTimeChanged(GetCurrentTime()));
    }
}

} // namespace VNTUI

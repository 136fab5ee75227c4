#pragma once

#include "TimeTrack.h"

#include <ZUP/Timecode.h>
#include <zkoui/UI_Slider.h>

#include <boost/shared_ptr.hpp>

namespace VNT {
class Transcoder;
}

namespace VNTUI {

/// The slider whose thumb is the preview time, with the work area and its two handles under it. Its value is a
/// frame number. The end of a change by the user is announced with PreviewTimeChanged.
class VNTTimeline : public zkoui::controls::UI_Slider {
public:
    explicit VNTTimeline(boost::shared_ptr<VNT::Transcoder> inTranscoder);

    /// Hears every step of a drag of the thumb or of a handle.
    void SetTimeChangedCallback(std::function<void(ZUP::Time)> inCallback) { mTimeChanged = std::move(inCallback); }

    void SetTimeDisplay(ZUP::TimeDisplayCode inCode, const ZUP::FrameRate& inRate);
    /// What the slider's frame numbers count.
    const ZUP::FrameRate& GetFrameRate() const { return mFrameRate; }
    /// The work area becomes the whole extent, and the thumb goes to its start.
    void SetExtent(const TimeSpan& inExtent);
    const TimeSpan& GetExtent() const { return mExtent; }
    /// An end of zero means the end of the extent.
    void SetWorkArea(const TimeSpan& inWorkArea);
    const TimeSpan& GetWorkArea() const { return mWorkArea; }

    /// Moves the thumb and tells nobody.
    void SetCurrentTime(const ZUP::Time& inTime);
    /// Tells the callback and leaves the thumb.
    void SetCurrentTimeAndNotify(const ZUP::Time& inTime);

    /// Writes the work area into the model and announces what the model made of it with PreviewWorkAreaChanged.
    void CommitWorkArea(const TimeSpan& inWorkArea);

    void UI_Draw(zkoui::drawing::DrawContext& ioContext) override;
    bool UI_DoMouseEvent(zkoui::ui::UI_Node* inTarget, const zkoui::ui::MouseEvent& inEvent) override;
    bool UI_DoKeyboardEvent(zkoui::ui::UI_Node* inTarget, const zkoui::ui::KeyboardEvent& inEvent) override;
    zkoui::RectF GetSlideableRect() const override;
    float GetMinThumbSize() const override;

    /// The bar on which the times lie; the thumb's middle is over it.
    zkoui::RectF GetTrackRect() const;
    zkoui::RectF GetInHandleRect() const;
    zkoui::RectF GetOutHandleRect() const;
    /// The extent laid along the bar, as the handles are drawn.
    TimeTrack GetTrack() const;

private:
    void UpdateFromTimes();
    void OnSliderChanged(zkoui::controls::ChangeKind inKind);
    bool HasHandles() const;

    boost::shared_ptr<VNT::Transcoder> mTranscoder;
    std::function<void(ZUP::Time)> mTimeChanged;
    ZUP::FrameRate mFrameRate = ZUP::kFrameRate_VideoNTSC;
    TimeSpan mExtent;
    TimeSpan mWorkArea;
    ZUP::Time mCurrentTime;
};

} // namespace VNTUI

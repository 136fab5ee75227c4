#pragma once

#include "Messages.h"

#include <ZUP/Station.h>
#include <zkoui/UI_SubView.h>

#include <boost/shared_ptr.hpp>

namespace VNT {
class Transcoder;
}

namespace VNTUI {

class PreviewTab;
class VNTPreviewWindow;
class VNTTimeCodeBar;
class VNTTimeline;

/// The preview side of the window: the Source and Output tabs, the time code bar and the timeline. It owns the
/// preview position, which it keeps in the model's still-sequence start, fetches the frames, and carries the crop
/// between the tabs, the exporter and the current preset. The creator calls CreateChildren right after construction.
class AdvancedSettingsPaneView : public zkoui::ui::UI_SubView, public ZUP::Listener {
public:
    explicit AdvancedSettingsPaneView(boost::shared_ptr<VNT::Transcoder> inTranscoder);
    ~AdvancedSettingsPaneView() override;

    void CreateChildren();
    float GetMinimumWidth() const;
    /// Broadcasts the time display and the time, for a listener that came late.
    void AnnounceTime() const;

    void UI_Draw(zkoui::drawing::DrawContext& ioContext) override;
    bool UI_DoKeyboardEvent(zkoui::ui::UI_Node* inTarget, const zkoui::ui::KeyboardEvent& inEvent) override;
    bool UI_WantsKeyboardFocus() const override { return true; }
    void UI_SizeChanged(const zkoui::RectF& inBounds) override;
    /// "No Preview Available", when that is what the pane shows.
    zkoui::UTF16String UI_GetDisplayText() const override;
    void OnMessage(const ZUP::Message& inMessage) override;

private:
    // AdvancedSettingsPaneView.cpp
    void InstallCallbacks();
    void LoadZoomFromPreferences();
    VNTPreviewWindow& GetSelectedPreview() const;
    void OnPreviewTabSelected(int inTabID);
    void OnZoomSelected(int inZoomCode);
    void Zoom(bool inZoomOut);

    // AdvancedSettingsPaneViewFrames.cpp
    bool HasSourceVideo() const;
    bool CanPreviewVideo() const;
    void OnAssetSelected(int inIndex);
    void SelectSource(int inIndex);
    void SaveSourceToPreferences(int inIndex);
    void SetUpFrameDisplays();
    void SetUpTimeDisplays();
    void RefreshPreview(bool inWithSource);
    const ZUP::FrameRate& GetFrameRate() const;
    ZUP::Time GetCurrentTime() const;
    ZUP::Time ClampToSource(const ZUP::Time& inTime) const;
    void ShowFrame(std::int64_t inFrame);
    void MoveToFrame(std::int64_t inFrame);
    void StepTime(TimeStep inStep);
    void OnTimelineTimeChanged(const ZUP::Time& inTime);
    void OnTimecodeTimeChanged(const ZUP::Time& inTime);
    void OnCuePointTimeChanged(const ZUP::Time& inTime);
    void OnWorkAreaChanged(const VNT::PreviewWorkAreaChanged& inMessage);

    // AdvancedSettingsPaneViewCrop.cpp
    void OnCropToolToggled(bool inCropEnabled, bool inNotify);
    void CommitCropEdit();
    void ApplyCropSettings();
    void WriteCropIntoExporter();
    void LoadCropSettingsFromPreset();
    void ShowPresetCrop();

    boost::shared_ptr<VNT::Transcoder> mTranscoder;
    boost::intrusive_ptr<PreviewTab> mPreviewTab;
    boost::intrusive_ptr<VNTTimeCodeBar> mTimeCodeBar;
    boost::intrusive_ptr<VNTTimeline> mTimeline;
    std::int64_t mCurrentFrame = 0; ///< At the time code bar's rate.
    ZUP::Subscription mModelMessages;
};

} // namespace VNTUI

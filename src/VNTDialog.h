#pragma once

#include "CurrentTranscoder.h"
#include "PostedCalls.h"
#include "UIResources.h"

#include <ZUP/Station.h>
#include <zkoui/UI_Dialog.h>

#include <optional>
#include <thread>

namespace KXR::SDKErrors {
struct Event;
}

namespace VNTUI {
class AdvancedSettingsPaneView;
class CuePointsView;
} // namespace VNTUI

namespace VNT {

/// The Export Settings window. It runs once. The dialog object keeps it afterwards while the host goes on using the
/// model, so a closed window lets go of its views and no longer listens.
class VNTDialog : public zkoui::ui::UI_Dialog, public ZUP::Listener {
public:
    /// The model must have an exporter. The parent may be null.
    VNTDialog(const zkoui::drawing::SupplierInterface* inSupplier, zkoui::ui::UI_Node* inParent,
              boost::shared_ptr<Transcoder> inTranscoder);
    ~VNTDialog() override;

    static boost::shared_ptr<Transcoder> GetCurrentTranscoder() { return VNT::GetCurrentTranscoder(); }

    /// Builds the views and returns once the user has closed the window, whose rectangle is then remembered.
    int RunModal() override;

    /// From construction until RunModal ends.
    bool IsOpen() const { return mCurrentTranscoder.has_value(); }

    /// Null when the host wants no cue-point editor or no exporter had a store. It outlasts the run, for its store.
    boost::intrusive_ptr<VNTUI::CuePointsView> GetCuePointsView() const;

    void OnMessage(const ZUP::Message& inMessage) override;
    bool UI_SupportsDrawContext() const override { return true; }
    bool UI_DoMouseEvent(zkoui::ui::UI_Node*, const zkoui::ui::MouseEvent&) override { return false; }
    bool UI_WantsKeyboardFocus() const override { return true; }
    void UI_ActivationChanged(zkoui::ui::Activation inState) override;
    void UI_SizeChanged(const zkoui::RectF& inBounds) override;
    bool UI_HandleOSEvent(const zkoui::ui::OSEvent& inEvent) override;

private:
    bool IsSettingsOnly() const;
    void BuildLayout();
    zkoui::ui::UI_NodePtr BuildPreviewSide();
    void PlaceWindow();
    void StoreWindowRect() const;
    void EndRun();

    void UpdateCuePointsVisibility(bool inAdvancedMode);
    void OnPreviewSizeChanged(bool inCollapsed);

    void OnNewEventGenerated();
    void ShowEvent(const KXR::SDKErrors::Event& inEvent);

    UIResourcesHolder mResources;
    const boost::shared_ptr<Transcoder> mTranscoder;
    std::optional<CurrentTranscoderHolder> mCurrentTranscoder;
    const std::thread::id mUIThread = std::this_thread::get_id();
    zkoui::ui::UI_NodePtr mContent;
    boost::intrusive_ptr<VNTUI::AdvancedSettingsPaneView> mPreviewPane; ///< Null in the settings-only layout.
    boost::intrusive_ptr<VNTUI::CuePointsView> mCuePointsView;
    bool mCollapsed = false; ///< The splitter has put the settings side out of sight.
    bool mWasActivated = false;
    PostedCallRegistration mPostedCalls;
    ZUP::Subscription mSubscription;
};

} // namespace VNT

#pragma once

#include "VNTOutputWindow.h"
#include "VNTSourceWindow.h"
#include "VNTTabView.h"

#include <boost/function.hpp>

namespace VNTUI {

/// The Source and Output tabs, with a panel menu that chooses for both between aspect-corrected and
/// pixel-for-pixel display. The choice is kept in the preferences.
class PreviewTab : public VNTTabView {
public:
    static constexpr int kSourceTabID = 1;
    static constexpr int kOutputTabID = 2;

    using TabSelectedCallback = boost::function<void(int inTabID)>;

    explicit PreviewTab(boost::shared_ptr<VNT::Transcoder> inTranscoder);

    /// The creator calls both before the user can reach the tabs.
    void CreateChildren();
    void SetTabSelectedCallback(TabSelectedCallback inCallback) { mTabSelected = std::move(inCallback); }

    VNTSourceWindow& GetSourceWindow() const { return *mSourceWindow; }
    VNTOutputWindow& GetOutputWindow() const { return *mOutputWindow; }
    bool IsOutputSelected() const { return mOutputWindow->UI_IsShown(); }

    void OnTabSelected(int inTabID) override { mTabSelected(inTabID); }
    void OnPanelMenu(const zkoui::PointF& inPoint) override;

private:
    void AddPage(PreviewPage& ioPage, const char* inNameKey, int inTabID);

    boost::shared_ptr<VNT::Transcoder> mTranscoder;
    boost::intrusive_ptr<VNTSourceWindow> mSourceWindow;
    boost::intrusive_ptr<VNTOutputWindow> mOutputWindow;
    int mAspectMode = kAspectCorrected;
    TabSelectedCallback mTabSelected;
};

} // namespace VNTUI

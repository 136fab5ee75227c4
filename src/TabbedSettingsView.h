#pragma once

#include "PanelMenu.h"
#include "VNTTabView.h"

#include <Kilnhouse/ExporterParam.h>
#include <VNT/DialogFlags.h>
#include <ZUP/Station.h>

#include <boost/shared_ptr.hpp>

namespace VNTUI {

/// The tabs that have an ID of their own. Any other has its group's index, unless that is one of these.
enum SettingsTabID : int {
    kTab_PostEncode = 4,
    kTab_Audience = 5,
    kTab_Video = 6,
    kTab_Audio = 7,
    kTab_Filters = 102,
};

/// The parameter panes of the current format on tabs, with the panel menu. It serves one exporter: make a new view
/// when the format changes.
class TabbedSettingsView : public VNTTabView, public ZUP::Listener {
public:
    using MetafoldCallback = void (*)(void* inUserData);

    TabbedSettingsView(boost::shared_ptr<VNT::Transcoder> inTranscoder,
                       const zkoui::drawing::SupplierInterface* inSupplier);

    /// Call once, right after construction.
    void BuildPanes();

    /// What the panel menu's metadata item calls. A null function changes nothing.
    void SetMetafoldCallback(MetafoldCallback inCallback, void* inUserData);

    void OnTabSelected(int inTabID) override;
    void OnPanelMenu(const zkoui::PointF& inPoint) override;
    void OnMessage(const ZUP::Message& inMessage) override;
    const zkoui::drawing::SupplierInterface* UI_GetDrawSupplier() const override;

private:
    template <class Pane>
    void AddPane(const zkocore::UTF16String& inPaneKey, const zkocore::UTF16String& inName, int inTabID);
    void AddGroupPane(const STQ::ParamRef& inGroup, int inTabID);
    void AddOtherGroupPanes();
    /// Preview files hold video, so both ignore audio.
    void EnableUsePreviewFiles(VNT::MediaType inAdded);
    void ResetUsePreviewFiles(VNT::MediaType inRemoved);

    boost::shared_ptr<VNT::Transcoder> mTranscoder;
    zkoui::drawing::SupplierPtr mSupplier;
    PanelMenu mPanelMenu;
    ZUP::Subscription mSubscription;
};

} // namespace VNTUI

#pragma once

#include "VNTTabView.h"

#include <VNT/DialogFlags.h>
#include <ZUP/Station.h>
#include <zkoui/OS_Menu.h>

#include <boost/shared_ptr.hpp>

namespace VNT {
class Transcoder;
}

namespace VNTUI {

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
    const zkoui::drawing::SupplierInterface* UI_GetDrawSupplier() const override { return mSupplier.get(); }

private:
    boost::shared_ptr<VNT::Transcoder> mTranscoder;
    zkoui::drawing::SupplierPtr mSupplier;
    MetafoldCallback mMetafoldCallback = nullptr;
    void* mMetafoldUserData = nullptr;
    ZUP::Subscription mSubscription;
};

} // namespace VNTUI

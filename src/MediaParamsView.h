#pragma once

#include "PropertyVaultView.h"

#include <VNT/DialogFlags.h>

#include <memory>

namespace VNTUI {

/// The pane of the parameter group with a given identifier, in whichever target is current. It is empty while the
/// group's export switch is off. A rebuild keeps the scroll position and the keyboard focus.
class MediaParamsView : public PropertyVaultView {
public:
    MediaParamsView(boost::shared_ptr<VNT::Transcoder> inTranscoder, zkocore::UTF16String inPaneKey);

    /// The medium whose switch the pane follows.
    virtual VNT::MediaType GetMediaType() const = 0;
    /// What the pane's codec choice is called.
    virtual zkocore::UTF16String GetCodecLabel() const;
    /// Builds all rows anew.
    virtual void Refresh();

    bool Attach() override;
    void OnMessage(const ZUP::Message& inMessage) override;

protected:
    const zkocore::UTF16String& GetPaneKey() const { return mPaneKey; }
    virtual void BindGroupItems();

private:
    void PostRefresh();

    zkocore::UTF16String mPaneKey;
    /// Posted calls watch this, and do nothing once the pane is gone or another has done the work.
    std::shared_ptr<bool> mRefreshPending = std::make_shared<bool>(false);
};

} // namespace VNTUI

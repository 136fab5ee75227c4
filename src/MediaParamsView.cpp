#include "MediaParamsView.h"

#include "FocusBookmark.h"
#include "Messages.h"
#include "PostedCalls.h"
#include "Transcoder.h"

#include <zkocore/Localizer.h>

namespace VNTUI {

MediaParamsView::MediaParamsView(boost::shared_ptr<VNT::Transcoder> inTranscoder, zkocore::UTF16String inPaneKey)
    : PropertyVaultView(std::move(inTranscoder)), mPaneKey(std::move(inPaneKey))
{
}

zkocore::UTF16String MediaParamsView::GetCodecLabel() const
{
    return zkocore::Localize("$$$/VNTOptiboard/VideoCodec=Video Codec");
}

void MediaParamsView::Refresh()
{
    *mRefreshPending = false;
    const FocusBookmark focus(*GetContentView());
    BindGroupItems();
    Layout();
    focus.Restore();
}

bool MediaParamsView::Attach()
{
    BindGroupItems();
    return true;
}

void MediaParamsView::OnMessage(const ZUP::Message& inMessage)
{
    const auto* added = inMessage.As<VNT::MediaAdded>();
    const auto* removed = inMessage.As<VNT::MediaRemoved>();
    if (added != nullptr && added->kind == GetMediaType())
        Refresh();
    else if (removed != nullptr && removed->kind == GetMediaType())
        ClearItems(true);
    else if (inMessage.Is<VNT::RefreshPropertyVault>())
        PostRefresh();
    else
        PropertyVaultView::OnMessage(inMessage);
}

void MediaParamsView::BindGroupItems()
{
    const VNT::Transcoder& transcoder = *GetTranscoder();
    BindGroup(transcoder.IsParamGroupEnabled(mPaneKey) ? transcoder.FindParamGroup(mPaneKey) : nullptr);
}

/// The message often comes from one of the rows, and other listeners have yet to hear it.
void MediaParamsView::PostRefresh()
{
    *mRefreshPending = true;
    VNT::PostCallToUIThread([this, watched = std::weak_ptr(mRefreshPending)] {
        if (const auto pending = watched.lock(); pending && *pending)
            Refresh();
    });
}

} // namespace VNTUI

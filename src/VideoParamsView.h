#pragma once

#include "ConstrainedGroupPropertyItem.h"
#include "MediaParamsView.h"

namespace VNTUI {

/// The video pane. It joins width and height in one linked row, and lets a crop of the type "change output size" fix
/// the two.
class VideoParamsView : public MediaParamsView {
public:
    static constexpr std::int32_t kConstrainedItemID = 1000;

    using MediaParamsView::MediaParamsView;

    VNT::MediaType GetMediaType() const override;
    void OnMessage(const ZUP::Message& inMessage) override;

private:
    void BindGroupItems() override;
    void RebuildParamItem(const STQ::ParamRef& inParam) override;
    void ConstrainSizeRows();
    void UpdateFrameSize();

    bool mIsUpdatingFrameSize = false;
};

} // namespace VNTUI

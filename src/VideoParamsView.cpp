/*
 * Keeps the width and height of the video frame in one constrained row of the pane. Binding first
 * yields plain rows, then moves the two sides into a group, and a rebuild that touches either side
 * binds everything again. When the standard filter settings change, the frame size follows the
 * crop, and a flag keeps the messages of that update from starting another one.
 */
#include "VideoParamsView.h"

#include "CropFrameSize.h"
#include "Messages.h"
#include "ParamAccess.h"
#include "Transcoder.h"
#include "WidgetPropertyItem.h"

#include <Kilnhouse/ParamIdentifiers.h>

namespace VNTUI {

using Kilnhouse::kVideoHeightParam;
using Kilnhouse::kVideoWidthParam;
using STQ::ParamRef;
using VNT::PropertyItemRef;

namespace {

/// Holds a flag up for the length of a scope.
class ScopedFlag : boost::noncopyable {
public:
    explicit ScopedFlag(bool& ioFlag) : mFlag(ioFlag) { mFlag = true; }
    ~ScopedFlag() { mFlag = false; }

private:
    bool& mFlag;
};

bool IsIntegerField(const PropertyItemRef& inItem)
{
    const auto* row = dynamic_cast<const VNT::WidgetPropertyItem*>(inItem.Get());
    return row != nullptr && row->IsIntegerField();
}

} // namespace

VNT::MediaType VideoParamsView::GetMediaType() const
{
    if (GetPaneKey() == Kilnhouse::kVideoTabGroup)
        return VNT::kMediaVideo;
    return GetPaneKey() == Kilnhouse::kAudioTabGroup ? VNT::kMediaAudio : VNT::kMediaOther;
}

void VideoParamsView::OnMessage(const ZUP::Message& inMessage)
{
    if (inMessage.Is<VNT::StandardFilterSettingsChanged>())
        UpdateFrameSize();
    else
        MediaParamsView::OnMessage(inMessage);
}

void VideoParamsView::BindGroupItems()
{
    // Must run first: ConstrainSizeRows looks up the bound group and its finished rows.
    MediaParamsView::BindGroupItems();
    ConstrainSizeRows();
}

void VideoParamsView::RebuildParamItem(const ParamRef& inParam)
{
    // The two linked rows come and go together.
    if (VNT::FindParamByID(inParam, kVideoWidthParam) || VNT::FindParamByID(inParam, kVideoHeightParam))
        BindGroupItems();
    else
        MediaParamsView::RebuildParamItem(inParam);
}

void VideoParamsView::ConstrainSizeRows()
{
    const ParamRef width = VNT::FindParamByID(GetBoundGroup(), kVideoWidthParam);
    const ParamRef height = VNT::FindParamByID(GetBoundGroup(), kVideoHeightParam);
    if (!width || !height)
        return;
    const PropertyItemRef rows[] = {FindItem(width->GetParamID()), FindItem(height->GetParamID())};
    // Checked before anything is removed, so a missing row or another kind of widget leaves the
    // plain rows in place.
    if (!IsIntegerField(rows[0]) || !IsIntegerField(rows[1]))
        return;

    const auto constrained =
        VNT::ConstrainedGroupPropertyItem::Create(kConstrainedItemID, *GetContentView(), GetTranscoder());
    for (const PropertyItemRef& row : rows) {
        RemoveItem(row->GetID());
        constrained->AddChild(row, VNT::kAfterLastItem);
    }
    InsertParamItem(width, constrained);
}

void VideoParamsView::UpdateFrameSize()
{
    // What the update announces makes the preview send its message again.
    if (mIsUpdatingFrameSize || !FindItem(kConstrainedItemID))
        return;
    // Lowered on leaving the scope, also by an exception, so one failed update does not block the
    // next.
    const ScopedFlag updating(mIsUpdatingFrameSize);

    VNT::FollowCropWithFrameSize(*GetTranscoder());
    // Looked up again, because the messages sent by the update can rebuild the rows and replace
    // the group found above.
    if (const PropertyItemRef constrained = FindItem(kConstrainedItemID))
        static_cast<VNT::ConstrainedGroupPropertyItem&>(*constrained).UpdateLinkButton();
}

} // namespace VNTUI

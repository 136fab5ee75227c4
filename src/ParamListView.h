#pragma once

#include "PropertyItem.h"

#include <Kilnhouse/ExporterParam.h>
#include <ZUP/Station.h>
#include <zkoui/UI_ScrollView.h>

#include <boost/shared_ptr.hpp>

namespace VNT {
class Transcoder;
}

namespace VNTUI {

/// A scrolling list of property rows with one label column. Adding and removing rows takes effect at the next Layout.
class ParamListView : public zkoui::controls::UI_ScrollView, public ZUP::Listener {
public:
    /// The parent ID of a row that lies in no other.
    static constexpr std::int32_t kTopLevel = 0;

    explicit ParamListView(boost::shared_ptr<VNT::Transcoder> inTranscoder);

    /// Fills the list.
    virtual bool Attach() { return true; }
    /// Call once, right after construction.
    virtual void Initialize();
    /// A caller that goes on to fill the list and lay it out passes false.
    virtual void ClearItems(bool inUpdate);
    virtual void OnGroupCheckedStateChanged(const STQ::ParamRef& inGroup, bool inChecked);

    /// False when there is no such parent. See VNT::InsertItem for inAfterID.
    bool AddItem(std::int32_t inParentID, const VNT::PropertyItemRef& inItem, std::int32_t inAfterID);
    /// Both look at any depth.
    VNT::PropertyItemRef FindItem(std::int32_t inID) const { return VNT::FindItem(mItems, inID); }
    void RemoveItem(std::int32_t inID) { VNT::RemoveItem(mItems, inID); }
    const VNT::PropertyItems& GetItems() const { return mItems; }

    /// Expands or collapses the top-level groups that are marked as more options.
    void ApplyToGroupItems(bool inExpanded);
    /// There is such a group; there is one that is expanded.
    bool AnyItemFlagged() const;
    bool AnyItemFlaggedAndSet() const;

    void Layout();

    /// Where the list's group rows report.
    const ZUP::StationID& GetGroupStation() const { return mGroupStation; }

    void OnMessage(const ZUP::Message& inMessage) override;
    void UI_Draw(zkoui::drawing::DrawContext& ioContext) override;
    bool UI_DoMouseEvent(zkoui::ui::UI_Node* inTarget, const zkoui::ui::MouseEvent& inEvent) override;
    void UI_SizeChanged(const zkoui::RectF& inBounds) override;

protected:
    const boost::shared_ptr<VNT::Transcoder>& GetTranscoder() const { return mTranscoder; }

private:
    boost::shared_ptr<VNT::Transcoder> mTranscoder;
    VNT::PropertyItems mItems;
    ZUP::StationID mGroupStation = ZUP::StationRegistry::RegisterUniqueStation();
    float mWidestLabel = 0.0f;
    bool mShowsMoreOptions = true;
    ZUP::Subscription mGroupSubscription;
    ZUP::Subscription mModelSubscription;
};

} // namespace VNTUI

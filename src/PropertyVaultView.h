#pragma once

#include "ParamListView.h"

#include <set>

namespace VNTUI {

/// A list whose rows are those of one parameter group, in the parameters' order, and follow PropertyChanged. A group
/// that the user collapsed stays so when its row is built again.
class PropertyVaultView : public ParamListView {
public:
    using ParamListView::ParamListView;

    void ClearItems(bool inUpdate) override;
    void OnMessage(const ZUP::Message& inMessage) override;

protected:
    /// Replaces the rows with those of the group's children; an empty reference leaves the list empty.
    void BindGroup(const STQ::ParamRef& inGroup);
    /// The group that was bound last, even after ClearItems.
    const STQ::ParamRef& GetBoundGroup() const { return mBoundGroup; }

    /// Removes the parameter's row, if there is one, and makes a new one, if it is to have one.
    virtual void RebuildParamItem(const STQ::ParamRef& inParam);
    /// Puts a row where that of the parameter belongs.
    void InsertParamItem(const STQ::ParamRef& inParam, const VNT::PropertyItemRef& inItem);

private:
    /// The row with all rows in it; empty for a parameter that gets none.
    VNT::PropertyItemRef CreateParamItem(const STQ::ParamRef& inParam);
    VNT::PropertyItemRef CreateGroupItem(const STQ::ParamRef& inGroup);
    void AddParamItems(const STQ::ParamRef& inGroup, const std::function<void(const VNT::PropertyItemRef&)>& inAdd);
    /// The ID of the row, among inSiblings, that the parameter's row is to follow.
    static std::int32_t FindInsertAfter(const STQ::ParamRef& inParam, const VNT::PropertyItems& inSiblings);

    void OnPropertyChanged(std::int32_t inParamID);
    void RememberCollapsedGroups(const VNT::PropertyItems& inItems);

    STQ::ParamRef mBoundGroup;
    bool mShowsBoundGroup = false;
    std::set<zkocore::UTF16String> mCollapsedGroups; ///< By identifier, which outlasts the parameter.
};

} // namespace VNTUI

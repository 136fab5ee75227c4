/*
 * Keeps a list of rows in step with one bound parameter group. Binding walks the group's
 * parameters recursively and makes a widget row or a group row for each one that is to be shown. A
 * later PropertyChanged either updates the affected row in place or builds it anew among its
 * siblings. Both ways of making rows go through CreateParamItem and so apply the same filters.
 * Which groups are collapsed is read off the rows on a disclosure change and consulted when a
 * group row is made.
 */
#include "PropertyVaultView.h"

#include "FocusBookmark.h"
#include "GroupMessages.h"
#include "GroupPropertyItem.h"
#include "Messages.h"
#include "ParamAccess.h"
#include "Transcoder.h"
#include "WidgetPropertyItem.h"

#include <Kilnhouse/ParamIdentifiers.h>

#include <algorithm>

namespace VNTUI {

using STQ::ParamRef;
using VNT::PropertyItemRef;

namespace {

/// Where a widget lies until the list is laid out. The list may not have a size yet, and widgets need some room.
constexpr VNT::WidgetRect kFirstRowRect{0, 0, 400, 17};

} // namespace

void PropertyVaultView::ClearItems(bool inUpdate)
{
    // With the flag down, OnPropertyChanged returns at once. mBoundGroup still names the group, so
    // it can't tell whether rows are shown.
    mShowsBoundGroup = false;
    ParamListView::ClearItems(inUpdate);
}

void PropertyVaultView::OnMessage(const ZUP::Message& inMessage)
{
    if (const auto* change = inMessage.As<VNT::PropertyChanged>())
        OnPropertyChanged(change->paramID);
    else if (inMessage.Is<VNT::DisclosureStateChanged>())
        RememberCollapsedGroups(GetItems());
    ParamListView::OnMessage(inMessage);
}

void PropertyVaultView::BindGroup(const ParamRef& inGroup)
{
    ClearItems(false);
    if (!inGroup)
        return;
    // Must be set before the rows are made, since CreateGroupItem reads the pane's identifier from
    // mBoundGroup.
    mBoundGroup = inGroup;
    AddParamItems(inGroup, [this](const PropertyItemRef& inItem) { AddItem(kTopLevel, inItem, VNT::kAfterLastItem); });
    mShowsBoundGroup = true;
}

void PropertyVaultView::RebuildParamItem(const ParamRef& inParam)
{
    // The bound group has no row of its own, so a change to it means filling the whole list again.
    if (inParam == mBoundGroup) {
        BindGroup(inParam);
        return;
    }

    RemoveItem(inParam->GetParamID());
    const ParamRef parent = inParam->GetParent();
    // Without a row for the parent there is no place for this one. If the parent gets a row later,
    // AddParamItems fills it with its children.
    if (parent != mBoundGroup && !FindItem(parent->GetParamID()))
        return;
    if (const PropertyItemRef item = CreateParamItem(inParam))
        InsertParamItem(inParam, item);
}

void PropertyVaultView::InsertParamItem(const ParamRef& inParam, const PropertyItemRef& inItem)
{
    const ParamRef parent = inParam->GetParent();
    if (parent == mBoundGroup)
        AddItem(kTopLevel, inItem, FindInsertAfter(inParam, GetItems()));
    else if (const PropertyItemRef parentItem = FindItem(parent->GetParamID()))
        AddItem(parentItem->GetID(), inItem, FindInsertAfter(inParam, parentItem->GetChildren()));
}

PropertyItemRef PropertyVaultView::CreateParamItem(const ParamRef& inParam)
{
    // The callback is asked first, so it runs for hidden parameters too. A group refused here
    // takes everything in it out of the list.
    if (!GetTranscoder()->GetCallbacks()->OnListNextProperty(inParam->GetDisplayName(), inParam) || inParam->IsHidden())
        return nullptr;
    if (inParam->GetParamType() == STQ::ParamType::Group)
        return CreateGroupItem(inParam);
    return VNT::WidgetPropertyItem::Create(inParam, GetContentView(), kFirstRowRect, GetTranscoder());
}

PropertyItemRef PropertyVaultView::CreateGroupItem(const ParamRef& inGroup)
{
    const VNT::Transcoder& transcoder = *GetTranscoder();
    if (inGroup->GetIdentifier() == Kilnhouse::kMotionOnlyGroup && transcoder.GetExporterModule()->ExportsStill())
        return nullptr;

    // The bound group decides about the check box, not inGroup, so nested groups in such a pane
    // get one as well. Without a box the group counts as checked, even if its parameter is
    // disabled.
    const zkocore::UTF16String paneKey = mBoundGroup->GetIdentifier();
    const bool switchable = transcoder.IsFilterGroup(paneKey) || transcoder.IsPostEncodeGroup(paneKey);
    PropertyItemRef item =
        VNT::GroupPropertyItem::Create(inGroup, *GetContentView(), GetGroupStation(),
                                       {.hasCheckBox = switchable, .checked = !switchable || !inGroup->IsDisabled()});
    item->SetExpanded(!mCollapsedGroups.contains(inGroup->GetIdentifier()));
    AddParamItems(inGroup, [&](const PropertyItemRef& inChild) { item->AddChild(inChild, VNT::kAfterLastItem); });
    return item;
}

void PropertyVaultView::AddParamItems(const ParamRef& inGroup, const std::function<void(const PropertyItemRef&)>& inAdd)
{
    for (const ParamRef& param : inGroup->GetChildren()->GetParams()) {
        if (const PropertyItemRef item = CreateParamItem(param))
            inAdd(item);
    }
}

// Searches backwards from the parameter for the nearest one that has a row. With parameters A, B,
// C where B has no row, a row for C goes after A's; a row for A finds nothing earlier and goes
// first.
std::int32_t PropertyVaultView::FindInsertAfter(const ParamRef& inParam, const VNT::PropertyItems& inSiblings)
{
    const std::vector<ParamRef> params = inParam->GetParent()->GetChildren()->GetParams();
    const auto position = std::find(params.begin(), params.end(), inParam);
    // A reverse iterator made from position refers to the element before it, so the search starts
    // at the predecessor and skips inParam itself.
    for (auto earlier = std::make_reverse_iterator(position); earlier != params.rend(); ++earlier) {
        // A parameter's row may lie inside another, as those of width and height do.
        for (const PropertyItemRef& sibling : inSiblings) {
            if (sibling->FindItem((*earlier)->GetParamID()))
                return sibling->GetID();
        }
    }
    return VNT::kBeforeFirstItem;
}

void PropertyVaultView::OnPropertyChanged(std::int32_t inParamID)
{
    if (!mShowsBoundGroup)
        return;
    const ParamRef param = VNT::FindParam(
        mBoundGroup, [&](const STQ::IExporterParam& inParam) { return inParam.GetParamID() == inParamID; });
    if (!param)
        return;

    // Taken before the row may be replaced and restored after Layout, because a rebuild can remove
    // the widget that has the focus.
    const FocusBookmark focus(*GetContentView());
    auto* row = dynamic_cast<VNT::WidgetPropertyItem*>(FindItem(inParamID).Get());
    // An update in place needs an existing widget row that stays visible and still suits the
    // parameter. A group's row fails the cast, so a change to a group rebuilds it with all rows in
    // it.
    if (row != nullptr && !param->IsHidden() && !row->NeedsNewWidget(param))
        row->UpdateFromParam(param);
    else
        RebuildParamItem(param);
    Layout();
    focus.Restore();
}

void PropertyVaultView::RememberCollapsedGroups(const VNT::PropertyItems& inItems)
{
    for (const PropertyItemRef& item : inItems) {
        if (!item->IsGroup())
            continue;
        const zkocore::UTF16String identifier = static_cast<VNT::GroupPropertyItem&>(*item).GetParam()->GetIdentifier();
        if (item->IsExpanded())
            mCollapsedGroups.erase(identifier);
        else
            mCollapsedGroups.insert(identifier);
        // Collapsed groups are entered too, so nested ones keep their own state. Identifiers of
        // groups that have no row now are left in the set untouched.
        RememberCollapsedGroups(item->GetChildren());
    }
}

} // namespace VNTUI

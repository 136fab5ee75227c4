#include "ParamListView.h"

#include "ConstrainedLinkButton.h"
#include "GroupMessages.h"
#include "Messages.h"
#include "ParamAccess.h"
#include "Transcoder.h"

#include <zkocore/Localizer.h>
#include <zkoui/Theme.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace VNTUI {

using namespace zkoui;
using VNT::PropertyItem;
using VNT::PropertyItemRef;

namespace {

constexpr char kNoRowsKey[] = "$$$/VNTOptiboard/NoApplicableProperties=No applicable properties";

/// The most of the list's width that the labels get.
constexpr double kLabelShare = 0.4;

/// The controls of one row differ in height, so that their centres may lie this far apart.
constexpr float kSameLineTolerance = 4.0f;

/// It stands between the width's line and the height's, and must not come between typing the one and the other.
bool IsLinkButton(const ui::UI_Node& inNode)
{
    return dynamic_cast<const VNT::ConstrainedLinkButton*>(&inNode) != nullptr;
}

/// Makes the Tab key go through the controls line by line, and from left to right in each.
void SortInReadingOrder(ui::UI_Container& ioView)
{
    std::vector<float> lines;
    for (std::size_t index = 0; index < ioView.ChildSize(); ++index) {
        if (const ui::UI_Node* node = ioView.ChildGet(index); node->UI_IsShown() && !IsLinkButton(*node))
            lines.push_back(node->UI_GetLocalRectF().Center().y);
    }
    std::sort(lines.begin(), lines.end());
    const auto isSameLine = [](float inUpper, float inLower) { return inLower - inUpper <= kSameLineTolerance; };
    lines.erase(std::unique(lines.begin(), lines.end(), isSameLine), lines.end());

    const auto getPlace = [&](const ui::UI_Node& inNode) {
        const PointF center = inNode.UI_GetLocalRectF().Center();
        const auto line = std::upper_bound(lines.begin(), lines.end(), center.y) - lines.begin();
        return std::pair(line + (IsLinkButton(inNode) ? 1 : 0), center.x);
    };
    ioView.SortChildren([&](const ui::UI_Node& inA, const ui::UI_Node& inB) { return getPlace(inA) < getPlace(inB); });
}

} // namespace

ParamListView::ParamListView(boost::shared_ptr<VNT::Transcoder> inTranscoder)
    : mTranscoder(std::move(inTranscoder)), mGroupSubscription(mGroupStation, *this)
{
}

void ParamListView::Initialize()
{
    Attach();
    Layout();
    mModelSubscription.Start(mTranscoder->GetStationID(), *this);
}

void ParamListView::ClearItems(bool inUpdate)
{
    // A row that is in its own callback lives on until that returns.
    for (const PropertyItemRef& item : std::exchange(mItems, {}))
        item->Hide();
    mWidestLabel = 0.0f;
    if (inUpdate)
        Layout();
}

void ParamListView::OnGroupCheckedStateChanged(const STQ::ParamRef& inGroup, bool)
{
    VNT::NotifyExporter(*mTranscoder, inGroup);
    mTranscoder->Broadcast(VNT::SettingsChanged());
}

bool ParamListView::AddItem(std::int32_t inParentID, const PropertyItemRef& inItem, std::int32_t inAfterID)
{
    ZKO_REQUIRE(inItem, "inItem!=NULL");
    if (inItem->IsMoreOptionsGroup())
        inItem->SetExpanded(mShowsMoreOptions);

    if (inParentID == kTopLevel) {
        VNT::InsertItem(mItems, inItem, inAfterID);
        inItem->Show();
    } else if (const PropertyItemRef parent = FindItem(inParentID)) {
        parent->AddChild(inItem, inAfterID);
    } else {
        return false;
    }
    mWidestLabel = std::max(mWidestLabel, inItem->GetLabelPreferredWidth());
    return true;
}

void ParamListView::ApplyToGroupItems(bool inExpanded)
{
    if (!AnyItemFlagged())
        return;
    for (const PropertyItemRef& item : mItems) {
        if (item->IsMoreOptionsGroup())
            item->SetExpanded(inExpanded);
    }
    Layout();
}

bool ParamListView::AnyItemFlagged() const
{
    return std::any_of(mItems.begin(), mItems.end(),
                       [](const PropertyItemRef& inItem) { return inItem->IsMoreOptionsGroup(); });
}

bool ParamListView::AnyItemFlaggedAndSet() const
{
    return std::any_of(mItems.begin(), mItems.end(), [](const PropertyItemRef& inItem) {
        return inItem->IsMoreOptionsGroup() && inItem->IsExpanded();
    });
}

void ParamListView::Layout()
{
    const float width = GetViewableRectF().width;
    const float rowWidth = std::max(width - 2 * PropertyItem::kMargin, 0.0f);
    const float labelWidth = std::min(static_cast<float>(std::ceil(kLabelShare * width)), mWidestLabel);

    float y = PropertyItem::kMargin;
    for (const PropertyItemRef& item : mItems) {
        item->SetLabelWidth(labelWidth);
        item->Layout(0, y, rowWidth);
        if (const float height = item->GetHeight(); height > 0)
            y += height + PropertyItem::kRowGap;
    }

    SortInReadingOrder(*GetContentView());
    SetContentRectF({0, 0, rowWidth, std::ceil(std::max(y, UI_GetBoundsF().height))});
    Update();
    UI_Invalidate();
}

void ParamListView::OnMessage(const ZUP::Message& inMessage)
{
    if (inMessage.Is<VNT::DisclosureStateChanged>()) {
        mShowsMoreOptions = AnyItemFlaggedAndSet();
        Layout();
    } else if (const auto* group = inMessage.As<VNT::GroupPropertyCheckedStateChanged>()) {
        OnGroupCheckedStateChanged(group->group, group->checked);
    } else if (const auto* mode = inMessage.As<VNT::ShowHideMoreOptionsModeChanged>()) {
        mShowsMoreOptions = mode->show;
        ApplyToGroupItems(mode->show);
    }
}

void ParamListView::UI_Draw(drawing::DrawContext& ioContext)
{
    if (mItems.empty()) {
        ioContext.DrawTextInRect(ui::MakeUIFont(ioContext.GetSupplier()), ui::GetColor(ui::kColor_Text),
                                 zkocore::Localize(kNoRowsKey), UI_GetBoundsF(), kAlign_Center);
        return;
    }

    const drawing::DrawContext::ScopedState state(ioContext);
    ioContext.ClipRect(GetViewableRectF());
    zkocore::geom::MatrixF contentToList;
    ioContext.Transform(GetContentView()->UI_GetMatrix().ToMatrix(contentToList));
    for (const PropertyItemRef& item : mItems)
        item->Draw(ioContext);
}

bool ParamListView::UI_DoMouseEvent(ui::UI_Node* inTarget, const ui::MouseEvent& inEvent)
{
    const bool onBackground = inTarget == this || inTarget == GetContentView() || inTarget == ChildGet(0);
    if (!onBackground || !inEvent.IsPrimaryPress())
        return UI_ScrollView::UI_DoMouseEvent(inTarget, inEvent);
    UI_SetKeyboardFocus();
    return true;
}

void ParamListView::UI_SizeChanged(const RectF&)
{
    Layout();
}

} // namespace VNTUI

#include "VNTTabView.h"

#include <algorithm>

namespace VNTUI {

using namespace zkoui;

namespace {

constexpr float kStripLeft = 1.0f;
constexpr float kGapBelowStrip = 3.0f;

} // namespace

VNTTabView::VNTTabView(bool inHasPanelMenu)
{
    const auto onAction = [this](TabWell::Action inAction, int inIndex, const RectF& inRect) {
        OnTabWellAction(inAction, inIndex, inRect);
    };
    mTabWell = AddChild<TabWell>(onAction, inHasPanelMenu);
    mContent = AddChild<ui::UI_SubView>();
}

void VNTTabView::AddTab(const ui::UI_NodePtr& inView, const UTF16String& inName, int inTabID, int inIndex)
{
    if (FindTab(inTabID) != kNoTab)
        return;

    const int index = IsTabIndex(inIndex) ? inIndex : static_cast<int>(mTabIDs.size());
    mTabIDs.insert(mTabIDs.begin() + index, inTabID);
    mTabWell->InsertTab(inName, index);
    inView->UI_Hide();
    mContent->ChildInsert(index, inView);
    inView->UI_SetLocalRectF(mContent->UI_GetBoundsF());

    if (mSelectedIndex == kNoTab)
        SelectTab(index);
    else if (index <= mSelectedIndex)
        ++mSelectedIndex;
    UI_Invalidate();
}

void VNTTabView::SelectTabByID(int inTabID)
{
    if (const int index = FindTab(inTabID); index != kNoTab)
        SelectTab(index);
}

void VNTTabView::RenameTab(int inTabID, const UTF16String& inName)
{
    if (const int index = FindTab(inTabID); index != kNoTab)
        mTabWell->SetTabName(index, inName);
}

void VNTTabView::SelectTab(int inIndex)
{
    if (IsTabIndex(mSelectedIndex))
        mContent->ChildGet(mSelectedIndex)->UI_Hide();
    if (!IsTabIndex(inIndex))
        return;

    mSelectedIndex = inIndex;
    mTabWell->BringTabToFront(inIndex);
    mContent->ChildGet(inIndex)->UI_Show();
}

void VNTTabView::UI_Draw(drawing::DrawContext& ioContext)
{
    const RectF bounds = UI_GetBoundsF();
    ioContext.FillRect(ui::GetColor(ui::kColor_Panel),
                       RectF::FromEdges(0, TabWell::kHeight, bounds.Right(), bounds.Bottom()));
}

bool VNTTabView::UI_DoMouseEvent(ui::UI_Node* inTarget, const ui::MouseEvent& inEvent)
{
    if (inTarget != this || !inEvent.IsPrimaryPress())
        return false;
    UI_SetKeyboardFocus();
    return true;
}

void VNTTabView::UI_SizeChanged(const RectF& inBounds)
{
    constexpr float kContentTop = TabWell::kHeight + kGapBelowStrip;
    mTabWell->UI_SetLocalRectF({kStripLeft, 0, std::max(inBounds.width - kStripLeft, 0.0f), TabWell::kHeight});
    mContent->UI_SetLocalRectF({0, kContentTop, inBounds.width, std::max(inBounds.height - kContentTop, 0.0f)});
    for (std::size_t index = 0; index < mContent->ChildSize(); ++index)
        mContent->ChildGet(index)->UI_SetLocalRectF(mContent->UI_GetBoundsF());
}

bool VNTTabView::IsTabIndex(int inIndex) const
{
    return inIndex >= 0 && inIndex < static_cast<int>(mTabIDs.size());
}

int VNTTabView::FindTab(int inTabID) const
{
    const auto found = std::find(mTabIDs.begin(), mTabIDs.end(), inTabID);
    return found == mTabIDs.end() ? kNoTab : static_cast<int>(found - mTabIDs.begin());
}

void VNTTabView::OnTabWellAction(TabWell::Action inAction, int inIndex, const RectF& inRect)
{
    // A menu command may replace this view.
    const ui::UI_NodePtr self(this);

    if (inAction == TabWell::kAction_TabChosen) {
        SelectTab(inIndex);
        UI_Invalidate();
        UI_SetKeyboardFocus();
        OnTabSelected(IsTabIndex(inIndex) ? mTabIDs[inIndex] : kNoTab);
    } else if (inAction == TabWell::kAction_PanelMenu) {
        OnPanelMenu(inRect.BottomRight() + mTabWell->UI_GetLocalRectF().Origin());
    }
}

} // namespace VNTUI

#include <yrn/UIMultiTreeList.h>

#include <zkoui/UI_ScrollView.h>
#include <zkoui/UI_StaticText.h>

#include <algorithm>

namespace yrn {

using namespace zkoui;

ui::UI_NodePtr UIMultiTreeListNode::MakeCell(std::size_t inColumn)
{
    return zkocore::utility::MakeCounted<controls::UI_StaticText>(GetColumnText(inColumn));
}

UIMultiTreeList::UIMultiTreeList(float inHeaderHeight, float inRowHeight) : MultiColumnList(inHeaderHeight, inRowHeight)
{
    SetSelectionCallback([this] { mController->OnSelectionChanged(); });
    SetRowVisibilityCallback([this](std::size_t inRow) {
        std::vector<ui::UI_NodePtr> cells(GetColumnCount());
        for (std::size_t column = 0; column < cells.size(); ++column)
            cells[column] = mNodes.at(inRow)->MakeCell(column);
        return cells;
    });
}

void UIMultiTreeList::SetController(std::unique_ptr<UIMultiTreeListController> inController)
{
    mController = std::move(inController);
}

void UIMultiTreeList::InsertItem(const UIMultiTreeListNodePtr& inNode)
{
    mNodes.push_back(inNode);
    InsertRow(mNodes.size() - 1);
}

void UIMultiTreeList::RemoveItem(const UIMultiTreeListNode& inNode)
{
    const std::size_t row = FindEntry(inNode);
    if (row == mNodes.size())
        return;
    const UIMultiTreeListNodePtr outlivesItsCells = mNodes[row];
    std::erase(mNodes, outlivesItsCells);
    RemoveRow(row);
}

void UIMultiTreeList::RemoveItems()
{
    SetRowCount(0);
    mNodes.clear();
}

UIMultiTreeListNode* UIMultiTreeList::GetSelectedEntry() const
{
    const std::optional<std::size_t> row = GetSelectedRow();
    return row ? mNodes.at(*row).get() : nullptr;
}

void UIMultiTreeList::SelectEntry(const UIMultiTreeListNode& inNode)
{
    SelectRow(FindEntry(inNode), Notify::kNo);
}

void UIMultiTreeList::SelectNext()
{
    if (const std::optional<std::size_t> row = GetSelectedRow())
        SelectRow(*row + 1, Notify::kNo);
}

std::size_t UIMultiTreeList::FindEntry(const UIMultiTreeListNode& inNode) const
{
    return static_cast<std::size_t>(std::find(mNodes.begin(), mNodes.end(), &inNode) - mNodes.begin());
}

bool UIMultiTreeList::UI_DoMouseEvent(UI_Node* inTarget, const ui::MouseEvent& inEvent)
{
    if (inEvent.IsPrimaryPress() && inEvent.clickCount == 2) {
        const std::optional<std::size_t> row = FindRow(inEvent.position);
        if (row && mController->OnDoubleClick(inEvent.position, *UIMultiTreeListNodePtr(mNodes.at(*row))))
            return true;
    }
    return MultiColumnList::UI_DoMouseEvent(inTarget, inEvent);
}

bool UIMultiTreeList::UI_DoKeyboardEvent(UI_Node* inTarget, const ui::KeyboardEvent& inEvent)
{
    // The rows are disabled while an editor lies over them.
    return !GetScrollView().UI_IsDisabled() &&
           (mController->OnKeyEvent(inEvent) || MultiColumnList::UI_DoKeyboardEvent(inTarget, inEvent));
}

} // namespace yrn

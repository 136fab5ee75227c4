#include <yrn/MultiColumnList.h>

#include "ListCell.h"
#include "ListHeader.h"

#include <zkoui/UI_ScrollView.h>

#include <algorithm>

namespace yrn {

using namespace zkoui;

namespace {

constexpr float kBorderWidth = 1;

class RowScrollView : public controls::UI_ScrollView {
public:
    explicit RowScrollView(std::function<void()> inOnScrolled) : mOnScrolled(std::move(inOnScrolled)) {}

private:
    void Scrolled() override { mOnScrolled(); }

    std::function<void()> mOnScrolled;
};

bool EveryRow(std::size_t)
{
    return true;
}

} // namespace

MultiColumnList::MultiColumnList(float inHeaderHeight, float inRowHeight)
    : mHeaderHeight(inHeaderHeight), mRowHeight(inRowHeight),
      mScrollView(AddChild<RowScrollView>([this] { UpdateCells(); })),
      mHeader(AddChild<ListHeader>([this] { PlaceCells(); }))
{
    UI_SetAccessibleRole(ui::AccessibleRole::kList);
    UI_SetWantsKeyboardFocus(true);
}

MultiColumnList::~MultiColumnList() = default;

void MultiColumnList::AddColumn(const UTF16String& inTitle, float inWidth, float inIndent)
{
    mHeader->AddColumn(inTitle, inWidth, inIndent);
    RebuildCells();
}

std::size_t MultiColumnList::GetColumnCount() const
{
    return mHeader->GetColumnCount();
}

float MultiColumnList::GetColumnWidth(std::size_t inColumn) const
{
    return mHeader->GetEdge(inColumn + 1) - mHeader->GetEdge(inColumn);
}

void MultiColumnList::SetColumnTitle(std::size_t inColumn, const UTF16String& inTitle)
{
    mHeader->SetTitle(inColumn, inTitle);
}

void MultiColumnList::SetRowCount(std::size_t inCount)
{
    DropAllCells();
    mRowCount = inCount;
    mSelectedRow.reset();
    mScrollView->ScrollTo({0, 0});
    RowsChanged();
}

void MultiColumnList::InsertRow(std::size_t inRow)
{
    DropAllCells();
    ++mRowCount;
    if (mSelectedRow && *mSelectedRow >= inRow)
        ++*mSelectedRow;
    RowsChanged();
}

void MultiColumnList::RemoveRow(std::size_t inRow)
{
    DropAllCells();
    mRowCount -= inRow < mRowCount ? 1 : 0;
    if (mSelectedRow == inRow)
        mSelectedRow.reset();
    else if (mSelectedRow && *mSelectedRow > inRow)
        --*mSelectedRow;
    RowsChanged();
}

void MultiColumnList::RebuildCells()
{
    DropAllCells();
    UpdateCells();
}

void MultiColumnList::SelectRow(std::size_t inRow, Notify inNotify)
{
    Select(inRow, inNotify);
}

void MultiColumnList::DeselectAllRows(Notify inNotify)
{
    Select(std::nullopt, inNotify);
}

void MultiColumnList::Select(std::optional<std::size_t> inRow, Notify inNotify)
{
    TakeFocusFromRows([&](std::size_t inOther) { return inOther != inRow; });
    if (inRow && *inRow >= mRowCount)
        return;

    mSelectedRow = inRow;
    if (inRow)
        ScrollToRow(*inRow);
    PlaceCells();
    if (inNotify == Notify::kYes && mOnSelection)
        mOnSelection();
}

void MultiColumnList::ScrollToRow(std::size_t inRow)
{
    mScrollView->ScrollIntoView({0, static_cast<float>(inRow) * mRowHeight, 0, mRowHeight});
}

RectF MultiColumnList::GetViewportRect() const
{
    return {mScrollView->UI_GetLocalRectF().Origin(), mScrollView->GetViewableRectF().Size()};
}

RectF MultiColumnList::GetRowRect(std::size_t inRow) const
{
    const RectF viewport = GetViewportRect();
    return {viewport.left, viewport.top + static_cast<float>(inRow) * mRowHeight - mScrollView->GetScrollPosition().y,
            viewport.width, mRowHeight};
}

std::optional<std::size_t> MultiColumnList::FindRow(const PointF& inPoint) const
{
    if (!GetViewportRect().Contains(inPoint))
        return std::nullopt;
    const auto row = static_cast<std::size_t>((inPoint.y - GetRowRect(0).top) / mRowHeight);
    return row < mRowCount ? std::optional(row) : std::nullopt;
}

bool MultiColumnList::IsRowInView(std::size_t inRow) const
{
    return inRow < mRowCount && !GetRowRect(inRow).Intersection(GetViewportRect()).IsEmpty();
}

ui::UI_Node* MultiColumnList::GetCell(std::size_t inRow, std::size_t inColumn) const
{
    const auto found = mCellsByRow.find(inRow);
    return found != mCellsByRow.end() && inColumn < found->second.size() ? &found->second[inColumn]->GetView()
                                                                         : nullptr;
}

/// Losing the focus ends an edit, whose handler may change the list. So this comes before any change of state.
void MultiColumnList::TakeFocusFromRows(const std::function<bool(std::size_t)>& inIsAffected)
{
    const bool holdsFocus = std::any_of(mCellsByRow.begin(), mCellsByRow.end(), [&](const auto& inEntry) {
        return inIsAffected(inEntry.first) && std::any_of(inEntry.second.begin(), inEntry.second.end(),
                                                          [](const auto& inCell) { return inCell->HoldsFocus(); });
    });
    if (holdsFocus)
        UI_SetKeyboardFocus();
}

void MultiColumnList::DropCells(const std::function<bool(std::size_t)>& inIsAffected)
{
    TakeFocusFromRows(inIsAffected);
    Cells dropped;
    std::erase_if(mCellsByRow, [&](const auto& inEntry) {
        if (!inIsAffected(inEntry.first))
            return false;
        dropped.insert(dropped.end(), inEntry.second.begin(), inEntry.second.end());
        return true;
    });
    for (const auto& cell : dropped)
        cell->UI_RemoveFromParent();
}

void MultiColumnList::DropAllCells()
{
    DropCells(EveryRow);
}

void MultiColumnList::RowsChanged()
{
    mScrollView->SetContentRectF({0, 0, 0, static_cast<float>(mRowCount) * mRowHeight});
    mScrollView->Update();
    UpdateCells();
}

void MultiColumnList::UpdateCells()
{
    DropCells([this](std::size_t inRow) { return !IsRowInView(inRow); });
    for (auto row = static_cast<std::size_t>(mScrollView->GetScrollPosition().y / mRowHeight); IsRowInView(row);
         ++row) {
        if (!mCellsByRow.contains(row))
            mCellsByRow.emplace(row, MakeCells(row));
    }
    PlaceCells();
}

MultiColumnList::Cells MultiColumnList::MakeCells(std::size_t inRow)
{
    const auto onControlClicked = [this, inRow] { SelectRow(inRow, Notify::kYes); };

    Cells cells;
    if (mMakeCells) {
        for (const ui::UI_NodePtr& view : mMakeCells(inRow))
            cells.push_back(mScrollView->GetContentView()->AddChild<ListCell>(view, onControlClicked));
    }
    return cells;
}

void MultiColumnList::PlaceCells()
{
    for (const auto& [row, cells] : mCellsByRow) {
        const RectF rect(0, static_cast<float>(row) * mRowHeight, GetViewportRect().width, mRowHeight);
        for (std::size_t column = 0; column < cells.size(); ++column) {
            cells[column]->UI_SetLocalRectF(mHeader->GetContentRect(column, rect));
            cells[column]->SetSelected(row == mSelectedRow);
        }
    }
    UI_Invalidate();
}

void MultiColumnList::UI_Draw(drawing::DrawContext& ioContext)
{
    const bool showsFocus = (GetControlState() & controls::kState_Focused) != 0;
    ioContext.FillRect(ui::GetColor(showsFocus ? ui::kColor_Accent : ui::kColor_Border), UI_GetBoundsF());
    ioContext.FillRect(ui::GetColor(ui::kColor_Field), UI_GetBoundsF().Inset(kBorderWidth));

    const RectF viewport = GetViewportRect();
    for (const auto& [row, cells] : mCellsByRow) {
        const int stripe = row % 2 == 0 ? ui::kColor_Field : ui::kColor_FieldAlternate;
        ioContext.FillRect(ui::GetColor(row == mSelectedRow ? ui::kColor_Selection : stripe),
                           GetRowRect(row).Intersection(viewport));
    }
    for (std::size_t column = 1; column < GetColumnCount(); ++column) {
        ioContext.FillRect(ui::GetColor(ui::kColor_Window),
                           {viewport.left + mHeader->GetEdge(column) - 1, viewport.top, 1, viewport.height});
    }
}

bool MultiColumnList::UI_DoMouseEvent(UI_Node*, const ui::MouseEvent& inEvent)
{
    if (!inEvent.IsPrimaryPress() || !GetViewportRect().Contains(inEvent.position))
        return false;
    Select(FindRow(inEvent.position), Notify::kYes);
    return true;
}

std::optional<std::size_t> MultiColumnList::GetRowForKey(const ui::KeyboardEvent& inEvent) const
{
    const auto count = static_cast<std::ptrdiff_t>(mRowCount);
    const auto page = std::max<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(GetViewportRect().height / mRowHeight), 1);
    const std::pair<ui::KeyCode, std::ptrdiff_t> steps[] = {{ui::kKey_Up, -1},        {ui::kKey_Down, 1},
                                                            {ui::kKey_PageUp, -page}, {ui::kKey_PageDown, page},
                                                            {ui::kKey_Home, -count},  {ui::kKey_End, count}};

    const std::ptrdiff_t from = mSelectedRow ? static_cast<std::ptrdiff_t>(*mSelectedRow) : -1;
    for (const auto& [key, step] : steps) {
        if (count > 0 && inEvent.IsKeyDown(key))
            return std::clamp<std::ptrdiff_t>(from + step, 0, count - 1);
    }
    return std::nullopt;
}

bool MultiColumnList::PassKeyToSelectedRow(const ui::KeyboardEvent& inEvent)
{
    if (!mSelectedRow)
        return false;
    const std::size_t row = *mSelectedRow;
    ScrollToRow(row);
    for (std::size_t column = 0; const ui::UI_NodePtr view = GetCell(row, column); ++column) {
        if (view->UI_IsTabStop())
            return view->UI_DoKeyboardEvent(view.get(), inEvent);
    }
    return false;
}

bool MultiColumnList::UI_DoKeyboardEvent(UI_Node* inTarget, const ui::KeyboardEvent& inEvent)
{
    if (inEvent.IsKeyDown(ui::kKey_F2))
        return inTarget == this && PassKeyToSelectedRow(inEvent);

    const std::optional<std::size_t> row = GetRowForKey(inEvent);
    if (row)
        SelectRow(*row, row == mSelectedRow ? Notify::kNo : Notify::kYes);
    return row.has_value();
}

void MultiColumnList::UI_SizeChanged(const RectF& inBounds)
{
    const RectF inside = RectF(inBounds).Inset(kBorderWidth);
    mHeader->UI_SetLocalRectF({inside.Origin(), {inside.width, mHeaderHeight}});
    mScrollView->UI_SetLocalRectF(
        RectF::FromEdges(inside.left, inside.top + mHeaderHeight, inside.Right(), inside.Bottom()));
    UpdateCells();
}

void MultiColumnList::UI_NodeChanged(ui::NodeChange inChange)
{
    if (inChange == ui::kNodeChange_Focus)
        UI_Invalidate();
}

UTF16String MultiColumnList::UI_GetDisplayText() const
{
    UTF16String text;
    for (std::size_t column = 0; mSelectedRow && column < GetColumnCount(); ++column) {
        if (const UI_Node* view = GetCell(*mSelectedRow, column))
            text += (text.empty() ? u"" : u", ") + view->UI_GetDisplayText();
    }
    return text;
}

} // namespace yrn

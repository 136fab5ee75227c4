#pragma once

#include <zkoui/UI_Control.h>

#include <map>
#include <optional>

namespace zkoui::controls {
class UI_ScrollView;
}

namespace yrn {

class ListCell;
class ListHeader;

/// Rows under a header whose columns the user can resize. At most one row is selected, by mouse or keyboard.
///
/// The list holds no data, only the number of rows: its owner makes a row's cells when the row comes into view, and
/// they go when it leaves. So change the data first, then tell the list. All cells are made anew when a row comes or
/// goes, so a cell's handler may keep its row number, and it may call any operation of the list.
///
/// Tab stops at the list and at the controls of the selected row; F2 is passed to the first of those. A click on a
/// control selects its row before the control acts.
///
/// In a layout: <MultiColumnList headerHeight="20" rowHeight="19"/>.
class MultiColumnList : public zkoui::controls::UI_Control {
public:
    /// Makes a view for each column, from the left.
    using RowVisibilityCallback = std::function<std::vector<zkoui::ui::UI_NodePtr>(std::size_t inRow)>;

    enum class Notify { kNo, kYes };

    static constexpr float kDefaultHeaderHeight = 20;
    static constexpr float kDefaultRowHeight = 19;
    static constexpr float kDefaultIndent = 5;

    explicit MultiColumnList(float inHeaderHeight = kDefaultHeaderHeight, float inRowHeight = kDefaultRowHeight);
    ~MultiColumnList() override;

    /// The columns always fill the list, in the proportion of their widths. Title and cells start at the indent.
    void AddColumn(const zkoui::UTF16String& inTitle, float inWidth, float inIndent = kDefaultIndent);
    std::size_t GetColumnCount() const;
    float GetColumnWidth(std::size_t inColumn) const;
    void SetColumnTitle(std::size_t inColumn, const zkoui::UTF16String& inTitle);

    void SetRowVisibilityCallback(RowVisibilityCallback inCallback) { mMakeCells = std::move(inCallback); }
    /// Hears of the user's choices, also of a click on the row that is selected already.
    void SetSelectionCallback(std::function<void()> inCallback) { mOnSelection = std::move(inCallback); }

    /// Replaces all rows: nothing is selected, and the first row is in view.
    void SetRowCount(std::size_t inCount);
    std::size_t GetRowCount() const { return mRowCount; }
    /// The selection stays with its row, and goes with it. Neither operation notifies.
    void InsertRow(std::size_t inRow);
    void RemoveRow(std::size_t inRow);
    /// For when the rows are the same but what they show is not.
    void RebuildCells();

    std::optional<std::size_t> GetSelectedRow() const { return mSelectedRow; }
    /// Scrolls the row into view. One past the end is ignored.
    void SelectRow(std::size_t inRow, Notify inNotify);
    void DeselectAllRows(Notify inNotify);
    void ScrollToRow(std::size_t inRow);

    /// In the list's coordinates; as wide as the rows are beside the scroll bar.
    zkoui::RectF GetRowRect(std::size_t inRow) const;
    /// The row that shows at a point of the list.
    std::optional<std::size_t> FindRow(const zkoui::PointF& inPoint) const;
    /// The view that the owner made; null while the row is out of view.
    UI_Node* GetCell(std::size_t inRow, std::size_t inColumn) const;
    zkoui::controls::UI_ScrollView& GetScrollView() const { return *mScrollView; }

    void UI_Draw(zkoui::drawing::DrawContext& ioContext) override;
    bool UI_DoMouseEvent(UI_Node* inTarget, const zkoui::ui::MouseEvent& inEvent) override;
    bool UI_DoKeyboardEvent(UI_Node* inTarget, const zkoui::ui::KeyboardEvent& inEvent) override;
    void UI_SizeChanged(const zkoui::RectF& inBounds) override;
    void UI_NodeChanged(zkoui::ui::NodeChange inChange) override;
    /// The texts of the selected row.
    zkoui::UTF16String UI_GetDisplayText() const override;

private:
    using Cells = std::vector<boost::intrusive_ptr<ListCell>>;

    zkoui::RectF GetViewportRect() const;
    bool IsRowInView(std::size_t inRow) const;
    std::optional<std::size_t> GetRowForKey(const zkoui::ui::KeyboardEvent& inEvent) const;
    bool PassKeyToSelectedRow(const zkoui::ui::KeyboardEvent& inEvent);
    void Select(std::optional<std::size_t> inRow, Notify inNotify);

    void TakeFocusFromRows(const std::function<bool(std::size_t)>& inIsAffected);
    void DropCells(const std::function<bool(std::size_t)>& inIsAffected);
    void DropAllCells();
    void RowsChanged();
    void UpdateCells();
    Cells MakeCells(std::size_t inRow);
    void PlaceCells();

    const float mHeaderHeight;
    const float mRowHeight;
    boost::intrusive_ptr<zkoui::controls::UI_ScrollView> mScrollView;
    boost::intrusive_ptr<ListHeader> mHeader;
    RowVisibilityCallback mMakeCells;
    std::function<void()> mOnSelection;
    std::map<std::size_t, Cells> mCellsByRow;
    std::size_t mRowCount = 0;
    std::optional<std::size_t> mSelectedRow;
};

} // namespace yrn

/*
 * Drives a MultiColumnList in a test window with simulated keys, clicks, wheel turns and drags,
 * and compares what it shows and reports with what is expected. The fixture fills the list with
 * 10,000 rows and collects the selections it reports in mChoices. Cells come from a callback that
 * builds them row by row, and a test can reach only the cells of rows that are in view. Tests
 * therefore scroll first and fetch a cell afterwards.
 */
#include "ListRows.h"

#include <zkoui/OS_ResourceManager.h>
#include <zkoui/UI_StaticText.h>
#include <zkoui/UI_TextButton.h>
#include <zkoui/UI_TextEdit.h>

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace zkoui;
using namespace zkoui::controls;
using testing::ElementsAre;
using zkocore::utility::MakeCounted;
using Notify = yrn::MultiColumnList::Notify;

/// Room for three rows, each a number and a text field; a button follows the list.
class List : public testing::Test {
protected:
    static constexpr float kRowHeight = 20;

    List()
    {
        // Two units go to the edges, which leaves 400 by 80 inside: a header of 20 and three rows
        // of 20. The shares 1 and 3 make the columns 100 and 300 wide.
        mList->UI_SetLocalRectF({0, 0, 402, 4 * kRowHeight + 2});
        mList->AddColumn(u"Number", 1);
        mList->AddColumn(u"Text", 3);
        mList->SetSelectionCallback([this] { mChoices.push_back(mList->GetSelectedRow()); });
        mList->SetRowVisibilityCallback([this](std::size_t inRow) {
            const auto field = MakeCounted<UI_TextEdit>();
            // The handler reads mOnEdit when the field changes, not when the cell is made, so a
            // test can set its own function after the list has built its cells.
            field->NotifyWhenChanged([this, inRow](const auto&) { mOnEdit(inRow); });
            return std::vector<ui::UI_NodePtr>{MakeCounted<UI_StaticText>(zkocore::utility::NumberToString(inRow)),
                                               field};
        });
        mList->SetRowCount(10'000);
        mButton->UI_SetLocalRectF({0, 200, 90, 22});
    }

    UI_Node& Cell(std::size_t inRow, std::size_t inColumn) const { return *mList->GetCell(inRow, inColumn); }

    // Members are initialized in the order of their declaration, and the list and the button are
    // added to the window that the driver opens, so this order has to stay.
    UIDriver mDriver;
    ui::UI_SubView& mContent = mDriver.OpenWindow();
    boost::intrusive_ptr<yrn::MultiColumnList> mList = mContent.AddChild<yrn::MultiColumnList>(kRowHeight, kRowHeight);
    ui::UI_NodePtr mButton = mContent.AddChild<UI_TextButton>(u"Next");
    std::vector<std::optional<std::size_t>> mChoices;
    std::function<void(std::size_t)> mOnEdit = [](std::size_t) {};
};

TEST_F(List, KeysMoveTheSelectionAndOnlyRowsInViewHaveCells)
{
    mDriver.PressKey(ui::kKey_Tab);
    // Seven keys give only five reports: Up on row 0 and Down on row 9999 leave the selection
    // where it is and must not report it again.
    const std::pair<ui::KeyCode, std::vector<std::string>> steps[] = {
        {ui::kKey_Down, {"*0|", "1|", "2|"}},          {ui::kKey_Up, {"*0|", "1|", "2|"}},
        {ui::kKey_PageDown, {"1|", "2|", "*3|"}},      {ui::kKey_End, {"9997|", "9998|", "*9999|"}},
        {ui::kKey_Down, {"9997|", "9998|", "*9999|"}}, {ui::kKey_PageUp, {"*9996|", "9997|", "9998|"}},
        {ui::kKey_Home, {"*0|", "1|", "2|"}},
    };
    for (const auto& [key, rows] : steps) {
        mDriver.PressKey(key);
        EXPECT_EQ(RowsOf(*mList), rows);
        EXPECT_EQ(UIDriver::FindAll<UI_TextEdit>(*mList, true).size(), 3U);
    }
    EXPECT_THAT(mChoices, ElementsAre(0, 3, 9999, 9996, 0));
}

TEST_F(List, ClicksSelectWhatShowsAndTheSelectionStaysWithItsRow)
{
    mList->ScrollToRow(9999);
    // Scrolled to its end, the list shows rows 9997 to 9999. The wheel brings row 9996 into view,
    // so that it has a cell to click.
    mDriver.Wheel(*mList, 1);
    mDriver.Click(Cell(9996, 0));
    EXPECT_TRUE(IsNear(mDriver.GetPixel(Cell(9996, 0), {60, 10}), ui::GetColor(ui::kColor_Selection)));
    // A click on the header selects nothing and adds no entry to mChoices.
    mDriver.Click(UIDriver::FindByText(*mList, u"Number"));

    // The selection follows its row: a row inserted at 9996 pushes it to 9997, removing row 0
    // brings it back to 9996, and removing the row after it changes nothing. Removing the selected
    // row itself clears the selection, without a report.
    mList->InsertRow(9996);
    EXPECT_EQ(mList->GetSelectedRow(), 9997U);
    mList->RemoveRow(0);
    mList->RemoveRow(9997);
    EXPECT_EQ(mList->GetSelectedRow(), 9996U);
    mList->RemoveRow(9996);
    EXPECT_FALSE(mList->GetSelectedRow());

    mList->SetRowCount(2);
    mDriver.Click(Cell(1, 0));
    // With two rows, row 2 is the blank space below the last one. A click there clears the
    // selection and reports an empty value.
    mDriver.ClickAt(*mList, mList->GetRowRect(2).Center());
    EXPECT_THAT(mChoices, ElementsAre(9996, 1, std::nullopt));
}

TEST_F(List, AClickOnAControlSelectsItsRowAndTabStopsOnlyInThatRow)
{
    mDriver.Click(Cell(1, 1));
    mDriver.Type(u"typed");
    EXPECT_THAT(RowsOf(*mList), ElementsAre("0|", "*1|typed", "2|"));
    EXPECT_THAT(mChoices, ElementsAre(1));
    EXPECT_EQ(mList->UI_GetDisplayText(), u"1, typed");

    // The focus starts in the field of row 1. Tab leaves the list for the button, wraps round to
    // the list and enters row 1 again, without stopping at the fields of rows 0 and 2.
    for (UI_Node* stop : std::initializer_list<UI_Node*>{mButton.get(), mList.get(), &Cell(1, 1)}) {
        mDriver.PressKey(ui::kKey_Tab);
        EXPECT_EQ(UIDriver::GetFocus(*mList), stop);
    }
}

TEST_F(List, AnEditThatIsScrolledAwayEndsAndMayReplaceTheRows)
{
    std::vector<std::size_t> edited;
    // This runs while the list is still scrolling, because the edit ends when its row leaves the
    // view. The list has to cope with losing its rows at that moment. The new rows show neither
    // the typed text nor a selection.
    mOnEdit = [&](std::size_t inRow) {
        edited.push_back(inRow);
        mList->SetRowCount(2);
    };
    mList->SelectRow(0, Notify::kNo);
    mDriver.Click(Cell(0, 1));
    mDriver.Type(u"x");
    mDriver.Wheel(Cell(2, 0), -2);
    EXPECT_THAT(edited, ElementsAre(0));
    EXPECT_THAT(RowsOf(*mList), ElementsAre("0|", "1|"));
    EXPECT_EQ(UIDriver::FindAll<UI_TextEdit>(*mList, true).size(), 2U);
}

TEST_F(List, ColumnsAreDraggedWithinLimitsAndKeepTheirShares)
{
    const auto widths = [&] { return std::pair(mList->GetColumnWidth(0), mList->GetColumnWidth(1)); };
    // Computed anew at each call, since the edge moves with each drag. The height of 10 lies in
    // the middle of the header.
    const auto edge = [&] { return PointF(mList->GetColumnWidth(0), 10); };
    const float cellWidth = Cell(0, 1).UI_GetBoundsF().width;

    mDriver.MoveTo(*mList, edge());
    EXPECT_EQ(utility::OS_ResourceManager::GetShownCursor(), utility::kCursor_ResizeHorizontal);
    mDriver.Drag(*mList, edge(), {200, 10});
    EXPECT_EQ(widths(), std::pair(200.0f, 200.0f));
    EXPECT_EQ(Cell(0, 1).UI_GetBoundsF().width, cellWidth - 100);

    mDriver.Press(*mList, edge());
    // The pointer goes far beyond the list, but the second column keeps 30 of the 400 units.
    // Escape then restores the widths from before the press, 200 each.
    mDriver.MoveTo(*mList, PointF(550, 10));
    EXPECT_EQ(widths(), std::pair(370.0f, 30.0f));
    mDriver.PressKey(ui::kKey_Escape);
    mDriver.Release();

    // The new inside width of 500 is divided in the dragged proportion, 250 each. Below the header
    // 78 units remain, so a fourth row shows in part and gets cells too.
    mList->UI_SetLocalRectF({0, 0, 502, 5 * kRowHeight});
    EXPECT_EQ(widths(), std::pair(250.0f, 250.0f));
    EXPECT_EQ(RowsOf(*mList).size(), 4U);
}

} // namespace
} // namespace test

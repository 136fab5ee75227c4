/*
 * Drives the dialog for a preset's audiences through simulated clicks and keys, and compares what
 * the list shows with what the model holds. Each test hands a script to Edit, which opens the
 * dialog from the panel menu, runs the script inside it and closes it with OK. Add does the same
 * for the nested picker of system audiences. Expected menus, dialogs and message boxes must be
 * announced before the click that brings them up. In the row texts a leading star marks the
 * selected row.
 */
#include "DialogFixture.h"
#include "ListRows.h"
#include "Messages.h"
#include "ModelFixture.h"
#include "Targets.h"

#include <zkoui/UI_Checkbox.h>
#include <zkoui/UI_TabWell.h>
#include <zkoui/UI_TextEdit.h>

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace zkoui;
using namespace zkoui::dialogs::messagebox;
using testing::ElementsAre;
using testing::IsEmpty;
using yrn::MultiColumnList;

// The helpers reach the dialog through mEditor, so they may be used only inside a script that Edit
// runs.
class Audiences : public DialogFixture {
protected:
    /// Plays the script in the audience dialog, opened from the panel menu, and closes that with OK.
    void Edit(const UTF16String& inPreset, const Script& inScript)
    {
        Start(u"Windows Media");
        RunAdvanced([&] {
            PickPreset(inPreset);
            mDriver.ExpectMenu(u"Add/Remove Audiences...");
            mDriver.ExpectDialog([&](ui::OS_Dialog& ioDialog) {
                EXPECT_EQ(ioDialog.GetTitle(), u"Select Audiences");
                // Must be set before the script starts, as Button, List and the rename helpers all
                // look inside this dialog.
                mEditor = &ioDialog;
                inScript();
                // A script may have closed the dialog itself, by its close box or by OK, and then
                // there is no button left to click.
                if (ioDialog.IsOnScreen())
                    mDriver.Click(Button("OK"));
            });
            mDriver.Click(UIDriver::FindByID(*UIDriver::FindAll<controls::UI_TabWell>(Window()).back(),
                                             controls::UI_TabWell::kPanelMenuButtonID));
            // Read after the dialog has closed, while the settings window is still open.
            mPresetAfterwards = PresetPopup().UI_GetDisplayText();
        });
    }

    void Add(const std::function<void(ui::OS_Dialog&, MultiColumnList&)>& inScript)
    {
        // Announced before the click, because the picker runs its script while that click is being
        // handled.
        mDriver.ExpectDialog([&](ui::OS_Dialog& ioPicker) {
            EXPECT_EQ(ioPicker.GetTitle(), u"System Audiences");
            inScript(ioPicker, UIDriver::Find<MultiColumnList>(ioPicker));
        });
        mDriver.Click(Button("Add"));
    }

    /// A click on the box of a system audience, not on its name.
    void ClickBox(const MultiColumnList& inPicked, std::size_t inRow)
    {
        UI_Node& box = *inPicked.GetCell(inRow, 0);
        // Six units from the left edge and halfway down the cell hit the box; a plain click on the
        // cell lands on the name.
        mDriver.ClickAt(box, {6, box.UI_GetBoundsF().height / 2});
    }

    UI_Node& Button(const std::string& inID) const { return UIDriver::FindByID(*mEditor, inID); }
    MultiColumnList& List() const { return UIDriver::Find<MultiColumnList>(*mEditor); }
    // The text field exists only while a name is being edited.
    bool IsRenaming() const { return !UIDriver::FindAll<controls::UI_TextEdit>(*mEditor).empty(); }
    void DoubleClick(std::size_t inRow, std::size_t inColumn)
    {
        mDriver.DoubleClickAt(*List().GetCell(inRow, inColumn), {9, 9});
    }

    void Rename(std::size_t inRow, const UTF16String& inName)
    {
        DoubleClick(inRow, 0);
        // One Backspace has to empty the field, which works because the whole name is selected
        // when editing starts. The empty name in the refusal test depends on this.
        mDriver.PressKey(ui::kKey_Backspace);
        mDriver.Type(inName);
        mDriver.PressKey(ui::kKey_Enter);
    }

    // Read from the model's parameters rather than from the list, so that a test can tell a
    // changed display from a changed setting.
    std::vector<UTF16String> NamesInModel() const
    {
        std::vector<UTF16String> names;
        for (const STQ::ParamRef& target : Model().GetParamRoot()->GetParams())
            names.push_back(target->GetDisplayName());
        return names;
    }

    ui::OS_Dialog* mEditor = nullptr;
    UTF16String mPresetAfterwards;
};

constexpr char16_t kOne[] = u"Download 720p";
constexpr char16_t kTwo[] = u"Streaming, Slow Lines";

TEST_F(Audiences, CheckedSystemAudiencesAreAddedAllOrNone)
{
    Edit(kTwo, [&] {
        EXPECT_THAT(RowsOf(List()), ElementsAre("*Mobile|212 Kbps", "Modem|48 Kbps"));
        mDriver.Click(*List().GetCell(1, 1));
        Add([&](ui::OS_Dialog& ioPicker, MultiColumnList& ioList) {
            ClickBox(ioList, 0);
            // The checked audience is dropped with Cancel, and the row that was selected before
            // stays selected.
            mDriver.Click(UIDriver::FindByID(ioPicker, "Cancel"));
        });
        EXPECT_THAT(RowsOf(List()), ElementsAre("Mobile|212 Kbps", "*Modem|48 Kbps"));

        Add([&](ui::OS_Dialog& ioPicker, MultiColumnList& ioList) {
            ClickBox(ioList, 0);
            // Together with the first box this checks four audiences. Two exist already, so OK
            // would make six.
            for (int row = 1; row < 4; ++row) {
                mDriver.PressKey(ui::kKey_Down);
                mDriver.PressKey(ui::kKey_Space);
            }
            const SeenMessageBox& box = mDriver.ExpectMessageBox();
            mDriver.Click(UIDriver::FindByID(ioPicker, "OK"));
            EXPECT_EQ(box.text, u"You cannot select more than 5 Audiences.");
            // The refusal adds none of the four, not even the three that would have fitted, and
            // leaves the picker open.
            EXPECT_EQ(NamesInModel().size(), 2U);

            // Unchecking one leaves three, and 2 + 3 is exactly the limit of 5.
            ClickBox(ioList, 2);
            mDriver.PressKey(ui::kKey_Enter);
        });
        EXPECT_EQ(RowsOf(List()).size(), 5U);
        EXPECT_EQ(List().GetSelectedRow(), 0U);

        // With the list full, Duplicate meets the same limit.
        const SeenMessageBox& box = mDriver.ExpectMessageBox();
        mDriver.Click(Button("Duplicate"));
        EXPECT_EQ(box.text, u"You cannot select more than 5 Audiences.");
    });
    EXPECT_THAT(NamesInModel(),
                ElementsAre(u"Mobile", u"Modem", u"Copy of Modem", u"Copy of Mobile", u"Copy of Broadband"));
    // The edit turned the chosen preset into the custom one.
    EXPECT_EQ(mPresetAfterwards, u"Custom");
}

TEST_F(Audiences, ASystemAudienceIsCheckedByItsBoxOrSpaceAndSelectedByItsName)
{
    Edit(kTwo, [&] {
        Add([&](ui::OS_Dialog&, MultiColumnList& ioList) {
            const auto checked = [&] {
                std::vector<UTF16String> names;
                for (std::size_t row = 0; row < ioList.GetRowCount(); ++row) {
                    const auto* box = ui::CheckedCast<controls::UI_Checkbox>(ioList.GetCell(row, 0));
                    if (box->GetValue())
                        names.push_back(box->GetText());
                }
                return names;
            };
            // The second click matters because a row that is already selected might treat a click
            // on its name as a toggle.
            for (int click = 0; click < 2; ++click) {
                SCOPED_TRACE(click == 0 ? "a row not yet selected" : "the selected row");
                mDriver.Click(*ioList.GetCell(1, 0));
                EXPECT_EQ(ioList.GetSelectedRow(), 1U);
                EXPECT_THAT(checked(), IsEmpty());
            }
            ClickBox(ioList, 3);
            EXPECT_EQ(ioList.GetSelectedRow(), 3U);
            // Clicking the name of a checked row must not uncheck it either.
            mDriver.Click(*ioList.GetCell(3, 0));
            EXPECT_THAT(checked(), ElementsAre(u"Broadband"));

            mDriver.Click(*ioList.GetCell(0, 0));
            mDriver.PressKey(ui::kKey_Space);
            // The names come in row order, although Broadband was checked first.
            EXPECT_THAT(checked(), ElementsAre(u"Modem", u"Broadband"));
            mDriver.PressKey(ui::kKey_Enter);
        });
    });
    EXPECT_THAT(NamesInModel(), ElementsAre(u"Mobile", u"Modem", u"Copy of Modem", u"Copy of Broadband"));
}

TEST_F(Audiences, AreDuplicatedAndRemovedDownToOne)
{
    Edit(kTwo, [&] {
        // The answer is registered before the click that raises the question.
        const auto remove = [&](int inAnswer) {
            mDriver.ExpectMessageBox(inAnswer);
            mDriver.Click(Button("Remove"));
        };
        mDriver.Click(Button("Duplicate"));
        remove(kButton_No);
        // The copy goes to the end and becomes the selected row; answering No removes nothing.
        EXPECT_THAT(RowsOf(List()), ElementsAre("Mobile|212 Kbps", "Modem|48 Kbps", "*Copy of Mobile|212 Kbps"));

        mDriver.Click(*List().GetCell(0, 0));
        remove(kButton_Yes);
        // The selection moves to the row that took the place of the removed one.
        EXPECT_THAT(RowsOf(List()), ElementsAre("*Modem|48 Kbps", "Copy of Mobile|212 Kbps"));

        mDriver.Click(*List().GetCell(1, 0));
        remove(kButton_Yes);
        // Removing the last row leaves no selection, so both buttons are off until a row is
        // clicked.
        EXPECT_TRUE(Button("Remove").UI_IsDisabled() && Button("Duplicate").UI_IsDisabled());

        mDriver.Click(*List().GetCell(0, 0));
        // Two boxes follow one click: the question, answered with Yes, and then the refusal to
        // remove the only audience.
        mDriver.ExpectMessageBox(kButton_Yes);
        const SeenMessageBox& box = mDriver.ExpectMessageBox();
        mDriver.Click(Button("Remove"));
        EXPECT_EQ(box.text, u"You must have at least one Audiences selected.");
        EXPECT_THAT(RowsOf(List()), ElementsAre("*Modem|48 Kbps"));
    });
    EXPECT_THAT(NamesInModel(), ElementsAre(u"Modem"));
}

TEST_F(Audiences, AListThatCannotBeReadToTheEndStillOffersItsFirstRow)
{
    Edit(kTwo, [&] {
        // The exporter loses the second entry of its root as soon as the picked audience is in.
        const MessageTap loseSecond(Model().GetStationID(), [&](const ZUP::Message& inMessage) {
            // Index 1 is the second entry. Losing it at this message makes the list's next reading
            // break off after the first row.
            if (inMessage.Is<VNT::TargetSettingsChanged>())
                mHost->lostTarget = 1;
        });
        Add([&](ui::OS_Dialog&, MultiColumnList& ioList) {
            ClickBox(ioList, 0);
            mDriver.PressKey(ui::kKey_Enter);
        });
        // The host is whole again before the checks, which look at the list as it was filled
        // during the loss.
        mHost->lostTarget.reset();
        EXPECT_THAT(RowsOf(List()), ElementsAre("*Mobile|212 Kbps"));
        EXPECT_FALSE(Button("Remove").UI_IsDisabled());
        EXPECT_FALSE(Button("Duplicate").UI_IsDisabled());
    });
}

TEST_F(Audiences, ARefusedNameIsExplainedOnceAndChangesNothing)
{
    // 255 characters is the longest name accepted; the loop below tries 256.
    const UTF16String longest(255, u'n');
    Edit(kTwo, [&] {
        const std::pair<UTF16String, UTF16String> refused[] = {
            {u"Modem", u"A target with the same name exists. Please choose a different name."},
            {u"", u"Please enter a valid name."},
            {longest + u"n", u"The given Audiences name is too long."},
        };
        for (const auto& [name, message] : refused) {
            const SeenMessageBox& box = mDriver.ExpectMessageBox();
            Rename(0, name);
            EXPECT_EQ(box.text, message);
            // After each refusal the old name is back in the row, and the row is still selected.
            EXPECT_EQ(RowsOf(List()).at(0), "*Mobile|212 Kbps");
        }
        // An audience may be given its own name again: it does not count as a duplicate of itself,
        // so no box is expected.
        Rename(0, u"Mobile");
        Rename(1, longest);

        const SeenMessageBox& box = mDriver.ExpectMessageBox();
        // The copy's name would be the 255 characters plus "Copy of ", which is over the limit.
        mDriver.Click(Button("Duplicate"));
        EXPECT_EQ(box.text, u"Duplicate failed because the current Audiences name is too long.");
    });
    EXPECT_THAT(NamesInModel(), ElementsAre(u"Mobile", longest));
}

TEST_F(Audiences, ARenameEndsAsTheUserLeavesIt)
{
    // The flag says whether the typed name is kept. Escape, the wheel and the close box drop it;
    // leaving the field by Tab, by a click elsewhere or by OK keeps it.
    const std::tuple<const char*, Script, bool> endings[] = {
        {"Escape", [&] { mDriver.PressKey(ui::kKey_Escape); }, false},
        {"wheel", [&] { mDriver.Wheel(List(), -1); }, false},
        {"close box", [&] { mDriver.CloseWindow(*mEditor); }, false},
        {"Tab", [&] { mDriver.PressKey(ui::kKey_Tab); }, true},
        {"list", [&] { mDriver.Click(List()); }, true},
        {"background",
         [&] {
             // A point on the dialog itself, outside its controls.
             mDriver.ClickAt(*mEditor, {400, 305});
         },
         true},
        {"OK", [&] { mDriver.Click(Button("OK")); }, true},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(std::get<0>(ending));
        Edit(kOne, [&] {
            // A double click in the second column selects the row but does not start a rename; F2
            // then does.
            DoubleClick(0, 1);
            EXPECT_FALSE(IsRenaming());
            mDriver.PressKey(ui::kKey_F2);
            mDriver.Type(u"Café 東京");
            std::get<1>(ending)();
            EXPECT_FALSE(IsRenaming());
            // Whichever way the rename ended, the list must show the name that the model holds.
            EXPECT_EQ(List().GetCell(0, 0)->UI_GetDisplayText(), NamesInModel().at(0));
            EXPECT_FALSE(List().GetCell(0, 0)->UI_IsDisabled());
        });
        EXPECT_THAT(NamesInModel(), ElementsAre(std::get<2>(ending) ? u"Café 東京" : u"Fast Broadband"));
    }
}

} // namespace
} // namespace test

/*
 * Runs the export dialog with a cue point store behind it and checks the editor for cue points
 * from the user's side: lists, buttons, preview time, files and layout. The fixture fills a store,
 * hands it to the host and then starts the dialog, and each test passes a script to RunAdvanced or
 * Run that works the open window. What the dialog reports through GetCuePoints after the window
 * closes is compared with mOriginal, the snapshot taken before any editing. Message and file
 * dialogs must have their answers queued before the click that opens them.
 */
#include "AdvancedSettingsPaneView.h"
#include "CuePointsView.h"
#include "DialogFixture.h"
#include "ListRows.h"
#include "PatternClip.h"
#include "Sandbox.h"
#include "TimecodeCtrl.h"
#include "VNTSplitterView.h"
#include "VNTTimeline.h"

#include <Kilnhouse/StandardCuePointStore.h>
#include <zkoui/UI_Button.h>

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace zkoui;
using namespace zkoui::dialogs::messagebox;
using Kilnhouse::CuePoint;
using Kilnhouse::CuePointType;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using yrn::MultiColumnList;

constexpr char kAdd[] = "AddCuePointBtn";
constexpr char kRemove[] = "RemoveCuePointBtn";
constexpr char kLoad[] = "OpenCuePointFile";
constexpr char kSave[] = "SaveCuePointFile";
constexpr char kAddPair[] = "AddCuePointParamBtn";
constexpr char kRemovePair[] = "RemoveCuePointParamBtn";

ZUP::Time Seconds(double inSeconds)
{
    return ZUP::Time::FromSeconds(inSeconds);
}

// A real store that can be switched to turn down changes. With refuses set, adding, removing and
// updating return an error without reaching the base class, so the stored points stay as they are.
struct Store : Kilnhouse::StandardCuePointStore {
    ZUP::Result AddCuePoint(CuePoint& ioPoint) override
    {
        return refuses ? Kilnhouse::kErrInvalidArgument : StandardCuePointStore::AddCuePoint(ioPoint);
    }
    ZUP::Result RemoveCuePoint(ZUP::Guid inIdentity) override
    {
        return refuses ? Kilnhouse::kErrNoSuchItem : StandardCuePointStore::RemoveCuePoint(inIdentity);
    }
    ZUP::Result UpdateCuePoint(ZUP::Guid inIdentity, const CuePoint& inPoint) override
    {
        return refuses ? Kilnhouse::kErrNoSuchItem : StandardCuePointStore::UpdateCuePoint(inIdentity, inPoint);
    }

    bool refuses = false;
};

/// The store starts with "Intro" at 2 s, which has one parameter, and "End" at 8 s.
class CuePointEditor : public DialogFixture {
protected:
    CuePointEditor()
    {
        // Each point is copied out of the list because AddCuePoint takes a modifiable reference.
        for (CuePoint point : {CuePoint{u"Intro", Seconds(2), CuePointType::Event, {{u"key", u"1"}}},
                               CuePoint{u"End", Seconds(8), CuePointType::Navigation}})
            mStore->AddCuePoint(point);
        // Read back from the store and not built by hand, so that the identities match in later
        // comparisons. This has to happen before Start lets a dialog work on the store.
        mOriginal = mStore->GetCuePoints();
        mHost->cuePointStore = mStore;
        Start(u"Glimmer Video");
    }

    MultiColumnList& Points() const { return ByID<MultiColumnList>("CuePointsList"); }
    MultiColumnList& Pairs() const { return ByID<MultiColumnList>("ParameterList"); }
    UTF16String PreviewTime() const { return The<VNTUI::TimecodeCtrl>().GetText(); }
    bool ShowsEditor() const { return !UIDriver::FindAll<VNTUI::CuePointsView>(Window()).empty(); }
    void MovePreview(const UTF16String& inTime) { mDriver.EnterText(The<VNTUI::TimecodeCtrl>(), inTime); }
    // Clicks the time cell, as column 0 holds the name and column 2 the type popup.
    void Select(std::size_t inRow) { mDriver.Click(*Points().GetCell(inRow, 1)); }
    void Click(const char* inButton) { mDriver.Click(ByID(inButton)); }

    const SeenMessageBox& ClickAndAnswer(const char* inButton, int inAnswer)
    {
        // The answer is queued before the click, since the box opens while the click is being
        // handled. The returned record can then be checked by the caller.
        const SeenMessageBox& box = mDriver.ExpectMessageBox(inAnswer);
        Click(inButton);
        return box;
    }

    std::vector<std::string> EnabledButtons() const
    {
        // The result keeps the order of this list, which the ElementsAre expectations rely on. The
        // load button is not in it, so those expectations say nothing about loading.
        std::vector<std::string> enabled{kAdd, kRemove, kSave, kAddPair, kRemovePair};
        std::erase_if(enabled, [this](const std::string& inID) { return ByID(inID).UI_IsDisabled(); });
        return enabled;
    }

    /// A file with a point named "P" at each of the times.
    static UTF16String WritePoints(std::initializer_list<double> inSeconds)
    {
        // A store of its own keeps the fixture's points out of the file. Each call overwrites the
        // same points.xml, so a file must be loaded before the next one is written.
        Store store;
        for (const double seconds : inSeconds) {
            CuePoint point{u"P", Seconds(seconds)};
            store.AddCuePoint(point);
        }
        store.WriteCuePointsToFile(SandboxPath("points.xml"));
        return SandboxPath("points.xml");
    }

    /// Adds, renames and retypes a point, edits its parameters and those of "Intro", and deletes "End".
    void EditEverything()
    {
        // 5 s lies between "Intro" at 2 s and "End" at 8 s, so the new point becomes row 1, and F2
        // then renames it without another click.
        MovePreview(u"5:00");
        Click(kAdd);
        mDriver.PressKey(ui::kKey_F2);
        mDriver.Type(u"章 二");
        mDriver.PressKey(ui::kKey_Enter);
        EXPECT_TRUE(Shows(u"Parameter Names for: \"章 二\""));
        mDriver.Pick(*ui::CheckedCast<controls::UI_Popup>(Points().GetCell(1, 2)), u"Navigation");
        for (int count = 0; count < 3; ++count)
            Click(kAddPair);
        // The three new pairs are Name_0 to Name_2. Row 1 is renamed and removed, first answering
        // No to show that this keeps it, after which Name_2 moves up into row 1 and gets the value
        // "last". The asterisk in the expected rows marks the selected one.
        mDriver.EnterText(*Pairs().GetCell(1, 0), u"gone");
        ClickAndAnswer(kRemovePair, kButton_No);
        ClickAndAnswer(kRemovePair, kButton_Yes);
        mDriver.EnterText(*Pairs().GetCell(1, 1), u"last");
        EXPECT_THAT(RowsOf(Pairs()), ElementsAre("Name_0|Value_0", "*Name_2|last"));

        Select(2);
        EXPECT_EQ(ClickAndAnswer(kRemove, kButton_No).defaultButton, kButton_No);
        ClickAndAnswer(kRemove, kButton_Yes);
        EXPECT_THAT(RowsOf(Points()), ElementsAre("Intro|00:00:02:00|Event", "章 二|00:00:05:00|Navigation"));
        // Deleting "End" leaves nothing selected, so the buttons that need a selected point are
        // off. Adding is possible because no point occupies the preview's time any more.
        EXPECT_THAT(EnabledButtons(), ElementsAre(kAdd, kSave));

        // This edit is still open when the window is closed.
        Select(0);
        // No Enter follows the typing. With OK the value must still arrive, and it replaces the
        // old text, so "1" becomes "2" and not "12".
        mDriver.Click(*Pairs().GetCell(0, 1));
        mDriver.Type(u"2");
    }

    ZUP::InterfaceRef<Store> mStore = ZUP::Make<Store>();
    std::vector<CuePoint> mOriginal;
};

TEST_F(CuePointEditor, OKHandsTheEditsToTheHostAndALaterCancelKeepsThem)
{
    // Nothing is reported before the dialog has been run.
    EXPECT_THAT(mDialog->GetCuePoints(), IsEmpty());
    RunAdvanced([&] {
        EditEverything();
        ClickOK();
    });
    const std::vector<CuePoint> points = mDialog->GetCuePoints();
    // "Intro" must keep its identity through the edit of its parameter. The identity of the added
    // point cannot be known in advance, so any value is accepted there.
    EXPECT_THAT(points,
                ElementsAre(FieldsAre(u"Intro", Seconds(2), CuePointType::Event, ElementsAre(FieldsAre(u"key", u"2")),
                                      mOriginal[0].identity),
                            FieldsAre(u"章 二", Seconds(5), CuePointType::Navigation,
                                      ElementsAre(FieldsAre(u"Name_0", u"Value_0"), FieldsAre(u"Name_2", u"last")),
                                      testing::_)));
    RunAdvanced([&] { ClickCancel(); });
    EXPECT_EQ(mDialog->GetCuePoints(), points);
}

TEST_F(CuePointEditor, CancelAndTheCloseBoxRestoreWhatWasThere)
{
    // The second round repeats the same edits with their exact row checks, so it also depends on
    // the first having restored both points.
    for (const Script& close : {Script([&] { ClickCancel(); }), Script([&] { mDriver.CloseWindow(Window()); })}) {
        // These references keep the two buttons alive after the window is gone, so that they can
        // still be clicked below.
        boost::intrusive_ptr<controls::UI_Button> addPair;
        boost::intrusive_ptr<controls::UI_Button> load;
        RunAdvanced([&] {
            EditEverything();
            addPair = &ByID<controls::UI_Button>(kAddPair);
            load = &ByID<controls::UI_Button>(kLoad);
            close();
        });
        // The closed window's editor lives on, but must be inert: no file dialog, no change.
        addPair->Click();
        load->Click();
        EXPECT_EQ(mDialog->GetCuePoints(), mOriginal);
    }
}

TEST_F(CuePointEditor, SelectingMovesThePreviewAndATakenTimeCannotBeAddedTo)
{
    RunAdvanced([&] {
        EXPECT_THAT(EnabledButtons(), ElementsAre(kAdd, kSave));
        EXPECT_TRUE(Shows(u"Parameter Names for: "));
        Select(0);
        EXPECT_EQ(PreviewTime(), u"00:00:02:00");
        EXPECT_THAT(RowsOf(Pairs()), ElementsAre("key|1"));
        // Adding is off because the preview now stands on the time of "Intro", and a pair cannot
        // be removed until one is selected.
        EXPECT_THAT(EnabledButtons(), ElementsAre(kRemove, kSave, kAddPair));
        mDriver.PressKey(ui::kKey_Down);
        EXPECT_EQ(PreviewTime(), u"00:00:08:00");
        EXPECT_THAT(RowsOf(Pairs()), IsEmpty());

        // What blocks adding is a point at the preview's time, not the selection: "End" is still
        // selected here, yet 2:00 belongs to "Intro". One frame later, at 2:01, the time is free.
        MovePreview(u"2:00");
        EXPECT_TRUE(ByID(kAdd).UI_IsDisabled());
        MovePreview(u"2:01");
        EXPECT_FALSE(ByID(kAdd).UI_IsDisabled());
        Select(1);
        EXPECT_EQ(PreviewTime(), u"00:00:08:00") << "a click on the selected point goes back there";
    });
}

TEST_F(CuePointEditor, APairCanBeDeletedOnlyWhileOneIsSelected)
{
    RunAdvanced([&] {
        const auto canDeletePair = [&] { return !ByID(kRemovePair).UI_IsDisabled(); };
        Select(0);
        Click(kAddPair);
        // The number in the default name follows the pairs already there: "Intro" has one, so the
        // first new pair is Name_1 and the next Name_2.
        EXPECT_THAT(RowsOf(Pairs()), ElementsAre("key|1", "Name_1|Value_1"));
        EXPECT_FALSE(canDeletePair());

        mDriver.Click(*Pairs().GetCell(1, 0));
        EXPECT_TRUE(canDeletePair());
        ClickAndAnswer(kRemovePair, kButton_No);
        EXPECT_TRUE(canDeletePair());
        Click(kAddPair);
        EXPECT_TRUE(canDeletePair()) << "the new pair leaves the selection where it was";
        ClickAndAnswer(kRemovePair, kButton_Yes);
        // Name_1 was the selected pair and is gone. The selection does not pass to the pair that
        // moves up into its row.
        EXPECT_THAT(RowsOf(Pairs()), ElementsAre("key|1", "Name_2|Value_2"));
        EXPECT_FALSE(canDeletePair());

        mDriver.Click(*Pairs().GetCell(0, 0));
        EXPECT_TRUE(canDeletePair());
        Select(1);
        EXPECT_FALSE(canDeletePair()) << "the pairs of another point are shown, none of them selected";
    });
}

TEST_F(CuePointEditor, NewPointsGetThePreviewsTimeAndCellsItsDisplay)
{
    const auto clip = ZUP::Make<host::PatternClip>(host::ClipInfo{
        .name = u"Counted", .width = 64, .height = 36, .rate = ZUP::kFrameRate_Video30, .duration = Seconds(10)});
    mDialog->AddSource(clip, clip, ZUP::kTimeDisplay_Frames);
    mDialog->SetStillSequenceStart(0, 30);
    RunAdvanced([&] {
        // Adds a point at whatever time the preview shows. The text is read first because adding
        // selects the new point and selecting moves the preview, which must end up where it was.
        // The row is taken from the selection, as the list is sorted by time.
        const auto expectAddAtPreview = [&] {
            const UTF16String shown = PreviewTime();
            Click(kAdd);
            EXPECT_EQ(Points().GetCell(Points().GetSelectedRow().value(), 1)->UI_GetDisplayText(), shown);
            EXPECT_EQ(PreviewTime(), shown);
        };
        // After SetStillSequenceStart(0, 30) the preview does not open at zero. At 25 frames a
        // second, 1:05 is 25 + 5 = 30 frames.
        EXPECT_EQ(PreviewTime(), u"00:00:01:05");
        expectAddAtPreview();

        MovePreview(u"3:00");
        auto& timeline = The<VNTUI::VNTTimeline>();
        const PointF handle = timeline.GetOutHandleRect().Center();
        // Dragging the out handle is another way to move the preview, and a point added afterwards
        // must take the time then shown.
        mDriver.Drag(timeline, handle, handle - PointF(100, 0));
        expectAddAtPreview();

        mDriver.Pick(UIDriver::FindByText<controls::UI_Popup>(Window(), u"Test Pattern"), u"Counted");
        // The source "Counted" displays frames, so existing cells change too. Row 1 is "Intro",
        // behind the point added at 1:05, and 2 s at 30 frames a second is 60.
        EXPECT_EQ(Points().GetCell(1, 1)->UI_GetDisplayText(), u"60");
        expectAddAtPreview();
    });
}

TEST_F(CuePointEditor, ALoadReplacesThePointsAndCancelBringsThemBack)
{
    RunAdvanced([&] {
        // A load that warns opens two dialogs, so the file is queued first and the answer to the
        // box second, before the click.
        const auto loadWithWarning = [&](const UTF16String& inPath) {
            mDriver.ExpectFileDialog(inPath);
            return ClickAndAnswer(kLoad, kButton_OK).text;
        };
        Select(1);
        EXPECT_EQ(loadWithWarning(WriteSandboxFile("bad.xml", "<CuePoints")),
                  u"The xml cue point file could not be loaded because it is invalid.");
        // A file that cannot be parsed leaves both points in place.
        EXPECT_EQ(Points().GetRowCount(), 2U);

        Select(1);
        // Of the points at 8 s and 11 s only the first is kept. The selection of "End" just before
        // has put the preview at 8 s, so the loaded point occupies that time and adding is off.
        EXPECT_TRUE(loadWithWarning(WritePoints({8, 11})).starts_with(u"Some loaded cue points were discarded"));
        EXPECT_THAT(RowsOf(Points()), ElementsAre("P|00:00:08:00|Event"));
        EXPECT_THAT(EnabledButtons(), ElementsAre(kSave));
        EXPECT_TRUE(Shows(u"Parameter Names for: "));

        mDriver.ExpectFileDialog(WritePoints({}));
        Click(kLoad);
        // A file without points loads with no warning. An empty list has nothing to save, while
        // every time is free for adding.
        EXPECT_THAT(EnabledButtons(), ElementsAre(kAdd));
    });
    // The script ended without OK, so even the complete replacement by a load is taken back.
    EXPECT_EQ(mDialog->GetCuePoints(), mOriginal);
}

TEST_F(CuePointEditor, ASaveWritesAFileOrSaysThatItCouldNot)
{
    RunAdvanced([&] {
        const SeenFileDialog& seen = mDriver.ExpectFileDialog(SandboxPath("cut.v2"));
        Click(kSave);
        EXPECT_THAT(seen.filters, ElementsAre(u"Cue Point Files (*.xml)"));
        // As ".v2" is not the file type's extension, ".xml" is added to the name and not put in
        // its place.
        EXPECT_THAT(FileContent(SandboxPath("cut.v2.xml")), testing::HasSubstr("Intro"));

        // Files cannot be created in the proc file system of Linux, so this save fails whatever
        // rights the test runs with.
        mDriver.ExpectFileDialog(u"/proc/self/points.xml");
        const SeenMessageBox& box = ClickAndAnswer(kSave, kButton_OK);
        EXPECT_EQ(box.caption, u"Warning");
        EXPECT_EQ(box.text, u"The cue point file could not be saved.");
    });
}

TEST_F(CuePointEditor, WhatTheStoreRefusesIsNeitherShownNorUndone)
{
    // Set only now, after the constructor has added its two points through the same store.
    mStore->refuses = true;
    RunAdvanced([&] {
        Select(0);
        // Moves the preview off the time of "Intro", as the add button would otherwise be disabled
        // and the first attempt would test nothing.
        MovePreview(u"1:00");
        // The attempts share one window, so each must leave "Intro" selected for the next. The
        // last one moves to "End" to finish its open edit and therefore has to select row 0 again.
        const Script attempts[] = {
            [&] { Click(kAdd); },
            [&] { ClickAndAnswer(kRemove, kButton_Yes); },
            [&] { mDriver.EnterText(*Points().GetCell(0, 0), u"x"); },
            [&] { mDriver.Pick(*ui::CheckedCast<controls::UI_Popup>(Points().GetCell(0, 2)), u"Navigation"); },
            [&] { Click(kAddPair); },
            [&] {
                mDriver.Click(*Pairs().GetCell(0, 1));
                ClickAndAnswer(kRemovePair, kButton_Yes);
            },
            [&] {
                mDriver.Click(*Pairs().GetCell(0, 1));
                mDriver.Type(u"x");
                mDriver.Click(*Points().GetCell(1, 0));
                Select(0);
            },
        };
        for (const Script& attempt : attempts) {
            attempt();
            EXPECT_THAT(RowsOf(Points()), ElementsAre("*Intro|00:00:02:00|Event", "End|00:00:08:00|Navigation"));
            // There is no asterisk here, so no pair may stay selected after an attempt. That is
            // why the attempts that need one click it themselves.
            EXPECT_THAT(RowsOf(Pairs()), ElementsAre("key|1"));
            // A refused change must not leave an undo step behind, since undoing it would alter
            // something that never happened.
            EXPECT_EQ(Model().GetUndoer()->size(), 0U);
        }
    });
}

TEST_F(CuePointEditor, ExistsOnlyWithAStoreAndTheHostsConsent)
{
    RunAdvanced([&] { EXPECT_FALSE(ShowsEditor()); }, VNT::kModeSettingsOnly);
    EXPECT_THAT(mDialog->GetCuePoints(), IsEmpty());

    mDialog->SetDialogElementsVisible(VNT::kElementCuePoints, false);
    RunAdvanced([&] { EXPECT_FALSE(ShowsEditor()); });
    EXPECT_THAT(mDialog->GetCuePoints(), IsEmpty());

    mHost->cuePointStore.emplace();
    // A new start is needed after the host's store has been replaced. Nothing makes the cue point
    // element visible again before the editor is expected below, so that setting must not outlive
    // this call.
    Start(u"Glimmer Video");
    RunAdvanced([&] { EXPECT_FALSE(ShowsEditor()); });
    EXPECT_THAT(mDialog->GetCuePoints(), IsEmpty());

    RunAdvanced([&] {
        PickFormat(u"AVI");
        // The store is supplied while another format is active. Picking the first format again
        // must bring up the editor in the window that is already open.
        mHost->cuePointStore = mStore;
        PickFormat(u"Glimmer Video");
        EXPECT_TRUE(ShowsEditor()) << "a later exporter brings a store";
    });
    EXPECT_EQ(mDialog->GetCuePoints(), mOriginal);
}

TEST_F(CuePointEditor, SharesThePreviewSideWithoutBeingClipped)
{
    Run([&] {
        auto& pane = The<VNTUI::AdvancedSettingsPaneView>();
        auto& splitter = The<VNTUI::VNTSplitterView>();
        UI_Node& side = *splitter.GetTopLeftView();
        // Converts a node's bounds to the coordinates of the left side, so that rectangles from
        // different depths of the tree can be compared.
        const auto inSide = [&](const UI_Node& inNode) {
            RectF rect = inNode.UI_GetBoundsF();
            inNode.UI_GetSelfToSpecificParentMatrix(&side).TransformRect(rect);
            return rect;
        };
        const auto expectEditorHeight = [&](float inHeight) {
            EXPECT_EQ(ShowsEditor(), inHeight > 0);
            // The pane must fill the side down to the editor. With a side 600 high, an editor of
            // 205 leaves it 395.
            EXPECT_EQ(inSide(pane), RectF(0, 0, inSide(side).width, inSide(side).height - inHeight));
            for (const char* id : {kAdd, kSave, kRemovePair, "CuePointsList", "ParameterList"}) {
                // The lookup also runs for height 0, so the controls must be found even while the
                // editor is hidden.
                const RectF rect = inSide(ByID(id));
                EXPECT_TRUE(inHeight == 0 || rect.top >= inSide(pane).Bottom()) << id;
                // Walks from the control up to the splitter. If the control is cut by any
                // container on the way, the intersection is smaller than its own rectangle.
                for (UI_Node* outer = &ByID(id); inHeight > 0 && outer != &splitter; outer = outer->UI_GetContainer())
                    EXPECT_EQ(rect.Intersection(inSide(*outer)), rect) << id;
            }
        };

        expectEditorHeight(0);
        Model().SetAdvancedMode(true);
        expectEditorHeight(205);
        PickFormat(u"H.264");
        expectEditorHeight(0);
        // The window shrinks to its minimum while the editor is hidden, so the editor then has to
        // appear at full height in the tightest space.
        mDriver.ResizeWindow(side, Window().GetMinimumSize().x, Window().GetMinimumSize().y);
        PickFormat(u"Glimmer Video");
        expectEditorHeight(205);

        // The first click on the bar puts the two lists side by side and cuts the height to 105,
        // which must survive a resize. The second click stacks them again at 205.
        mDriver.ClickAt(splitter, splitter.GetBarRect().Center());
        expectEditorHeight(105);
        EXPECT_GT(inSide(Pairs()).left, inSide(Points()).Right());
        mDriver.ResizeWindow(side, 1200, 750);
        expectEditorHeight(105);
        mDriver.ClickAt(splitter, splitter.GetBarRect().Center());
        expectEditorHeight(205);
        EXPECT_GT(inSide(Pairs()).top, inSide(Points()).Bottom());
    });
}

} // namespace
} // namespace test

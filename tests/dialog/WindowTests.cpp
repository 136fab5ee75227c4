/*
 * Drives the settings dialog through whole showings with a simulated user, and checks its answers,
 * place on screen, undo behaviour and messages. RunSettings shows the window, carries out the
 * given script while it is open, and returns the answer it closed with. Expected message boxes and
 * nested dialogs are registered before the action that brings them up, because they may open and
 * close within it. Preferences, the model and mUndone carry state from one run to the next within
 * a test.
 */
#include "Fixture.h"

#include "Command.h"
#include "Messages.h"
#include "SuperSettingsView.h"
#include "VNTDialog.h"

#include <Kilnhouse/Results.h>

#include <thread>

namespace test {
namespace {

using namespace VNT;
using namespace zkoui;
using KXR::SDKErrors::PostEvent;
using testing::ElementsAre;

class MainWindow : public SettingsSideFixture {
protected:
    Result LastResult() const
    {
        std::uint32_t length = 0;
        return mDialog->GetErrorMessage(0, nullptr, length);
    }

    /// Records a deed that notes its number in mUndone when it is undone.
    void DoDeed(int inNumber)
    {
        struct Noting : Command {
            Noting(std::vector<int>& ioUndone, int inNumber) : undone(ioUndone), number(inNumber) {}
            Result Do() override { return kSuccess; }
            bool CanUndo() const override { return true; }
            Result Undo() override
            {
                undone.push_back(number);
                return kSuccess;
            }
            // Refers to the fixture's mUndone, so a command must not be undone after the fixture
            // is gone.
            std::vector<int>& undone;
            int number;
        };
        RunCommand(zkocore::utility::MakeCounted<Noting>(mUndone, inNumber), Model().GetUndoer());
    }

    // Numbers in the order of undoing, so deeds 2, 3, 4 undone from the last give 4, 3, 2.
    std::vector<int> mUndone;
};

TEST_F(MainWindow, OnlyOKAndEnterConfirm)
{
    const struct {
        Script close;
        std::int32_t answer;
    } cases[] = {
        {[&] { ClickOK(); }, kDialogConfirmed},
        {[&] { ClickCancel(); }, kDialogCancelled},
        {[&] { mDriver.PressKey(ui::kKey_Enter); }, kDialogConfirmed},
        {[&] { mDriver.PressKey(ui::kKey_Escape); }, kDialogCancelled},
        {[&] { mDriver.CloseWindow(Window()); }, kDialogCancelled},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunSettings([&] {
                      c.close();
                      // The window must already be gone here, inside the script, which shows that
                      // the action closed it and not the end of the run.
                      EXPECT_FALSE(IsOpen());
                  }),
                  c.answer);
    }
}

TEST_F(MainWindow, KeepsItsTitleUntilTheHostGivesAnother)
{
    EXPECT_EQ(mDialog->GetDialog(), nullptr);
    RunSettings([&] {
        EXPECT_EQ(Window().GetTitle(), u"Export Settings");
        EXPECT_EQ(mDialog->GetDialog(), &Window());
    });

    // Registered first because ShowDialog does not return until the window closes. The title given
    // here must carry over to the run after it.
    mDriver.ExpectDialog([](ui::OS_Dialog& ioWindow) { ioWindow.Close(ui::kResponse_Cancel); });
    mDialog->ShowDialog(0, u"Export Movie", kModeSettingsOnly);
    RunSettings([&] { EXPECT_EQ(Window().GetTitle(), u"Export Movie"); });
}

TEST_F(MainWindow, DoesNotOpenWithoutASourceOrAnExporter)
{
    mDialog = MakeDialog();
    EXPECT_EQ(mDialog->ShowDialog(0, nullptr, kModeDefault), kDialogFailed);
    EXPECT_EQ(LastResult(), kErrExporterCreateFailed);

    mHost->createsExporters = false;
    AddSource();
    EXPECT_EQ(mDialog->ShowDialog(0, nullptr, kModeDefault), kDialogFailed);
    EXPECT_EQ(LastResult(), kErrExporterCreateFailed);
}

TEST_F(MainWindow, RefusesASecondRunFromInsideTheFirst)
{
    EXPECT_EQ(RunSettings([&] {
                  // The inner call must fail at once and leave the outer run's mode alone,
                  // although it asks for kModeDefault. The OK that follows still answers the outer
                  // run.
                  EXPECT_EQ(mDialog->ShowDialog(0, u"Other", kModeDefault), kDialogFailed);
                  EXPECT_EQ(Model().GetDialogMode(), kModeSettingsOnly);
                  ClickOK();
              }),
              kDialogConfirmed);
}

TEST_F(MainWindow, OpensAtItsDefaultSizeAndThenWhereItWasLeft)
{
    Run([&] { EXPECT_EQ(Window().UI_GetBoundsF().Size(), PointF(892, 622)); });

    Model().GetUIPreferences().ClearPreferences();
    ScreenRect left;
    RunSettings([&] {
        EXPECT_EQ(Window().UI_GetBoundsF().Size(), PointF(432, 622));
        EXPECT_EQ(Window().GetMinimumSize(), PointF(432, 622));
        Window().UI_SetGlobalStructureRect({40, 30, 432, 622});
        mDriver.ResizeWindow(Window(), 500, 650);
        left = Window().UI_GetGlobalStructureRect();
    });

    const Script expectSamePlace = [&] {
        EXPECT_EQ(Window().UI_GetGlobalStructureRect(), left);
        // The button keeps to the corner: in a window of 500 by 650, 395 + 90 and 613 + 22 both
        // leave 15 to the edge.
        EXPECT_EQ(UIDriver::FindByText(Window(), u"Cancel").UI_GetLocalRectF(), RectF(395, 613, 90, 22));
    };
    RunSettings(expectSamePlace);
    Start();
    RunSettings(expectSamePlace);

    // A stored place far out and just 10 by 10 in size: the size must come back as the default,
    // and the origin must lie on the first screen.
    Model().GetUIPreferences().SetSettingsWindowPos(90000, 90000, 90010, 90010);
    RunSettings([&] {
        EXPECT_EQ(Window().UI_GetBoundsF().Size(), PointF(432, 622));
        EXPECT_TRUE(ui::GetScreenRects().front().Contains(Window().UI_GetGlobalStructureRect().Origin()));
    });
}

TEST_F(MainWindow, TheNextStartHasTheSameFormatAndPreset)
{
    RunSettings([&] {
        PickFormat(u"PNG Image");
        PickPreset(u"Sequence 1080p 25");
        ClickOK();
    });
    Start();
    RunSettings([&] {
        EXPECT_EQ(FormatPopup().UI_GetDisplayText(), u"PNG Image");
        EXPECT_EQ(ShownPreset(), "Sequence 1080p 25");
    });
}

TEST_F(MainWindow, OKStaysOpenWhileTheHostOrTheExporterObjects)
{
    RunSettings([&] {
        Click("Audio");
        mCallbacks->onOK = [] { return false; };
        ClickOK();
        EXPECT_TRUE(IsOpen());

        // Without the written return type the lambda would return void, as it has no return
        // statement. The exception's own text does not appear in the message.
        mCallbacks->onOK = []() -> bool { throw std::runtime_error("host"); };
        EXPECT_EQ(ClickForMessage(UIDriver::FindByText(Window(), u"OK")), "Preset Error: Unknown Error");
        EXPECT_TRUE(IsOpen());

        mCallbacks->onOK = [] { return true; };
        mHost->settingsAreValid = false;
        ClickOK();
        EXPECT_TRUE(IsOpen());
    });
}

TEST_F(MainWindow, OKOffersToSaveCustomSettingsAndStaysOpenWhenThatFails)
{
    EXPECT_EQ(RunSettings([&] {
                  Click("Audio");
                  mHost->saveResult = Kilnhouse::kErrWriteFailed;
                  ExpectNameDialog(u"Silent");
                  EXPECT_EQ(ClickForMessage(UIDriver::FindByText(Window(), u"OK")),
                            "Preset Error: The preset could not be saved.");
                  EXPECT_TRUE(IsOpen());

                  // An empty name confirms without saving, even though the host is still set to
                  // fail a save, and the settings stay custom.
                  ExpectNameDialog(u"");
                  ClickOK();
              }),
              kDialogConfirmed);
    EXPECT_TRUE(Model().GetCurrentPreset().IsCustom());

    EXPECT_EQ(RunSettings([&] { ClickOK(); }, kModeNoSavePrompt), kDialogConfirmed);

    mHost->saveResult = kSuccess;
    EXPECT_EQ(RunSettings([&] {
                  ExpectNameDialog(u"Silent");
                  ClickOK();
              }),
              kDialogConfirmed);
    EXPECT_TRUE(mDialog->PresetNameExists(u"Silent", false));
}

TEST_F(MainWindow, CancelUndoesTheDeedsOfThisRunAndLeavesTheSettings)
{
    // Deed 1 belongs to a confirmed run, so the later Cancel must not reach it.
    RunSettings([&] {
        DoDeed(1);
        ClickOK();
    });
    RunSettings([&] {
        for (const int number : {2, 3, 4})
            DoDeed(number);
        Click("Audio");
        ClickCancel();
    });
    EXPECT_THAT(mUndone, ElementsAre(4, 3, 2));
    // Switched off by the click and still off: Cancel undoes the recorded commands but does not
    // turn audio back on.
    EXPECT_FALSE(Model().IsExportAudio());
}

TEST_F(MainWindow, ShowsHostEventsThatHaveATitleAndAMessage)
{
    using namespace dialogs::messagebox;
    RunSettings([&] {
        // The first pair spells out its type because the element type of the list is deduced from
        // it. Kind 2 gets the error icon, as kind 0 does.
        for (const auto& [kind, icon] : {std::pair{0, kIcon_Error}, {1, kIcon_Information}, {2, kIcon_Error}}) {
            const SeenMessageBox& box = mDriver.ExpectMessageBox();
            PostEvent({kind, u"Codec", u"Not licensed"});
            EXPECT_EQ(Describe(box), "Codec: Not licensed");
            EXPECT_EQ(box.icon, icon);
        }
        PostEvent({0, u"", u"No title"});
        PostEvent({0, u"No message", u""});
    });
}

TEST_F(MainWindow, ShowsAnEventOfAnotherThreadOnTheUIThreadAndOnlyWhileItRuns)
{
    const auto postFromWorker = [](const char16_t* inMessage) {
        std::thread([=] { PostEvent({0, u"Upload", inMessage}); }).join();
    };

    postFromWorker(u"before");
    RunSettings([&] {
        const SeenMessageBox& box = mDriver.ExpectMessageBox();
        postFromWorker(u"during");
        // Posted but not shown yet: the UI thread has to process the event, in Settle, before the
        // box appears.
        EXPECT_EQ(box.text, u"");
        mDriver.Settle();
        EXPECT_EQ(box.text, u"during");
    });
    postFromWorker(u"after");
    PostEvent({0, u"Upload", u"after, on the UI thread"});
    mDriver.Settle();
    // Another run must not bring up the events posted while no window was running.
    RunSettings();
}

TEST_F(MainWindow, AClosedWindowLeavesTheModelToTheHost)
{
    RunAdvanced([&] {
        PickPreset(u"Handset 360p");
        ClickOK();
    });
    ASSERT_NE(mDialog->GetDialog(), nullptr);
    EXPECT_TRUE(UIDriver::FindAll<VNTUI::SuperSettingsView>(*mDialog->GetDialog(), true).empty());

    // A view that still listened would switch this off: the preset's multiplexer does not allow it.
    mDialog->SelectPreset(kPresetSystem, Model().GetSystemPresets().front().GetPresetRef());
    // Set directly on the model; the broadcast then gives any view still listening the chance to
    // change it back.
    Model().SetOpenInHandsetry(true);
    Model().Broadcast(RefreshPropertyVault());
    mDriver.Settle();
    EXPECT_TRUE(Model().IsOpenInHandsetry());
    EXPECT_EQ(Model().GetCurrentPreset().GetName(), u"HD 720p 25");
}

TEST_F(MainWindow, AnotherDialogObjectDoesNotDisturbIt)
{
    RunSettings();
    // Keeps the first object alive while Start fills the emptied mDialog with another.
    const DialogRef idle = std::exchange(mDialog, nullptr);
    Start(u"AVI");

    RunSettings([&] {
        // The same again inside the run, so a third object opens its window while the second one's
        // is open.
        const DialogRef running = std::exchange(mDialog, nullptr);
        Start(u"PNG Image");
        RunSettings([&] { EXPECT_EQ(VNTDialog::GetCurrentTranscoder().get(), &Model()); });
        // Lets go of the third object. The running one must be current again, and its button
        // further down must still have its picture.
        mDialog = running;
        EXPECT_EQ(VNTDialog::GetCurrentTranscoder().get(), &Model());

        // The idle object's model is the first to hear of the event.
        const SeenMessageBox& box = mDriver.ExpectMessageBox();
        std::thread([] { PostEvent({0, u"Codec", u"Gone"}); }).join();
        mDriver.Settle();
        EXPECT_EQ(box.text, u"Gone");
        EXPECT_TRUE(ByID<controls::UI_PictureButton>("Delete").GetPicture());
    });
}

TEST_F(MainWindow, ShowsTheHostsMessageBeforeDuringAndAfterARun)
{
    // One script for all three situations, since the box must not depend on an open window.
    const Script showMessage = [&] {
        const SeenMessageBox& box = mDriver.ExpectMessageBox();
        EXPECT_EQ(mDialog->ShowMessage(u"Disk", u"Nearly full", 0), kSuccess);
        EXPECT_EQ(Describe(box), "Disk: Nearly full");
    };
    showMessage();
    RunSettings(showMessage);
    showMessage();
}

} // namespace
} // namespace test

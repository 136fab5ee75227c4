/*
 * Drives the preset controls of the settings window through a whole life of presets: editing into
 * Custom, saving, overwriting, deleting, resetting, exporting and importing. A test queues the
 * answers to dialogs and message boxes first, in the order in which they will open, then clicks,
 * then compares the pop-up, the model and the files. Failures are produced by setting results on
 * mHost, which stay in force until they are set back. The last tests run the name dialog by
 * itself, without the settings window around it.
 */
#include "Fixture.h"

#include "HostFormats.h"
#include "VNTPresetNameDialog.h"

#include <Kilnhouse/FileBasedPresetHandler.h>
#include <Kilnhouse/ParamWriter.h>
#include <Kilnhouse/Results.h>
#include <zkocore/File.h>

#include <filesystem>

namespace test {
namespace {

using namespace VNT;
using namespace zkoui;
using namespace zkoui::dialogs::messagebox;
using Kilnhouse::FileBasedPresetHandler;
using testing::ElementsAre;
using testing::StartsWith;

constexpr char kWriteFailed[] = "Preset Error: The preset could not be saved.";
constexpr char kApplyFailed[] = "Preset Error: The preset could not be applied.";

class Presets : public SettingsSideFixture {
protected:
    // Saving needs Custom settings, so the Audio box is clicked first to make an edit. Each call
    // therefore also flips the audio setting: three calls in a row from a preset with audio save
    // it off, on and off.
    void SaveAs(const UTF16String& inName)
    {
        Click("Audio");
        ExpectNameDialog(inName);
        Click("Save");
    }

    /// The pop-up's items up to the first system preset, with "-" for a separator.
    std::string OwnItems() const
    {
        // Ends at the first system preset of H.264, so the result is meaningful for that format
        // only. Every entry is followed by a space: Custom, a separator, one user preset and a
        // separator give "Custom - Mine - ".
        std::string items;
        for (const UTF16String& item : PresetPopup().GetItems()) {
            if (item == u"HD 720p 25")
                break;
            items += (item.empty() ? "-" : Narrow(item)) + ' ';
        }
        return items;
    }

    /// Writes a system preset of the current format to a file.
    UTF16String WritePresetFile(const UTF16String& inName, std::string_view inFileName)
    {
        // Goes straight to the file handler, without the window, so a test can prepare its file
        // before RunSettings.
        const UTF16String path = SandboxPath(inFileName);
        EXPECT_EQ(
            FileBasedPresetHandler::WritePresetToFile(Model().FindPreset(kPresetSystem, inName).GetPresetRef(), path),
            kSuccess);
        return path;
    }
};

TEST_F(Presets, TheCustomEntryBringsBackTheLatestEdits)
{
    RunSettings([&] {
        EXPECT_EQ(OwnItems(), "");
        Click("Audio");
        EXPECT_EQ(OwnItems(), "Custom - ");
        // Audio has to be back on before Video goes off, because the window refuses to switch off
        // the last medium. The second and third edits must not add another Custom entry.
        Click("Audio");
        Click("Video");
        EXPECT_EQ(OwnItems(), "Custom - ");

        PickPreset(u"Handset 360p");
        EXPECT_TRUE(Box("Video").GetValue());
        EXPECT_EQ(Comments().GetText(), u"For phones and slow connections.");
        // Handset 360p has put its own settings into the boxes by now, so the audio and video
        // values below can only come from the edits that were kept.
        PickPreset(u"Custom");
        EXPECT_EQ(ShownPreset(), "Custom");
        EXPECT_TRUE(Box("Audio").GetValue());
        EXPECT_FALSE(Box("Video").GetValue());
    });
}

TEST_F(Presets, AnUnlistedPresetShowsAsCustomUntilTheUserLeavesIt)
{
    // A clone is renamed, which leaves the listed system preset with its own name.
    const Kilnhouse::PresetRef nameless = Model().GetSystemPresets().back().GetPresetRef()->Clone();
    nameless->SetName(u"From the project");
    mDialog->SelectPreset(kPresetNone, nameless);
    RunSettings([&] {
        Click("Save Marker");
        EXPECT_EQ(OwnItems(), "Custom - ");
        EXPECT_EQ(PresetPopup().GetValue(), 0);
        PickPreset(u"Handset 360p");
        // Nothing was edited here, so the Custom entry goes away with the preset it stood for.
        // After a real edit it would stay, as in the test above.
        EXPECT_EQ(OwnItems(), "");
    });
}

TEST_F(Presets, ThePopupReturnsWhenTheExporterDoesNotTakeAPreset)
{
    RunSettings([&] {
        // The refusal arrives after the pop-up has already changed. ShownPreset then checks both
        // the pop-up and the model, so a pop-up left on the refused preset would fail.
        mHost->applyResult = Kilnhouse::kErrWrongFormat;
        const SeenMessageBox& rejected = mDriver.ExpectMessageBox();
        PickPreset(u"Handset 360p");
        EXPECT_EQ(Describe(rejected), kApplyFailed);
        EXPECT_EQ(ShownPreset(), "HD 720p 25");

        // applyResult is still set to the error, but the exception comes first and leads to the
        // other message.
        mHost->throwsOnApply = true;
        const SeenMessageBox& thrown = mDriver.ExpectMessageBox();
        PickPreset(u"Handset 360p");
        EXPECT_EQ(Describe(thrown), "Preset Error: Unknown Error");
        EXPECT_EQ(ShownPreset(), "HD 720p 25");
    });
}

TEST_F(Presets, OnlyCustomSettingsAreSaved)
{
    RunSettings([&] {
        EXPECT_EQ(ClickForMessage(ByID("Save")),
                  "Preset Error: The selected preset is a system preset. It cannot be overwritten.");

        SaveAs(u"");
        EXPECT_EQ(ShownPreset(), "Custom");
        mHost->saveResult = Kilnhouse::kErrWriteFailed;
        // The settings are still Custom from the attempt before, so no further edit is needed and
        // SaveAs is not used.
        ExpectNameDialog(u"Mine");
        EXPECT_EQ(ClickForMessage(ByID("Save")), kWriteFailed);
        EXPECT_EQ(ShownPreset(), "Custom");

        // A user preset is told from the system preset of the same name.
        mHost->saveResult = kSuccess;
        SaveAs(u"Handset 360p");
        EXPECT_EQ(OwnItems(), "Custom - Handset 360p - ");
        // Separators count as items: Custom is 0, the separator 1 and the user preset 2. The
        // system preset of the same name stands further down, so the value tells the two apart
        // where the text cannot.
        EXPECT_EQ(PresetPopup().GetValue(), 2);
        EXPECT_EQ(ClickForMessage(ByID("Save")), "Preset Error: You cannot save to the current preset.");
        // Save was clicked five times and five names are listed. The abandoned and the failed
        // attempt leave Custom, while the successful one already gives the new user preset, which
        // the refused click after it repeats.
        EXPECT_THAT(mCallbacks->presetsOfferedForImport,
                    ElementsAre(u"HD 720p 25", u"Custom", u"Custom", u"Handset 360p", u"Handset 360p"));
    });
}

TEST_F(Presets, OverwritingNeedsAYesAndGivingUpIsNoFailure)
{
    RunSettings([&] {
        SaveAs(u"Mine");
        // Switches the audio back on, so that the new settings differ from the ones saved first
        // and the last check can tell which were kept.
        Click("Audio");
        ExpectNameDialog(u"Mine");
        const SeenMessageBox& question = mDriver.ExpectMessageBox(kButton_No);
        // After a No the name is asked for again, so a second name dialog has to be queued behind
        // the question.
        ExpectNameDialog(u"");
        Click("Save");
        EXPECT_EQ(Describe(question),
                  "Save Preset: A preset with that name already exists. Do you wish to overwrite it?");
        EXPECT_EQ(question.defaultButton, kButton_No);
        EXPECT_EQ(ShownPreset(), "Custom");

        ExpectNameDialog(u"Mine");
        mDriver.ExpectMessageBox(kButton_Yes);
        Click("Save");
        EXPECT_EQ(ShownPreset(), "Mine");
        // The first save had the audio off, so a true value shows that the Yes really replaced the
        // stored settings instead of only selecting the old preset.
        EXPECT_TRUE(Model().GetUserPresets().at(0).GetPresetRef()->GetSettings().exportAudio);
    });
}

TEST_F(Presets, DeleteAsksFirstAndResetNeedsBothModifiers)
{
    RunSettings([&] {
        const std::string cannot = "Preset Error: The selected preset is a system preset. It cannot be deleted.";
        EXPECT_EQ(ClickForMessage(ByID("Delete")), cannot);
        for (const char16_t* name : {u"A", u"B", u"C"})
            SaveAs(name);
        // Custom cannot be deleted either, and gets the same message as a system preset.
        PickPreset(u"Custom");
        EXPECT_EQ(ClickForMessage(ByID("Delete")), cannot);

        PickPreset(u"A");
        const SeenMessageBox& question = mDriver.ExpectMessageBox(kButton_Cancel);
        // Control alone, and Alt alone further down, still lead to the question about one preset.
        // Only both together ask about the whole list.
        Click("Delete", ui::kModifier_Control);
        EXPECT_EQ(Describe(question), "Delete Preset: Delete the preset \"A\"? This cannot be undone.");
        // The host may supply its own wording, in which %1 stands for the preset's name.
        mCallbacks->messageText = u"Drop %1?";
        EXPECT_EQ(ClickForMessage(ByID("Delete"), ui::kModifier_Alt), "Delete Preset: Drop A?");
        // This time the question was answered with the driver's default, and A is gone. The next
        // user preset takes its place in the pop-up.
        EXPECT_EQ(ShownPreset(), "B");

        const SeenMessageBox& reset = mDriver.ExpectMessageBox(kButton_No);
        Click("Delete", ui::kModifier_Alt | ui::kModifier_Control);
        EXPECT_THAT(Describe(reset), StartsWith("Reset Presets: Reset the preset list?"));
        EXPECT_EQ(OwnItems(), "Custom - B C - ");
        mDriver.ExpectMessageBox(kButton_Yes);
        Click("Delete", ui::kModifier_Alt | ui::kModifier_Control);
        // The reset removes the saved presets but not the latest edits, so the Custom entry
        // outlives it while the first system preset becomes current.
        EXPECT_EQ(OwnItems(), "Custom - ");
        EXPECT_EQ(ShownPreset(), "HD 720p 25");
    });
}

TEST_F(Presets, WhenTheOnlyPresetIsDeletedOKAsksToNameTheSettingsThatAreLeft)
{
    // Leaves out every system preset by name, so that after the next Start nothing remains to fall
    // back on once the user's only preset is deleted.
    for (const Preset& preset : Model().GetSystemPresets())
        mCallbacks->leftOut.insert(preset.GetName());
    Start(u"H.264");
    RunSettings([&] {
        Click("Audio");
        ExpectNameDialog(u"Mine");
        Click("Save");
    });
    // The folder is asked for while the dialog still exists. Only then is the dialog released and
    // its folder changed, so that the next Start has to read the presets afresh.
    const UTF16String folder = host::UserPresetFolders().GetUserPresetFolder(Model().GetExporterModule());
    mDialog = nullptr;
    for (const UTF16String& path : zkocore::file::ListFiles(folder, u"xml"))
        std::filesystem::remove(Narrow(path));

    Start(u"H.264");
    EXPECT_EQ(RunSettings([&] {
                  EXPECT_EQ(ShownPreset(), "Mine");
                  mDriver.ExpectMessageBox(kButton_OK);
                  Click("Delete");
                  EXPECT_EQ(ShownPreset(), "Custom");
                  // The audio was off in the deleted preset. Its settings stay in the window as
                  // Custom, although the preset itself is gone.
                  EXPECT_FALSE(Box("Audio").GetValue());

                  // Nothing offers the name of the preset that went.
                  const SeenFileDialog& exporting = mDriver.ExpectFileDialog(u"");
                  Click("Save", ui::kModifier_Alt);
                  EXPECT_EQ(exporting.fileName, u"Video Preset File.epr");
                  // OK asks for a name because the settings belong to no preset. Escape declines
                  // to give one, yet the window still closes and returns 0.
                  mDriver.ExpectDialog([&](ui::OS_Dialog& ioDialog) {
                      EXPECT_EQ(UIDriver::Find<controls::UI_TextEdit>(ioDialog).GetText(),
                                u"Copy of Video Preset File");
                      mDriver.PressKey(ui::kKey_Escape);
                  });
                  ClickOK();
              }),
              0);
}

TEST_F(Presets, AFailedDeletionOrResetNamesThePresetAndTheReasonAndChangesNothing)
{
    RunSettings([&] {
        SaveAs(u"A");
        SaveAs(u"B");
        // Both rows open two boxes, the question and then the failure. The loop queues the
        // question's answer first and ClickForMessage queues the second box. The reason is given
        // without a full stop, which the message adds.
        const struct {
            UTF16String picked;
            std::uint32_t modifiers;
            int answer;
            std::string message;
        } cases[] = {
            {u"A", 0, kButton_OK, "Preset Error: The preset \"A\" could not be deleted: Operation not permitted."},
            {u"Custom", ui::kModifier_Alt | ui::kModifier_Control, kButton_Yes,
             "Preset Error: The preset \"B\" could not be deleted: Operation not permitted."},
        };
        mHost->deleteResult = Kilnhouse::kErrWriteFailed;
        mHost->deleteReason = u"Operation not permitted";
        for (const auto& test : cases) {
            PickPreset(test.picked);
            mDriver.ExpectMessageBox(test.answer);
            EXPECT_EQ(ClickForMessage(ByID("Delete"), test.modifiers), test.message);
            EXPECT_EQ(ShownPreset(), Narrow(test.picked));
            EXPECT_EQ(OwnItems(), "Custom - A B - ");
        }
    });
}

TEST_F(Presets, AnExportedFileIsImportedFromTheSameFolder)
{
    ASSERT_TRUE(zkocore::file::CreateFolders(SandboxPath("shared")));
    const UTF16String path = SandboxPath("shared/Silent.epr");
    RunSettings([&] {
        Click("Audio");
        mDriver.EnterText(Comments(), u"No sound");
        // The chosen path has no extension. The file is written as Silent.epr, which is the path
        // that the import below reads.
        const SeenFileDialog& exporting = mDriver.ExpectFileDialog(SandboxPath("shared/Silent"));
        Click("Save", ui::kModifier_Alt);
        EXPECT_EQ(exporting.title, u"Export Preset");
        // The window shows Custom after the edits, but the proposal comes from the preset that was
        // edited.
        EXPECT_EQ(exporting.fileName, u"HD 720p 25.epr");

        PickPreset(u"Handset 360p");
        const SeenFileDialog& importing = mDriver.ExpectFileDialog(path);
        // Enter accepts the name as proposed, which the file's name supplies: Silent.
        mDriver.ExpectDialog([&](ui::OS_Dialog&) { mDriver.PressKey(ui::kKey_Enter); });
        Click("Open");
        EXPECT_EQ(importing.directory, SandboxPath("shared"));
        EXPECT_EQ(ShownPreset(), "Silent");
        EXPECT_EQ(Comments().GetText(), u"No sound");
        EXPECT_FALSE(Box("Audio").GetValue());

        // No file can be made here, whoever runs the test.
        mDriver.ExpectFileDialog(u"/proc/preset.epr");
        EXPECT_EQ(ClickForMessage(ByID("Save"), ui::kModifier_Alt), kWriteFailed);
    });
}

// An edit turns the preset into Custom but keeps the description it started with. The test follows
// that text through the box, the model, an exported file and a user preset read again after a new
// Start.
TEST_F(Presets, EditedSettingsShowSaveExportAndHandOverTheCommentsOfTheirPreset)
{
    const UTF16String comments = u"An interlaced transport stream.";
    RunSettings([&] {
        PickPreset(u"Broadcast 1080i 25");
        Click("Audio");
        EXPECT_EQ(ShownPreset(), "Custom");
        EXPECT_EQ(Comments().GetText(), comments);
        EXPECT_EQ(Model().GetCurrentPreset().GetPresetRef()->GetDescription(), comments);

        ExpectNameDialog(u"Mine");
        Click("Save");
        mDriver.ExpectFileDialog(SandboxPath("Mine"));
        Click("Save", ui::kModifier_Alt);
        EXPECT_THAT(FileContent(SandboxPath("Mine.epr")),
                    testing::HasSubstr(R"(description="An interlaced transport stream.")"));
    });
    Start(u"H.264");
    EXPECT_EQ(Model().FindPreset(kPresetUser, u"Mine").GetPresetRef()->GetDescription(), comments);
}

TEST_F(Presets, ANameWithADotStillGetsTheExtensionAndOverwritesNothingUnasked)
{
    RunSettings([&] {
        // The end of this name looks like an extension of its own, but .epr must still be added,
        // giving HD 29.97.epr.
        mDriver.ExpectFileDialog(SandboxPath("HD 29.97"));
        Click("Save", ui::kModifier_Alt);
        const std::string written = FileContent(SandboxPath("HD 29.97.epr"));
        EXPECT_THAT(written, testing::HasSubstr("HD 29.97"));

        // Changes the settings, so that an overwritten file would differ from the content kept in
        // written.
        Click("Audio");
        mDriver.ExpectFileDialog(SandboxPath("HD 29.97"));
        // The typed path lacks the extension, so only the completed path shows that the file
        // exists. The chooser then opens a second time with the full name.
        const SeenFileDialog& again = mDriver.ExpectFileDialog(u"");
        Click("Save", ui::kModifier_Alt);
        EXPECT_EQ(again.fileName, u"HD 29.97.epr");
        EXPECT_EQ(FileContent(SandboxPath("HD 29.97.epr")), written);
    });
}

TEST_F(Presets, TheImportDialogListsTheFormatsOwnLegacyType)
{
    RunSettings([&] {
        PickFormat(u"Glimmer Video");
        const SeenFileDialog& seen = mDriver.ExpectFileDialog(u"");
        Click("Open");
        EXPECT_THAT(seen.filters, ElementsAre(u"Video Preset File(*.epr)", u"Corvane Vantor Tessel Preset(*.vpr)",
                                              u"Glimmer Video Encoder Tessel Profile(*.gvp)"));
    });
}

TEST_F(Presets, AFailedImportSaysWhatWentWrong)
{
    const UTF16String handset = WritePresetFile(u"Handset 360p", "handset.epr");
    // Queues the name dialog only when a name is given, because a file that cannot be read or does
    // not suit the format is refused before any name is asked for.
    const auto import = [&](const UTF16String& inPath, const UTF16String& inName = {}) {
        mDriver.ExpectFileDialog(inPath);
        if (!inName.empty())
            ExpectNameDialog(inName);
        return ClickForMessage(ByID("Open"));
    };

    RunSettings([&] {
        EXPECT_THAT(import(WriteSandboxFile("junk.epr", "junk")),
                    StartsWith("Preset Error: Selected Preset could not be imported."));

        mHost->saveResult = Kilnhouse::kErrWriteFailed;
        EXPECT_EQ(import(handset, u"Phone"), kWriteFailed);
        mHost->saveResult = kSuccess;
        mHost->applyResult = Kilnhouse::kErrWrongFormat;
        EXPECT_EQ(import(handset, u"Phone"), kApplyFailed);
        mHost->applyResult = kSuccess;

        // The host's refusal is for the host to explain.
        mCallbacks->allowsImport = false;
        // No message box is queued, since the window has to stay silent here. The unchanged preset
        // is the only sign that the import was dropped.
        mDriver.ExpectFileDialog(handset);
        Click("Open");
        EXPECT_EQ(ShownPreset(), "HD 720p 25");

        PickFormat(u"AVI");
        // The file holds an H.264 preset, so it is refused while AVI is current.
        EXPECT_EQ(import(handset), "Preset Error: The selected file does not appear to be a valid preset.");
    });
}

TEST_F(Presets, TheNameDialogsOptionsDecideWhatIsSaved)
{
    const auto blurOf = [](const STQ::ParamListRef& inParams) { return inParams->FindParam(u"Blur"); };
    RunSettings([&] {
        for (const std::string box : {"ChkSaveFilters", "ChkSaveOthers"}) {
            // Enabled anew in each round, because saving without the filters leaves Blur disabled
            // in the preset that becomes current.
            blurOf(Model().GetEncoder()->GetFilterGroup()).Query<STQ::ParamWriter>()->SetDisabled(false);
            Click("Audio");
            const UTF16String name = zkocore::utility::AsciiToUTF16(box);
            mDriver.ExpectDialog([&](ui::OS_Dialog& ioDialog) {
                mDriver.Type(name);
                mDriver.Click(UIDriver::FindByID(ioDialog, box));
                mDriver.PressKey(ui::kKey_Enter);
            });
            Click("Save");
            const Kilnhouse::PresetRef saved = Model().FindPreset(kPresetUser, name).GetPresetRef();
            // In the first round the filter box is ticked and Blur is saved enabled. In the second
            // only the other box is ticked, so Blur must be saved as disabled.
            EXPECT_EQ(blurOf(saved->GetParams())->IsDisabled(), box != "ChkSaveFilters");
        }
    });
}

class NameDialog : public testing::Test {
protected:
    std::int32_t Run(const std::function<void(ui::OS_Dialog&)>& inScript)
    {
        mDriver.ExpectDialog(inScript);
        // The last two arguments set the options for filters and for others, here off and on.
        return mDialog->Run(u"Choose Name", u"", u"Proposal", 0, false, true);
    }

    UTF16String Name() const
    {
        UTF16String name;
        mDialog->GetName(name);
        return name;
    }

    // Has to stay above mDialog: members are built in the order of declaration, and the dialog
    // needs the window that the driver opens.
    UIDriver mDriver;
    IVUnknownRef<VNTPresetNameDialog> mDialog = CreatePresetNameDialog(mDriver.OpenWindow(), true, false);
};

TEST_F(NameDialog, RefusesUnfitNamesAndOffersThemForRetyping)
{
    // Each refusal has its own reason: no name, only spaces, one character over the limit of 100,
    // and then one name for each of the nine forbidden signs.
    std::vector<std::pair<UTF16String, std::string>> cases = {
        {u"", "You must type a name"},
        {u"   ", "You must type a name"},
        {UTF16String(101, u'x'), "The preset name should not be more than 100"},
    };
    for (const char16_t sign : zkocore::UTF16View(u"\\/:*?\"<>|"))
        cases.emplace_back(UTF16String(u"a") + sign,
                           "A preset name cannot contain any of the following characters: \\ / : * ? \" < > |");

    EXPECT_EQ(Run([&](ui::OS_Dialog& ioDialog) {
                  auto& edit = UIDriver::Find<controls::UI_TextEdit>(ioDialog);
                  EXPECT_EQ(edit.GetSelectedText(), u"Proposal");
                  for (const auto& [name, message] : cases) {
                      edit.SetText(name);
                      const SeenMessageBox& box = mDriver.ExpectMessageBox();
                      mDriver.Click(UIDriver::FindByID(ioDialog, "ButtonOK"));
                      EXPECT_THAT(zkocore::utility::UTF16to8(box.text), StartsWith(message));
                      // The refused text stays in the field, selected as a whole and with the
                      // focus, so that typing replaces it at once.
                      EXPECT_EQ(edit.GetSelectedText(), name);
                      EXPECT_TRUE(edit.UI_HasKeyboardFocus());
                  }
                  mDriver.PressKey(ui::kKey_Escape);
              }),
              VNTPresetNameDialog::kCancelled);
    // Even after a cancel, GetName gives the last text tried, here with the last of the signs. A
    // caller has to look at the result of Run before using the name.
    EXPECT_EQ(Name(), u"a|");
}

TEST_F(NameDialog, TakesTheLongestNameAsTypedAndKeepsAHiddenOption)
{
    // A space and 99 letters make exactly 100 characters, the longest name allowed. The leading
    // space must survive.
    const UTF16String name = u' ' + UTF16String(99, u'x');
    EXPECT_EQ(Run([&](ui::OS_Dialog& ioDialog) {
                  EXPECT_FALSE(UIDriver::ShowsText(ioDialog, u"Save Other Tasks"));
                  mDriver.Type(name);
                  mDriver.Click(UIDriver::FindByText(ioDialog, u"Save Filter Settings"));
                  mDriver.PressKey(ui::kKey_Enter);
              }),
              VNTPresetNameDialog::kConfirmed);
    EXPECT_EQ(Name(), name);
    EXPECT_TRUE(mDialog->GetSaveFilters());
    // The option was handed in as on and its box is not shown, so nobody could change it and its
    // value must come back as given.
    EXPECT_TRUE(mDialog->GetSaveOthers());
}

} // namespace
} // namespace test

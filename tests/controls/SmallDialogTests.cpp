/*
 * Puts the message box, the error boxes and the save-as and preset file dialogs in front of a
 * scripted user and checks what they show and return. Each test first queues an answer on mUser,
 * then makes the call that opens the dialog, and afterwards reads the record whose reference the
 * Expect call returned. That order matters, because the answer has to be waiting when the dialog
 * opens. The file tests use names in the sandbox, where WriteSandboxFile creates the files that
 * are meant to exist already.
 */
#include "ControlsFixture.h"
#include "ErrorBox.h"
#include "Exceptions.h"
#include "Sandbox.h"
#include "Transcoder.h"
#include "VNTFileDialog.h"

#include <Kilnhouse/ExporterModule.h>
#include <VNT/SaveAsDialog.h>
#include <VNT/VNTMessageBox.h>

namespace VNT {
namespace {

using namespace VNTUI;
using namespace zkoui::dialogs::messagebox;
using test::SandboxPath;
using testing::ElementsAre;
using zkocore::UTF16String;

using SmallDialogTest = ControlsFixture;

TEST_F(SmallDialogTest, MessageBoxOffersItsTypesButtonsAndNamesTheOnePressed)
{
    // The pressed button is the scripted answer and response is what the caller must get back for
    // it. The expected default is one bit of the offered buttons, for example 0x2 within 0xA,
    // which is 0x8 + 0x2.
    struct Case {
        MessageBoxType type;
        int buttons;
        int defaultButton;
        int pressed;
        Response response;
    };
    // The last row passes a bare 0x8 as the type and expects a box with that single button, which
    // is then also its default.
    const Case cases[] = {{MessageBoxType::kOK, 0x1, 0x1, kButton_OK, Response::kOK},
                          {MessageBoxType::kOKCancel, 0x101, 0x1, kButton_Cancel, Response::kCancel},
                          {MessageBoxType::kYesNo, 0xA, 0x2, kButton_Yes, Response::kYes},
                          {MessageBoxType::kYesNoCancel, 0x10A, 0x2, kButton_No, Response::kNo},
                          {MessageBoxType{0x8}, 0x8, 0x8, kButton_No, Response::kNo}};
    for (const Case& each : cases) {
        const auto& box = mUser.ExpectMessageBox(each.pressed);
        EXPECT_EQ(VNTMessageBox(nullptr, &mView, u"Caption", u"Text", each.type, VNTUI::Icon::kWarning), each.response);
        EXPECT_EQ(std::tuple(box.buttons, box.defaultButton, box.icon),
                  std::tuple(each.buttons, each.defaultButton, int{kIcon_Warning}));
    }
}

TEST_F(SmallDialogTest, ErrorBoxesSayWhatTheExceptionHasToSay)
{
    // Keeping the errors as exception_ptr lets unrelated types share one table, and rethrowing
    // inside the lambda gives CatchAndShow the concrete type again.
    struct Case {
        ErrorStyle style;
        std::exception_ptr error;
        UTF16String text;
    };
    // The last row throws an error whose own text is "internal" but expects "Unknown Error", so
    // the message of a plain standard exception must not reach the user.
    const Case cases[] = {
        {kExportSwitchErrors, std::make_exception_ptr(CantRemoveAllMedia()), u"At least one media must be selected."},
        {kAudienceErrors, std::make_exception_ptr(MaxTargetExceeded(10, u"Audiences")),
         u"You cannot select more than 10 Audiences."},
        {kPresetCommandErrors, std::make_exception_ptr(VNTNullArgumentException()), u"NULL Argument error"},
        {kOKErrors, std::make_exception_ptr(VNTVRException(kErrBadIndex)), Transcoder::GetErrorText(kErrBadIndex)},
        {kPresetSelectionErrors, std::make_exception_ptr(VNTException()), u"Unknown Error"},
        {kOKErrors, std::make_exception_ptr(std::runtime_error("internal")), u"Unknown Error"}};
    for (const Case& each : cases) {
        const auto& box = mUser.ExpectMessageBox();
        EXPECT_FALSE(CatchAndShow(mView, each.style, [&] { std::rethrow_exception(each.error); }));
        EXPECT_EQ(box.text, each.text);
    }
    // Cancelling also counts as not having succeeded, hence false, but no box is queued for it.
    EXPECT_FALSE(CatchAndShow(mView, kOKErrors, [] { throw OperationCancelledError(); }));
}

// A minimal exporter module in which only the three flags vary. The other answers are constants.
struct Format : ZUP::Implements<KXR::IExporterModule> {
    Format(bool inVideo, bool inAudio, bool inStill) : video(inVideo), audio(inAudio), still(inStill) {}
    std::uint32_t GetClassCode() const override { return 0; }
    std::uint32_t GetFileType() const override { return 0; }
    UTF16String GetDisplayName() const override { return {}; }
    bool IsUnlisted() const override { return false; }
    bool ExportsVideo() const override { return video; }
    bool ExportsAudio() const override { return audio; }
    bool ExportsStill() const override { return still; }
    std::int32_t GetMaxTargetCount() const override { return 1; }
    bool video, audio, still;
};

TEST_F(SmallDialogTest, SaveAsNamesItsFilterAfterTheFormatAndCancelChangesNothing)
{
    struct Case {
        KXR::ModuleRef module;
        UTF16String extension;
        UTF16String filter;
    };
    // Audio names the filter only when neither video nor still is offered: the last row has audio
    // and still and expects "Still Files". Without a module the name is "Video Files". The
    // extension may come with or without its dot, as ".avi" and "avi" both give "*.avi".
    const Case cases[] = {{nullptr, u".avi", u"Video Files(*.avi)"},
                          {ZUP::Make<Format>(true, true, false), u"avi", u"Video Files(*.avi)"},
                          {ZUP::Make<Format>(false, true, false), u"wav", u"Audio Files(*.wav)"},
                          {ZUP::Make<Format>(false, true, true), u"png", u"Still Files(*.png)"}};
    const UTF16String before = test::WriteSandboxFile("before.avi", "");
    for (const Case& each : cases) {
        UTF16String path = before;
        // Starts as true, and path names a file that does exist, so the false expected after the
        // cancel has to be written by the call.
        bool exists = true;
        const auto& dialog = mUser.ExpectFileDialog(u"");
        Dialogs::DisplaySaveAsDialog(&mView, path, SandboxPath(), u"Clip", each.extension, each.module, &exists);
        EXPECT_THAT(dialog.filters, ElementsAre(each.filter));
        EXPECT_EQ(path, before);
        EXPECT_FALSE(exists);
    }
}

TEST_F(SmallDialogTest, SaveAsAsksBeforeOverwritingAndSaysThatTheFileExists)
{
    const UTF16String old = test::WriteSandboxFile("old.avi", "");
    for (const UTF16String& chosen : {old, SandboxPath("new.avi")}) {
        mUser.ExpectFileDialog(chosen);
        // An answer to the overwrite question is queued only for the file that exists.
        if (chosen == old)
            mUser.ExpectMessageBox(kButton_Yes);
        UTF16String path;
        // Starts as the opposite of the expected result, so a call that never sets the flag fails
        // in both rounds.
        bool exists = chosen != old;
        Dialogs::DisplaySaveAsDialog(&mView, path, SandboxPath(), u"Clip", u"avi", nullptr, &exists);
        EXPECT_EQ(path, chosen);
        EXPECT_EQ(exists, chosen == old);
    }
}

TEST_F(SmallDialogTest, SaveAsGivesANameWithADotTheExtensionAndAsksAboutThatFile)
{
    const UTF16String taken = test::WriteSandboxFile("Take.2.avi", "");
    for (const bool exists : {false, true}) {
        // The dot in a typed name must not pass for an extension: "Take.3" becomes "Take.3.avi",
        // which is free. "Take.2" becomes "Take.2.avi", which exists, so a second dialog and the
        // question follow in the order queued here.
        const UTF16String typed = SandboxPath(exists ? "Take.2" : "Take.3");
        mUser.ExpectFileDialog(typed);
        if (exists) {
            // The question comes with the dialog, which shows the name that is really meant.
            mUser.ExpectFileDialog(taken);
            mUser.ExpectMessageBox(kButton_Yes);
        }
        UTF16String path;
        bool reported = !exists;
        Dialogs::DisplaySaveAsDialog(&mView, path, SandboxPath(), u"Clip", u".avi", nullptr, &reported);
        EXPECT_EQ(path, typed + u".avi");
        EXPECT_EQ(reported, exists);
    }
}

TEST_F(SmallDialogTest, PresetFileDialogAddsAMissingExtensionAndKeepsItsPathOnCancel)
{
    struct Case {
        bool open;
        UTF16String chosen;
        UTF16String path;
    };
    const UTF16String existing = test::WriteSandboxFile("other.xml", "");
    // The order of the rows matters because one dialog object serves them all: the third expects
    // the path that the second left behind. When saving, "b.v2" gains ".epr", while opening leaves
    // "other.xml" alone.
    const Case cases[] = {{false, SandboxPath("a.epr"), SandboxPath("a.epr")},
                          {false, SandboxPath("b.v2"), SandboxPath("b.v2.epr")},
                          {false, u"", SandboxPath("b.v2.epr")},
                          {true, existing, existing}};
    const auto dialog = CreateFileDialog();
    for (const Case& each : cases) {
        const auto& seen = mUser.ExpectFileDialog(each.chosen);
        EXPECT_EQ(
            dialog->Run(each.open, u"epr", u"Name", {u"Old", u"Presets"}, {u"xml", u"epr"}, &mView, nullptr, u"Title"),
            each.chosen.empty() ? VNTFileDialog::kCancelled : kSuccess);
        // The preselected filter follows the default extension, not the list order: "epr" is the
        // second extension, so the second name is expected.
        EXPECT_TRUE(seen.selectedFilter.starts_with(u"Presets"));
        UTF16String path;
        dialog->GetPath(path);
        EXPECT_EQ(path, each.path);
    }
}

} // namespace
} // namespace VNT

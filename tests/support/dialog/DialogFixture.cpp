/*
 * Runs the settings dialog for tests against a scripted host. Start builds the dialog object with
 * a source, and Run then shows it and plays a test's script from inside the blocking ShowDialog
 * call. During that time mWindow points to the open window, and the lookup and click helpers
 * depend on it. Answers of the host can be changed through the shared script objects, even while
 * the dialog is open.
 */
#include "DialogFixture.h"

#include "HostFormats.h"
#include "PatternClip.h"
#include "Sandbox.h"
#include "TestFormats.h"

#include <zkoui/UI_TextButton.h>
#include <zkoui/UI_TextEdit.h>

namespace test {

using namespace zkoui;

DialogFixture::DialogFixture()
{
    host::InstallFormats();
    mHost = InstallScriptedHost();
}

DialogFixture::DialogRef DialogFixture::MakeDialog(zkocore::UTF16View inFormat)
{
    DialogRef dialog = ZUP::Make<VNT::VNTSettingsDlg>();
    EXPECT_EQ(dialog->Initialize(nullptr, std::make_unique<host::UserPresetFolders>(),
                                 inFormat.empty() ? nullptr : FindModule(inFormat),
                                 std::make_unique<ScriptedCallbacks>(mCallbacks)),
              VNT::kSuccess);
    return dialog;
}

void DialogFixture::Start(zkocore::UTF16View inFormat, const host::ClipRef& inClip)
{
    // Released first, because the assignment below would otherwise build the new dialog while the
    // old one still exists.
    mDialog = nullptr;
    mDialog = MakeDialog(inFormat);
    AddSource(inClip);
    mDialog->SetOutputFileName(SandboxPath("movie"));
}

void DialogFixture::AddSource(const host::ClipRef& inClip)
{
    host::ClipRef clip = inClip;
    if (!clip) {
        clip = ZUP::Make<host::PatternClip>(host::ClipInfo{.name = u"Test Pattern",
                                                           .width = 320,
                                                           .height = 180,
                                                           .rate = ZUP::kFrameRate_VideoPAL,
                                                           .duration = ZUP::Time::FromSeconds(10)});
    }
    mDialog->AddSource(clip, clip, clip->GetTimeDisplayCode());
}

std::int32_t DialogFixture::Run(const Script& inScript, VNT::DialogMode inMode)
{
    // Must be registered before ShowDialog, which does not return until the window has closed.
    mDriver.ExpectDialog([this, inScript](ui::OS_Dialog& ioWindow) {
        // The earlier window is kept and put back at the end, so a script may itself call Run and
        // still find its own window afterwards.
        ui::OS_Dialog* outer = std::exchange(mWindow, &ioWindow);
        if (inScript)
            inScript();
        // A script may have closed the window already, by OK for example, and that answer must
        // stand.
        if (ioWindow.IsOnScreen())
            ioWindow.Close(ui::kResponse_Cancel);
        mWindow = outer;
    });
    return mDialog->ShowDialog(0, nullptr, inMode);
}

std::int32_t DialogFixture::RunAdvanced(const Script& inScript, VNT::DialogMode inMode)
{
    // Set on the model before the window is built by Run.
    Model().SetAdvancedMode(true);
    return Run(inScript, inMode);
}

controls::UI_Popup& DialogFixture::FormatPopup() const
{
    return UIDriver::FindByToolTip<controls::UI_Popup>(Window(), u"Encoding Format");
}

controls::UI_Popup& DialogFixture::PresetPopup() const
{
    return UIDriver::FindByToolTip<controls::UI_Popup>(Window(), u"Choose a Preset to export with");
}

void DialogFixture::ClickOK()
{
    mDriver.Click(UIDriver::FindByText<controls::UI_TextButton>(Window(), u"OK"));
}

void DialogFixture::ClickCancel()
{
    mDriver.Click(UIDriver::FindByText<controls::UI_TextButton>(Window(), u"Cancel"));
}

void DialogFixture::ExpectNameDialog(const UTF16String& inName)
{
    // The name is captured by value, since the handler runs when the dialog appears, after this
    // function has returned.
    mDriver.ExpectDialog([this, inName](ui::OS_Dialog& ioDialog) {
        EXPECT_EQ(ioDialog.GetTitle(), u"Choose Name");
        mDriver.Type(inName);
        mDriver.Click(UIDriver::FindByID(ioDialog, inName.empty() ? "ButtonCancel" : "ButtonOK"));
    });
}

} // namespace test

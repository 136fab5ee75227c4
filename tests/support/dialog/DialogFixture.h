#pragma once

#include "ScriptedCallbacks.h"
#include "ScriptedHost.h"
#include "Transcoder.h"
#include "UIDriver.h"
#include "VNTSettingsDlg.h"

#include <Clip.h>
#include <zkoui/UI_Popup.h>

#include <gtest/gtest.h>

namespace test {

/// The whole dialog, as a host runs it, over the host program's formats:
///
///     Start(u"H.264");
///     Run([&] {
///         PickPreset(u"Handset 360p");
///         EXPECT_TRUE(Shows(u"Open in Handsetry"));
///     });
class DialogFixture : public testing::Test {
protected:
    using DialogRef = ZUP::InterfaceRef<VNT::VNTSettingsDlg>;
    using Script = std::function<void()>;

    DialogFixture();

    /// An initialised dialog object without a source. Without a format's name the dialog chooses.
    DialogRef MakeDialog(zkocore::UTF16View inFormat = {});

    /// Releases mDialog, as a program's exit would, and makes a new one with one source and the output name
    /// "movie" in the sandbox. The default clip is the built-in one at 320 x 180, 25 frames a second, 10 seconds long.
    void Start(zkocore::UTF16View inFormat = {}, const host::ClipRef& inClip = nullptr);
    void AddSource(const host::ClipRef& inClip = nullptr);

    /// Plays the script inside mDialog's ShowDialog, and gives that call's answer. A window that the script leaves
    /// open is cancelled. Its views are gone once it has closed, so look at them inside the script.
    std::int32_t Run(const Script& inScript = {}, VNT::DialogMode inMode = VNT::kModeDefault);

    /// The same with the parameter tabs shown.
    std::int32_t RunAdvanced(const Script& inScript, VNT::DialogMode inMode = VNT::kModeDefault);

    VNT::Transcoder& Model() const { return *mDialog->GetModel(); }

    // For use inside a script.

    zkoui::ui::OS_Dialog& Window() const { return *mWindow; }
    bool IsOpen() const { return Window().IsOnScreen(); }
    bool Shows(const UTF16String& inText) const { return UIDriver::ShowsText(Window(), inText); }

    template <class T>
    T& The() const
    {
        return UIDriver::Find<T>(Window());
    }

    template <class T = UI_Node>
    T& ByID(const std::string& inNodeID) const
    {
        return UIDriver::FindByID<T>(Window(), inNodeID);
    }

    zkoui::controls::UI_Popup& FormatPopup() const;
    zkoui::controls::UI_Popup& PresetPopup() const;
    void PickFormat(const UTF16String& inName) { mDriver.Pick(FormatPopup(), inName); }
    void PickPreset(const UTF16String& inName) { mDriver.Pick(PresetPopup(), inName); }
    void ClickOK();
    void ClickCancel();

    /// Expects the "Choose Name" dialog, and confirms it with that name; an empty name cancels it.
    void ExpectNameDialog(const UTF16String& inName);

    UIDriver mDriver;
    std::shared_ptr<HostScript> mHost;
    std::shared_ptr<CallbackScript> mCallbacks = std::make_shared<CallbackScript>();
    DialogRef mDialog;

private:
    zkoui::ui::OS_Dialog* mWindow = nullptr;
};

} // namespace test

#pragma once

#include "DialogFixture.h"
#include "Sandbox.h"

#include <zkoui/UI_Checkbox.h>
#include <zkoui/UI_TextEdit.h>

#include <gmock/gmock.h>

namespace test {

/// Starts with H.264, whose first preset is "HD 720p 25".
class SettingsSideFixture : public DialogFixture {
protected:
    SettingsSideFixture() { Start(u"H.264"); }

    /// Runs without the preview, which these tests have no eye for.
    std::int32_t RunSettings(const Script& inScript = {}, VNT::DialogMode inMode = VNT::kModeDefault)
    {
        return Run(inScript, inMode | VNT::kModeSettingsOnly);
    }

    zkoui::controls::UI_Checkbox& Box(const std::string& inNodeID) const
    {
        return ByID<zkoui::controls::UI_Checkbox>(inNodeID);
    }
    zkoui::controls::UI_TextEdit& Comments() const { return UIDriver::Find<zkoui::controls::UI_TextEdit>(Window()); }
    void Click(const std::string& inNodeID, std::uint32_t inModifiers = 0)
    {
        mDriver.Click(ByID(inNodeID), inModifiers);
    }

    /// Clicks, and gives "caption: text" of the box that answers.
    std::string ClickForMessage(UI_Node& inNode, std::uint32_t inModifiers = 0)
    {
        const SeenMessageBox& box = mDriver.ExpectMessageBox();
        mDriver.Click(inNode, inModifiers);
        return Describe(box);
    }

    static std::string Describe(const SeenMessageBox& inBox) { return Narrow(inBox.caption + u": " + inBox.text); }
    static std::string Narrow(const UTF16String& inText) { return zkocore::utility::UTF16to8(inText); }

    /// The preset that the pop-up shows. Fails the test unless the model agrees.
    std::string ShownPreset() const
    {
        EXPECT_EQ(Narrow(PresetPopup().UI_GetDisplayText()), Narrow(Model().GetCurrentPreset().GetName()));
        return Narrow(PresetPopup().UI_GetDisplayText());
    }

    /// What the host would export with.
    Kilnhouse::ExportSettings HostsSettings() const { return Model().GetCurrentPreset().GetPresetRef()->GetSettings(); }
};

} // namespace test

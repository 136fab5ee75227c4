// The panes in the whole dialog, with the host program's formats.
#include "DialogFixture.h"

#include "ParamListView.h"
#include "TestFormats.h"
#include "UIText.h"

#include <zkoui/UI_Checkbox.h>
#include <zkoui/UI_HotTextNumber.h>
#include <zkoui/UI_StaticText.h>
#include <zkoui/UI_TabWell.h>

namespace test {
namespace {

using namespace zkoui::controls;
using zkocore::utility::UTF16to8;

class PanesInTheWindow : public DialogFixture {
protected:
    // Looks the pane up on each call, so a test that switches tabs or formats keeps no reference
    // to an earlier one.
    VNTUI::ParamListView& Pane() const { return UIDriver::Find<VNTUI::ParamListView>(Window()); }

    UI_HotTextNumber& Field(const UTF16String& inLabel) const
    {
        return UIDriver::FindByAccessibleName<UI_HotTextNumber>(Pane(), inLabel);
    }

    // Checks the visible children of the pane's content: each lies within the bounds, static text
    // fits its width, and no two overlap. It judges the layout of the moment, so the wanted tab
    // must be in front first.
    void ExpectTidyPane() const
    {
        const zkoui::ui::UI_SubView& content = *Pane().GetContentView();
        std::vector<const UI_Node*> placed;
        for (std::size_t index = 0; index < content.ChildSize(); ++index) {
            const UI_Node* node = content.ChildGet(index);
            const RectF rect = node->UI_GetLocalRectF();
            // Hidden or empty nodes take up no room and could otherwise fail for a place nobody
            // sees.
            if (!node->UI_IsShown() || rect.IsEmpty())
                continue;
            SCOPED_TRACE(UTF16to8(node->UI_GetAccessibleName()));
            // A rectangle equals its intersection with the bounds only if no part of it sticks
            // out.
            EXPECT_EQ(rect.Intersection(content.UI_GetBoundsF()), rect);
            if (dynamic_cast<const UI_StaticText*>(node) != nullptr) {
                // Spaces at the ends can be cut off without harm, so only the trimmed text has to
                // fit.
                const UTF16String text(zkocore::utility::Trim(node->UI_GetDisplayText()));
                EXPECT_LE(VNTUI::MeasureUIText(node->UI_GetDrawSupplier(), text), rect.width);
            }
            // Comparing with the nodes placed so far covers each pair once.
            for (const UI_Node* other : placed)
                EXPECT_TRUE(rect.Intersection(other->UI_GetLocalRectF()).IsEmpty());
            placed.push_back(node);
        }
        // Without this, a pane that shows nothing would pass every check above.
        EXPECT_FALSE(placed.empty());
    }
};

TEST_F(PanesInTheWindow, NoTabOfAnyFormatClipsOrOverlapsAtTheSmallestSize)
{
    Start();
    const auto visitAllTabs = [&] {
        for (const UTF16String& format : FormatPopup().GetItems()) {
            PickFormat(format);
            // Looked up after the format is picked, as the tabs depend on the format.
            UI_TabWell& strip = UIDriver::Find<UI_TabWell>(Window());
            for (int index = 0; index < strip.GetTabCount(); ++index) {
                SCOPED_TRACE(UTF16to8(format + u" / " + strip.GetTabName(index)));
                mDriver.ClickTab(strip, strip.GetTabName(index));
                ExpectTidyPane();
            }
            // Just looking at the tabs must not count as an edit.
            EXPECT_FALSE(Model().GetCurrentPreset().IsCustom());
        }
    };
    RunAdvanced(visitAllTabs, VNT::kModeSettingsOnly);
}

TEST_F(PanesInTheWindow, AnEditReachesThePresetTheSummaryAndTheDescriptionBar)
{
    Start(u"H.264");
    RunAdvanced([&] {
        mDriver.ClickTab(Window(), u"Video");
        // Hovering is enough to bring up the description; nothing is clicked or changed yet.
        mDriver.MoveTo(Field(u"Frame Width"));
        EXPECT_TRUE(Shows(u"The width of the output, in pixels."));

        // Only the width is typed, yet the summary must read 640x360: the height follows, as 640 *
        // 9 / 16 = 360. The preset popup changes to "Custom" through the same edit.
        mDriver.EnterText(Field(u"Frame Width"), u"640");
        EXPECT_EQ(PresetPopup().UI_GetDisplayText(), u"Custom");
        EXPECT_TRUE(Shows(u"640x360, 25 fps, Progressive, High profile"));
    });
}

TEST_F(PanesInTheWindow, AfterASourceChangeTheyEditTheNewExporter)
{
    Start(u"H.264");
    AddSource();
    RunAdvanced([&] {
        PickPreset(u"Handset 360p");
        // Moves on to the added source while the dialog is open. The preset picked before must
        // still be shown.
        Model().SetCurrentSource(1);
        EXPECT_EQ(PresetPopup().UI_GetDisplayText(), u"Handset 360p");

        mDriver.ClickTab(Window(), u"Filters");
        mDriver.Click(UIDriver::Find<UI_Checkbox>(Pane()));
        // Asks the model for its encoder only now, so the click has to have reached the one in use
        // after the change, not the one the dialog started with.
        EXPECT_FALSE(Model().GetEncoder()->GetFilterGroup()->FindParam(u"Blur")->IsDisabled());
    });
}

TEST_F(PanesInTheWindow, APresetWhoseCropDecidesTheSizeShowsAndHandsOutThatSize)
{
    Start(u"Glimmer Video");
    Kilnhouse::ExportSettings settings = Model().GetCurrentPreset().GetPresetRef()->GetSettings();
    // With this crop type the crop sets the output size, here 300x160, so the size fields can only
    // report it.
    settings.crop = {true, Kilnhouse::CropType::ChangeOutputSize, {10, 20, 10, 0}};
    const KXR::ModuleRef format = Model().GetExporterModule();
    const Kilnhouse::PresetRef cropped =
        Kilnhouse::CreatePreset(format->GetClassCode(), format->GetFileType(), settings);
    cropped->SetName(u"Cropped");
    // The preset is handed over by reference, with kPresetNone in place of the ID of a listed one.
    Model().SelectPreset(VNT::kPresetNone, cropped);

    RunAdvanced([&] {
        mDriver.ClickTab(Window(), u"Video");
        EXPECT_EQ(Field(u"Frame Width").GetValue(), 300);
        EXPECT_TRUE(Field(u"Frame Height").UI_IsDisabled());
        EXPECT_TRUE(Shows(u"300x160, 25 fps, Glimmer Plus"));
        // Showing the derived size is no edit: the preset keeps its name, and the one handed out
        // has the width 300 as well.
        EXPECT_EQ(Model().GetCurrentPreset().GetName(), u"Cropped");
        EXPECT_EQ(WidthOf(Model().GetCurrentPreset().GetPresetRef()), 300);
    });
    // A second run picks a preset without such a crop, which has to release the size fields again.
    RunAdvanced([&] {
        PickPreset(u"Web 720p");
        EXPECT_FALSE(Field(u"Frame Width").UI_IsDisabled());
        EXPECT_EQ(PresetPopup().UI_GetDisplayText(), u"Web 720p");
    });
}

} // namespace
} // namespace test

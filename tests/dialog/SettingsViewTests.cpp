/*
 * Works the settings window from the user's side and compares three things with each other: the
 * controls, the model behind them and the calls that the host received. Most tests change the host
 * or the visible elements first and then open the window with RunSettings, since the controls are
 * made for the elements chosen at that time. Several open it twice on one dialog, because the
 * model, the host's answers and the folding of the summary carry over from one run to the next.
 */
#include "Fixture.h"

#include "Messages.h"
#include "PropertyDescriptionBar.h"
#include "SummaryView.h"
#include "TabbedSettingsView.h"

#include <zkoui/UI_HotTextButton.h>

namespace test {
namespace {

using namespace VNT;
using namespace zkoui;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

constexpr char kNoMediaMessage[] = "Corvane Vantor: At least one media must be selected.";

class SettingsView : public SettingsSideFixture {
protected:
    // Clears all elements before setting the wanted ones, so nothing remains from an earlier call.
    // It has to come before RunSettings, which builds the controls.
    void UseOnly(DialogElementsFlags inElements)
    {
        mDialog->SetDialogElementsVisible(kAllElements, false);
        mDialog->SetDialogElementsVisible(inElements, true);
    }

    UI_Node& Tabs() const { return UIDriver::Find<VNTUI::TabbedSettingsView>(Window()); }

    std::string ShownFormat() const
    {
        // Reports a pop-up that has drifted from the model, so each test that asks for the format
        // checks this as well.
        EXPECT_EQ(Narrow(FormatPopup().UI_GetDisplayText()), Narrow(Model().GetExporterModule()->GetDisplayName()));
        return Narrow(FormatPopup().UI_GetDisplayText());
    }

    std::vector<std::string> SummaryLines() const
    {
        // A folded summary has no texts to find and gives an empty list, which is how the tests
        // recognise it.
        std::vector<std::string> lines;
        auto& summary = UIDriver::Find<VNTUI::SuperSettingsView::SummaryView>(Window());
        for (const auto* text : UIDriver::FindAll<controls::UI_StaticText>(summary))
            lines.push_back(Narrow(text->GetText()));
        return lines;
    }

    /// The names of the stops of the Tab key, once round.
    std::vector<std::string> TabStops()
    {
        std::vector<std::string> names;
        std::set<UI_Node*> seen;
        // Stops at the first control met for the second time, so each name is listed once, in the
        // order of the Tab key.
        for (mDriver.PressKey(ui::kKey_Tab); seen.insert(UIDriver::GetFocus(Window())).second;
             mDriver.PressKey(ui::kKey_Tab))
            names.push_back(Narrow(UIDriver::GetFocus(Window())->UI_GetAccessibleName()));
        return names;
    }
};

TEST_F(SettingsView, AFormatIsTakenByItsValueWhenTheHostLeavesOthersOut)
{
    mCallbacks->leftOut = {u"AVI", u"Glimmer Video"};
    RunSettings([&] {
        EXPECT_THAT(FormatPopup().GetItems(), ElementsAre(u"H.264", u"Windows Media", u"Waveform Audio", u"PNG Image"));
        EXPECT_EQ(ShownFormat(), "H.264");

        PickFormat(u"Waveform Audio");
        EXPECT_EQ(ShownFormat(), "Waveform Audio");
        // The host's own index is 4, although the entry is third in the shortened pop-up. Passing
        // the position would select a different format.
        EXPECT_THAT(mCallbacks->selectedFormats, ElementsAre(Pair(4, u"Waveform Audio")));
        EXPECT_EQ(ShownPreset(), Narrow(Model().GetSystemPresets().front().GetName()));
        EXPECT_TRUE(Shows(SandboxPath("movie.wav")));
        EXPECT_TRUE(Box("Video").UI_IsDisabled());
        EXPECT_FALSE(Box("Video").GetValue());
    });
}

// The window opens twice on the same dialog. The host's answer counts when it is new; given again
// on the second opening, it must not undo the user's change to AVI.
TEST_F(SettingsView, AFormatThatTheHostNewlySelectsAtOpeningBecomesCurrent)
{
    mCallbacks->formatToSelect = u"Waveform Audio";
    RunSettings([&] {
        EXPECT_EQ(ShownFormat(), "Waveform Audio");
        EXPECT_THAT(SummaryLines(), testing::Contains("No video"));
        PickFormat(u"AVI");
    });
    RunSettings([&] { EXPECT_EQ(ShownFormat(), "AVI") << "the same answer again leaves the user's choice"; });
}

TEST_F(SettingsView, ACurrentFormatThatTheHostLeftOutIsListedOnlyWhileItIsCurrent)
{
    mCallbacks->leftOut = {u"H.264"};
    // Starts again so that the dialog meets a host that leaves out its current format. That format
    // must be listed all the same, or the pop-up would have nothing to show.
    Start(u"H.264");
    RunSettings([&] {
        EXPECT_EQ(ShownFormat(), "H.264");

        // Back on a format that the host has no index for, the host is not told of it again.
        mHost->createsExporters = false;
        PickFormat(u"AVI");
        EXPECT_EQ(ShownFormat(), "H.264");
        // Only the attempt at AVI is reported. Falling back to H.264 adds no second pair, in
        // contrast to the next test, where the host lists the format and hears of the return.
        EXPECT_THAT(mCallbacks->selectedFormats, ElementsAre(Pair(0, u"AVI")));

        mHost->createsExporters = true;
        PickFormat(u"AVI");
        EXPECT_EQ(ShownFormat(), "AVI");
        EXPECT_THAT(FormatPopup().GetItems(), testing::Not(testing::Contains(u"H.264")));
    });
}

TEST_F(SettingsView, TheFormatPopupEndsOnTheModelsFormatWhenSelectingFails)
{
    RunSettings([&] {
        mHost->createsExporters = false;
        PickFormat(u"AVI");
        EXPECT_EQ(ShownFormat(), "H.264");
        EXPECT_THAT(mCallbacks->selectedFormats, ElementsAre(Pair(0, u"AVI"), Pair(1, u"H.264")));

        // Only the second of the two selections fails.
        mHost->createsExporters = true;
        // The callback switches the exporters off only once AVI has been reported. The model has
        // reached AVI by then, so the pop-up must stay there rather than return to H.264.
        mCallbacks->onSelectFormat = [&] { mHost->createsExporters = false; };
        PickFormat(u"AVI");
        EXPECT_EQ(ShownFormat(), "AVI");

        mCallbacks->onSelectFormat = [] { throw std::runtime_error("host"); };
        // An exception from the host ends in a message box, which has to be queued before the
        // format is picked.
        mDriver.ExpectMessageBox();
        PickFormat(u"PNG Image");
        EXPECT_EQ(ShownFormat(), "AVI");
    });
}

TEST_F(SettingsView, EachFlagMakesItsOwnControlsAndNoOthers)
{
    // A button needs its row. The second case asks for two buttons without the rows and gets
    // neither, while the fourth has the preset row and gets Delete Preset and Import Marker. With
    // no elements at all, even the summary is missing.
    const struct {
        DialogElementsFlags elements;
        std::vector<std::string> stops;
    } cases[] = {
        {0, {"OK", "Cancel"}},
        {kElementSavePreset | kElementSaveMarker, {"Summary", "OK", "Cancel"}},
        {kElementFormatRow | kElementExportAudio, {"Format:", "Export Audio", "Summary", "OK", "Cancel"}},
        {kElementPresetRow | kElementImportMarker | kElementDeletePreset,
         {"Preset:", "Delete Preset", "Import Marker", "Summary", "OK", "Cancel"}},
        {kAllElements,
         {"Format:", "Preset:", "Save Preset", "Import Preset", "Delete Preset", "Comments:", "Save Marker",
          "Import Marker", "Output Name:", "Export Video", "Export Audio", "Advanced Mode", "Summary", "OK", "Cancel"}},
    };
    for (const auto& c : cases) {
        UseOnly(c.elements);
        RunSettings([&] {
            EXPECT_EQ(TabStops(), c.stops);

            // Everything that the view follows, with the controls that would show it missing.
            Model().Broadcast(SettingsChanged());
            Model().Broadcast(RefreshPropertyVault());
            Model().SetOutputFileName(u"/other");
            Model().SetFormat(nullptr);
            Model().RefreshPresetLists(true);
            Model().SetAdvancedMode(false);
        });
    }

    // Disabling differs from leaving the element out: the pop-up is still shown but cannot be
    // used.
    mDialog->SetDialogOption(kOptionFormatEnabled, false);
    RunSettings([&] { EXPECT_TRUE(FormatPopup().UI_IsVisible() && FormatPopup().UI_IsDisabled()); });
}

TEST_F(SettingsView, TheLastMediumCannotBeSwitchedOff)
{
    RunSettings([&] {
        Click("Video");
        EXPECT_FALSE(HostsSettings().exportVideo);
        EXPECT_EQ(ShownPreset(), "Custom");
        // With the video already off, the click is answered by the message and the box goes back
        // to ticked. Both the box and the host's settings are checked, since either could be left
        // behind.
        EXPECT_EQ(ClickForMessage(Box("Audio")), kNoMediaMessage);
        EXPECT_TRUE(Box("Audio").GetValue());
        EXPECT_TRUE(HostsSettings().exportAudio);
    });

    // Without its box, a medium is read from the model.
    UseOnly(kElementExportAudio);
    RunSettings([&] {
        EXPECT_EQ(ClickForMessage(Box("Audio")), kNoMediaMessage);
        Model().SetExportVideo(true);
        Click("Audio");
        EXPECT_FALSE(HostsSettings().exportAudio);
    });
}

TEST_F(SettingsView, HandsetryNeedsItsMultiplexerAndVideo)
{
    RunSettings([&] {
        // The first preset does not allow the option. Both presets in the loop do, so the box must
        // be enabled again by a change of preset alone.
        EXPECT_TRUE(Box("Emulate").UI_IsDisabled());
        for (const char16_t* preset : {u"3GPP 176x144", u"Handset 360p"}) {
            PickPreset(preset);
            Click("Emulate");
            EXPECT_TRUE(HostsSettings().openInHandsetry);
        }

        Click("Video");
        EXPECT_TRUE(Box("Emulate").UI_IsDisabled());
        EXPECT_FALSE(Box("Emulate").GetValue());
        EXPECT_FALSE(HostsSettings().openInHandsetry);
        // Switched on again because the next run has no video box and depends on the model to
        // enable the option.
        Click("Video");
    });

    UseOnly(kElementOpenInHandsetry);
    RunSettings([&] { EXPECT_FALSE(Box("Emulate").UI_IsDisabled()); });
}

TEST_F(SettingsView, CommentsReachTheModelAsTheyAreTypedAndEndAt255)
{
    const auto stored = [&] { return Model().GetCurrentPreset().GetPresetRef()->GetDescription(); };
    RunSettings([&] {
        const UTF16String original = u"Good quality at a moderate size.";
        EXPECT_EQ(Comments().GetText(), original);
        mDriver.Click(Comments());
        // Selects the whole text so that Draft replaces it. The model is compared before any
        // Enter, and Escape must then restore the field and the model together.
        Comments().SelectAll();
        mDriver.Type(u"Draft");
        EXPECT_EQ(stored(), u"Draft");
        EXPECT_EQ(ShownPreset(), "Custom");

        mDriver.PressKey(ui::kKey_Escape);
        EXPECT_EQ(Comments().GetText(), original);
        EXPECT_EQ(stored(), original);

        // One more character pushes the end of a full comment out; a surrogate pair goes as a whole.
        const UTF16String body(253, u'a');
        for (const auto& [end, kept] : {std::pair{u"yz", u"y"}, {u"\U0001F3AC", u""}}) {
            Comments().SetText(body + end);
            Comments().SetSelection(0, 0);
            mDriver.Type(u"x");
            mDriver.PressKey(ui::kKey_Enter);
            EXPECT_EQ(Comments().GetText(), u"x" + body + kept);
            EXPECT_EQ(stored(), u"x" + body + kept);
            EXPECT_EQ(Comments().UI_GetToolTip(), stored());
        }

        // Typing on inside a full comment goes on at the caret, and each keystroke pushes the end out.
        Comments().SetText(body + u"yz");
        // The caret stands after the first letter. Typing x pushes out z and typing w pushes out
        // y, which leaves 3 + 252 = 255. A caret that jumped after the first cut would put w
        // elsewhere.
        Comments().SetSelection(1, 1);
        mDriver.Type(u"xw");
        mDriver.PressKey(ui::kKey_Enter);
        EXPECT_EQ(stored(), u"axw" + UTF16String(252, u'a'));
    });
}

TEST_F(SettingsView, TheOutputNameOpensSaveAs)
{
    mDialog->SetOutputFileName(SandboxPath("cut.v2.mp4"));
    RunSettings([&] {
        auto& name = UIDriver::FindByText<controls::UI_HotTextButton>(Window(), SandboxPath("cut.v2.mp4"));
        const SeenFileDialog& seen = mDriver.ExpectFileDialog(u"");
        mDriver.Click(name);
        // The chooser gets the name without its folder, and both dots are kept.
        EXPECT_EQ(seen.fileName, u"cut.v2.mp4");
        EXPECT_THAT(seen.filters, ElementsAre(u"Video Files(*.mp4)"));
        EXPECT_EQ(mDialog->GetOutputFileName(), SandboxPath("cut.v2.mp4"));

        // Chosen without an extension, the name is completed with that of the format, both in the
        // dialog and on the button.
        mDriver.ExpectFileDialog(SandboxPath("trailer"));
        mDriver.Click(name);
        EXPECT_EQ(mDialog->GetOutputFileName(), SandboxPath("trailer.mp4"));
        EXPECT_EQ(name.GetText(), SandboxPath("trailer.mp4"));
    });

    // A host need not propose a name.
    mDialog = MakeDialog(u"AVI");
    AddSource();
    RunSettings([&] {
        const SeenFileDialog& seen = mDriver.ExpectFileDialog(SandboxPath("first"));
        // Found by its type, because there is no proposed name whose text could be searched for.
        mDriver.Click(UIDriver::Find<controls::UI_HotTextButton>(Window()));
        EXPECT_THAT(seen.filters, ElementsAre(u"Video Files(*.avi)"));
        EXPECT_EQ(mDialog->GetOutputFileName(), SandboxPath("first.avi"));
    });
}

TEST_F(SettingsView, TheModeButtonShowsTheTabsWhichANewFormatReplacesInPlace)
{
    RunSettings([&] {
        EXPECT_FALSE(Tabs().UI_IsVisible());
        Click("Advanced Mode");
        EXPECT_TRUE(Tabs().UI_IsVisible());
        EXPECT_EQ(ByID("Advanced Mode").UI_GetToolTip(), u"Simple Mode");

        // Taken before the format changes. The new tabs must fill the same frame, and the old ones
        // must be gone rather than lie beneath them.
        const RectF frame = Tabs().UI_GetLocalRectF();
        PickFormat(u"Waveform Audio");
        EXPECT_EQ(UIDriver::FindAll<VNTUI::TabbedSettingsView>(Window(), true).size(), 1U);
        EXPECT_TRUE(Tabs().UI_IsVisible());
        EXPECT_EQ(Tabs().UI_GetLocalRectF(), frame);

        // Going backwards from OK must lead into the new tabs, which shows that they also took
        // over the old place in the Tab order.
        UIDriver::FindByText(Window(), u"OK").UI_SetKeyboardFocus();
        mDriver.PressKey(ui::kKey_Tab, ui::kModifier_Shift);
        EXPECT_THAT(UIDriver::FindAll(Tabs()), testing::Contains(UIDriver::GetFocus(Window())));
    });
}

TEST_F(SettingsView, TheSummaryFollowsTheSettingsAndStaysFolded)
{
    RunSettings([&] {
        EXPECT_THAT(SummaryLines(), ElementsAre(HasSubstr("1280"), HasSubstr("AAC"), HasSubstr("Mbps")));
        PickPreset(u"Handset 360p");
        EXPECT_THAT(SummaryLines(), ElementsAre(HasSubstr("640"), HasSubstr("AAC"), HasSubstr("Mbps")));
        mHost->describesOutput = false;
        // Clearing describesOutput changes nothing on the screen by itself. The edit makes the
        // summary ask the host again, and each of its three lines then shows the replacement text.
        Click("Audio");
        EXPECT_EQ(SummaryLines(), std::vector<std::string>(3, "No Summary Available"));

        mDriver.Click(UIDriver::FindByText(Window(), u"Summary"));
        EXPECT_THAT(SummaryLines(), ElementsAre());
        // Folding gives 60 to the tabs: against the open layout their top rises from 278 to 218
        // and their height grows from 280 to 340, so the bottom stays at 558.
        EXPECT_EQ(Tabs().UI_GetLocalRectF(), RectF(0, 218, 432, 340));
    });
    RunSettings([&] { EXPECT_THAT(SummaryLines(), ElementsAre()); });
}

TEST_F(SettingsView, TheEstimatedSizeFollowsRateAndWorkAreaAndHidesWithoutInformation)
{
    RunSettings([&] {
        EXPECT_TRUE(Shows(u"6 MB"));
        PickPreset(u"Handset 360p");
        EXPECT_TRUE(Shows(u"1 MB"));
        Click("Audio");
        EXPECT_TRUE(Shows(u"976 KB"));

        const ZUP::Time out = ZUP::Time::FromSeconds(5);
        mDialog->SetWorkArea(0, {}, out);
        // The work area is set on the dialog first and then announced, so that the view reads the
        // new value. At 100000 bytes a second, 10 seconds give 976 KB, and 5 seconds give 500000 /
        // 1024, cut down to 488 KB.
        Model().Broadcast(PreviewWorkAreaChanged({}, out));
        EXPECT_TRUE(Shows(u"488 KB"));
        EXPECT_TRUE(Shows(u"Estimated File Size:"));

        mHost->describesOutput = false;
        // Makes the view look at the estimate again after the host has stopped describing the
        // output. The label must vanish together with the value.
        mDialog->SetDiskSpaceValues(1, 1);
        EXPECT_FALSE(Shows(u"488 KB"));
        EXPECT_FALSE(Shows(u"Estimated File Size:"));
    });
}

TEST_F(SettingsView, TheDescriptionBarIsBlankWithoutAText)
{
    RunSettings([&] {
        auto& bar = UIDriver::Find<VNTUI::PropertyDescriptionBar>(Window());
        const auto blank = mDriver.GetPixels(bar);
        // A bar in one colour shows that no text is drawn. The same pixels serve below as the
        // measure for a bar that has become blank again.
        EXPECT_THAT(blank, testing::Each(blank.front()));

        Model().Broadcast(UpdateStatusBarDescription(u"How wide the picture is."));
        EXPECT_TRUE(Shows(u"How wide the picture is."));
        Model().Broadcast(UpdateStatusBarDescription(u""));
        EXPECT_EQ(mDriver.GetPixels(bar), blank);

        Model().Broadcast(UpdateStatusBarDescription(u"Of a row that goes with its format."));
        // The description belongs to a row of the old format. Since that row goes with its format,
        // the bar has to be cleared although no empty description is sent.
        PickFormat(u"AVI");
        EXPECT_EQ(mDriver.GetPixels(bar), blank);
    });
}

} // namespace
} // namespace test

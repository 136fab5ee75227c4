/*
 * Drives the crop controls of the dialog's preview side as a user would and compares three views
 * of the result: the inset fields, the rectangle in the source window and the settings of the
 * current preset. Each test calls Start with a format, then does its edits and checks inside the
 * function given to Run. The fixture's helpers take points in pixels of the source frame, so the
 * numbers hold at any window size or zoom. Edits build on those before them, so the order of steps
 * within a test matters.
 */
#include "FormatList.h"
#include "ModelFixture.h"
#include "ParamAccess.h"
#include "Params.h"
#include "PreviewFixture.h"
#include "TestClips.h"
#include "TestFormats.h"

#include <Kilnhouse/ParamIdentifiers.h>
#include <zkoui/OS_ResourceManager.h>

#include <climits>

namespace test {
namespace {

using Kilnhouse::CropInsets;
using Kilnhouse::CropSettings;
using Kilnhouse::CropType;
using namespace zkoui;

// Left, top, width and height of the source that these tests start with. The source window also
// reports it while the crop is off or its insets do not fit.
constexpr RectF kFullFrame(0, 0, 320, 180);
// The space at the end is part of the text that is looked up.
constexpr char16_t kCropType[] = u"Crop Setting ";
constexpr char16_t kProportions[] = u"Crop Proportions";

class Crop : public PreviewFixture {
protected:
    /// What the host would read. Fails the test unless the exporter has the very same settings.
    CropSettings HostCrop() const
    {
        // The exporter's settings come straight from the encoder and the host's through the model,
        // so an edit that reached just one of them shows up here. EXPECT is used because ASSERT
        // cannot stand in a function that returns a value.
        Kilnhouse::PresetRef exporters;
        Model().GetEncoder()->GetCurrentPreset(exporters);
        const Kilnhouse::ExportSettings hosts = Model().GetCurrentPreset().GetPresetRef()->GetSettings();
        EXPECT_TRUE(hosts == exporters->GetSettings());
        return hosts.crop;
    }

    /// As the host would: a preset with the format's first settings and that crop.
    void SelectPresetWith(const CropSettings& inCrop)
    {
        // Everything but the crop, the class code and file type included, is carried over from the
        // preset that is current at the call. The new preset goes in through the model, past the
        // crop controls, so it can hold insets that the fields would refuse.
        const Kilnhouse::PresetRef first = Model().GetCurrentPreset().GetPresetRef();
        Kilnhouse::ExportSettings settings = first->GetSettings();
        settings.crop = inCrop;
        Model().SelectPreset(VNT::kPresetCustom,
                             Kilnhouse::CreatePreset(first->GetClassCode(), first->GetFileType(), settings));
    }

    void ToggleCrop() { mDriver.Click(ByToolTip(u"Crop")); }
    void TypeInset(const std::string& inField, const UTF16String& inText) { mDriver.EnterText(ByID(inField), inText); }
    void DragCrop(const PointF& inFrom, const PointF& inTo)
    {
        // Both points may lie outside the frame, as {900, -50} does. They are turned into view
        // positions before the drag begins, so nothing that the drag changes can shift its target.
        mDriver.Drag(Source(), InView(Source(), inFrom), InView(Source(), inTo));
    }

    // Left, top, right and bottom in that order, each followed by a space, so the expected texts
    // end in one too: "106 0 0 20 ".
    UTF16String Fields() const
    {
        UTF16String text;
        for (const char* field : {"CropLeft", "CropTop", "CropRight", "CropBottom"})
            text += ByID(field).UI_GetDisplayText() + u' ';
        return text;
    }

    // Looked up anew at each call, because the current parameter group changes with the audience
    // and the format.
    STQ::ParamRef Width() const
    {
        return VNT::FindParamByID(Model().GetCurrentParamGroup(), Kilnhouse::kVideoWidthParam);
    }
};

TEST_F(Crop, EveryKindOfEditIsInThePresetAtOnce)
{
    Start(u"H.264");
    Run([&] {
        // With the crop off, pulling at the right edge must have no effect, and the controls stay
        // in sight but disabled.
        DragCrop({320, 90}, {200, 90});
        EXPECT_EQ(Source().GetCropRect(), kFullFrame) << "the crop is off";
        EXPECT_TRUE(ByID("CropLeft").UI_IsDisabled() && ByToolTip<controls::UI_Popup>(kCropType).UI_IsDisabled());
        EXPECT_TRUE(ByToolTip(kProportions).UI_IsDisabled() && ByToolTip(kProportions).UI_IsVisible());
        EXPECT_EQ(PresetPopup().UI_GetDisplayText(), u"HD 720p 25");

        // Set from the preset that the SelectNewPreset message carries. The crop must be on in
        // that copy already, not added by a later update.
        bool inFirstCopy = false;
        const MessageTap tap(Model().GetStationID(), [&](const ZUP::Message& inMessage) {
            if (const auto* selection = inMessage.As<VNT::SelectNewPreset>())
                inFirstCopy = selection->preset.GetPresetRef()->GetCropEnabled();
        });
        ToggleCrop();
        EXPECT_TRUE(inFirstCopy);
        EXPECT_EQ(PresetPopup().UI_GetDisplayText(), u"Custom");
        EXPECT_EQ(HostCrop(), (CropSettings{true}));

        TypeInset("CropRight", u"100");
        // The right inset counts from the right edge: 100 leaves columns 0 to 220.
        EXPECT_EQ(HostCrop().insets, (CropInsets{0, 0, 100, 0}));
        DragCrop({0, 0}, {30, 20});
        EXPECT_EQ(HostCrop().insets, (CropInsets{30, 20, 100, 0}));
        Pick(kProportions, u"4:3");
        // The crop was 190 x 160. At that height 4:3 asks for about 213.3 columns, and the crop
        // becomes 214 wide: 320 - 30 - 76. The left and top insets stay, and the right one gives
        // way.
        EXPECT_EQ(HostCrop().insets, (CropInsets{30, 20, 76, 0}));
        // Off and on again: the chosen proportions have to outlast the video being switched off.
        mDriver.Click(ByID("Video"));
        mDriver.Click(ByID("Video"));
        EXPECT_EQ(ByToolTip(kProportions).UI_GetDisplayText(), u"4:3");
        // Moves the whole crop far past the top right corner. It stops at the edges and keeps its
        // 214 x 160, so the left inset is 320 - 214 = 106 and the bottom one 180 - 160 = 20.
        DragCrop({100, 100}, {900, -50});
        EXPECT_EQ(HostCrop().insets, (CropInsets{106, 0, 0, 20}));
        EXPECT_EQ(Fields(), u"106 0 0 20 ");

        mDriver.Click(ByToolTip(u"Switch to Output"));
        Pick(kCropType, u"Black Borders");
        EXPECT_EQ(HostCrop(), (CropSettings{true, CropType::BlackBorders, {106, 0, 0, 20}}));
        // The point lies in the left border, since 106 of the 320 source columns are cut away.
        EXPECT_EQ(ColorAt(Output(), {20, 20}), 0xFF000000);

        mDriver.Click(ByToolTip(u"Switch to Source"));
        ToggleCrop();
        EXPECT_FALSE(HostCrop().enabled);
        // With the crop off the corner has its full colour again, without the dimming of what is
        // cut away.
        EXPECT_EQ(ColorAt(Source(), {3, 3}), host::PatternClip::kTopLeftColor);
    });
}

TEST_F(Crop, FieldsKeepTheMinimumSizeAndACancelledDragChangesNothing)
{
    Start(u"H.264");
    Run([&] {
        ToggleCrop();
        // At least 40 pixels remain each way: 9999 becomes 320 - 40 = 280, and 170 becomes 180 -
        // 40 = 140.
        TypeInset("CropLeft", u"9999");
        TypeInset("CropBottom", u"170");
        EXPECT_EQ(Fields(), u"280 0 0 140 ");
        TypeInset("CropLeft", u"20");
        TypeInset("CropBottom", u"60");
        Pick(kProportions, u"16:9");
        // Taken after the proportions are picked, as that changes the insets as well. Both grips
        // have to come back to exactly this state.
        const CropSettings before = HostCrop();
        const RectF shown = Source().GetCropRect();

        // The same cancel has to work for the corner of the crop in the picture and for a drag
        // that starts on an inset field.
        const std::pair<UI_Node*, PointF> grips[] = {{&Source(), InView(Source(), shown.BottomRight())},
                                                     {&ByID("CropRight"), {5, 5}}};
        for (const auto& [node, point] : grips) {
            mDriver.Press(*node, point);
            mDriver.MoveTo(*node, point + PointF(-11, -11));
            EXPECT_NE(Source().GetCropRect(), shown);
            // Escape comes while the button is still down, so the release after it must not apply
            // the drag after all.
            mDriver.PressKey(ui::kKey_Escape);
            mDriver.Release();
            EXPECT_EQ(Source().GetCropRect(), shown);
            EXPECT_EQ(HostCrop(), before);
        }
    });
}

TEST_F(Crop, AStraightDragMovesTheCropAlongThePointersWayAlone)
{
    Start(u"H.264");
    Run([&] {
        ToggleCrop();
        // Leaves a crop of 200 x 120 with its left edge at 20 and room to move both right and
        // down.
        TypeInset("CropLeft", u"20");
        TypeInset("CropRight", u"100");
        TypeInset("CropBottom", u"60");
        // Magnified, the pointer lies between the frame's pixel corners.
        Pick(u"View Zoom Level", u"200%");
        // 30 to the right adds 30 to the left inset and takes it from the right one, 20 + 30 and
        // 100 - 30. Top and bottom must not change by even one pixel through rounding.
        DragCrop({100.5f, 60.5f}, {130.5f, 60.5f});
        EXPECT_EQ(Fields(), u"50 0 70 60 ");
        DragCrop({100.5f, 60.5f}, {100.5f, 80.5f});
        EXPECT_EQ(Fields(), u"50 20 70 40 ");
        DragCrop({130.5f, 80.5f}, {100.5f, 80.5f});
        EXPECT_EQ(Fields(), u"20 20 100 40 ");
    });
}

TEST_F(Crop, ProportionsThatTheCropCannotTakeLeaveItAndThePopUpAsTheyWere)
{
    Start(u"H.264");
    Run([&] {
        int announced = 0;
        const MessageTap tap(Model().GetStationID(),
                             [&](const ZUP::Message& inMessage) { announced += inMessage.Is<VNT::SettingsChanged>(); });
        ToggleCrop();
        // Switching the crop on may announce changes of its own, which are not to be counted.
        announced = 0;
        Pick(kProportions, u"16:9");
        EXPECT_EQ(ByToolTip(kProportions).UI_GetDisplayText(), u"16:9");
        EXPECT_EQ(announced, 0) << "the frame has these proportions already";
        Pick(kProportions, u"None");
        // Leaves a strip of 60 x 180 at the right edge, which is what makes some proportions
        // impossible.
        TypeInset("CropLeft", u"260");

        // At 60 wide, 16:9 would need a height of 33.75, below the minimum of 40, so the pick is
        // refused and the pop-up goes back to what it showed. 4:3 needs 45 and gets 46, hence the
        // bottom inset of 180 - 46 = 134. Picking None frees the proportions without touching the
        // insets, so it announces nothing.
        const struct {
            UTF16String picked;
            UTF16String shown;
            UTF16String fields;
            int announced;
        } steps[] = {
            {u"16:9", u"None", u"260 0 0 0 ", 0},
            {u"4:3", u"4:3", u"260 0 0 134 ", 1},
            {u"16:9", u"4:3", u"260 0 0 134 ", 0},
            {u"None", u"None", u"260 0 0 134 ", 0},
        };
        for (const auto& step : steps) {
            // Counted per step, since the expected numbers are not running totals.
            announced = 0;
            Pick(kProportions, step.picked);
            EXPECT_EQ(ByToolTip(kProportions).UI_GetDisplayText(), step.shown) << testing::PrintToString(step.picked);
            EXPECT_EQ(Fields(), step.fields) << testing::PrintToString(step.picked);
            EXPECT_EQ(announced, step.announced) << testing::PrintToString(step.picked);
        }
    });
}

TEST_F(Crop, ADragShowsItselfWithoutFetchingFrames)
{
    const auto clip = ZUP::Make<CountingClip>(u"Clip", 320, 180);
    Start(u"H.264", clip);
    Run([&] {
        ToggleCrop();
        // Taken with the crop already on, so that the pictures differ just by what the pointer
        // brings up.
        const std::vector<std::uint32_t> plain = mDriver.GetPixels(Source());
        mDriver.MoveTo(Source(), InView(Source(), {0, 0}));
        EXPECT_EQ(utility::OS_ResourceManager::GetShownCursor(), 22002);
        EXPECT_NE(mDriver.GetPixels(Source()), plain) << "the size label";
        mDriver.MoveAway();
        EXPECT_EQ(mDriver.GetPixels(Source()), plain);

        // Read before the press and compared before the release, so it covers the drag itself: the
        // window has to redraw from the frame it already holds.
        const int requests = clip->requests;
        mDriver.Press(Source(), InView(Source(), {0, 0}));
        mDriver.MoveTo(Source(), InView(Source(), {60, 50}));
        EXPECT_EQ(Fields(), u"60 50 0 0 ");
        EXPECT_LE(ColorDistance(ColorAt(Source(), {3, 3}), 0xFF8E2F2f), 2) << "dimmed red";
        // This point is still inside the crop, so it must keep its exact colour while the corner
        // cut away is dimmed.
        EXPECT_EQ(ColorAt(Source(), {314, 174}), host::PatternClip::kBottomRightColor);
        EXPECT_EQ(clip->requests, requests);
        mDriver.Release();
    });
}

TEST_F(Crop, SurvivesWhateverIsNotACropEdit)
{
    Start(u"H.264");
    // The three extra sources are larger than the crop needs, too small for its insets, and
    // without any picture.
    AddSource(ZUP::Make<CountingClip>(u"Large", 640, 360));
    AddSource(ZUP::Make<CountingClip>(u"Tiny", 64, 48));
    AddSource(ZUP::Make<CountingClip>(u"Sound", 0, 0));
    RunAdvanced([&] {
        ToggleCrop();
        TypeInset("CropLeft", u"100");
        TypeInset("CropBottom", u"30");
        // The insets in the preset must stay the same throughout. What the source window shows may
        // differ, as it depends on the size of the source.
        const auto expectCrop = [&](const char* inAfter, const RectF& inShown) {
            EXPECT_EQ(HostCrop(), (CropSettings{true, CropType::ScaleToFit, {100, 0, 0, 30}})) << inAfter;
            EXPECT_EQ(Source().GetCropRect(), inShown) << inAfter;
            EXPECT_EQ(PresetPopup().UI_GetDisplayText(), u"Custom") << inAfter;
        };
        const RectF crop(100, 0, 220, 150);

        Model().Broadcast(VNT::RefreshPropertyVault());
        expectCrop("a refresh", crop);
        mDriver.Click(ByID("Video"));
        mDriver.Click(ByID("Video"));
        expectCrop("video off and on", crop);
        PickPreset(u"Handset 360p");
        // The full frame is shown while the other preset is selected. Going back to Custom has to
        // restore the crop that was set there.
        EXPECT_EQ(Source().GetCropRect(), kFullFrame);
        PickPreset(u"Custom");
        expectCrop("another preset and back", crop);

        Pick(u"Select Asset", u"Large");
        // Insets are distances from the edges, so the same ones leave 640 - 100 = 540 by 360 - 30
        // = 330.
        expectCrop("a larger source", {100, 0, 540, 330});
        Pick(u"Select Asset", u"Tiny");
        // The broadcast stands for an edit elsewhere. A left inset of 100 does not fit 64 columns,
        // so the full frame is shown, but that must not be written back over the insets.
        Model().Broadcast(VNT::SettingsChanged());
        expectCrop("an edit on a source that the crop does not fit", {0, 0, 64, 48});
        Pick(u"Select Asset", u"Sound");
        Model().Broadcast(VNT::SettingsChanged());
        Pick(u"Select Asset", u"Test Pattern");
        expectCrop("an edit on a source without video", crop);

        PickFormat(u"Glimmer Video");
        // Unlike a change of preset or source, a change of format drops the crop altogether.
        EXPECT_EQ(HostCrop(), CropSettings());
        EXPECT_EQ(Fields(), u"0 0 0 0 ");
        EXPECT_TRUE(ByID("CropLeft").UI_IsDisabled());
    });
}

TEST_F(Crop, APresetsCropIsShownAsItIsAndUnfitInsetsAsTheFullFrame)
{
    // Insets on the left, rectangles as left, top, width and height on the right: 320 - 10 - 30 =
    // 280 and 180 - 20 - 40 = 120. A negative inset, a pair that leaves no width and a pair whose
    // sum exceeds an int all count as unfit.
    const std::pair<CropInsets, RectF> cases[] = {{{10, 20, 30, 40}, {10, 20, 280, 120}},
                                                  {{-1, 0, 0, 0}, kFullFrame},
                                                  {{160, 0, 160, 0}, kFullFrame},
                                                  {{0, INT_MAX, 0, INT_MAX}, kFullFrame}};
    Start(u"H.264");
    Run([&] {
        ToggleCrop();
        // Gives the first preset a choice to clear: a crop that comes from a preset is not bound
        // to proportions.
        Pick(kProportions, u"4:3");
        for (const auto& c : cases) {
            SelectPresetWith({true, CropType::BlackBorders, c.first});
            EXPECT_EQ(Source().GetCropRect(), c.second);
            EXPECT_EQ(ByToolTip(kProportions).UI_GetDisplayText(), u"None");
            EXPECT_EQ(ByToolTip<controls::UI_Popup>(kCropType).UI_GetDisplayText(), u"Black Borders");
        }
    });
}

TEST_F(Crop, LoadingASavedCropKeepsThePresetsName)
{
    Start(u"H.264");
    Run([&] {
        ToggleCrop();
        TypeInset("CropTop", u"24");
        // Has to be set up before the click on Save that brings the dialog up.
        ExpectNameDialog(u"Cropped");
        mDriver.Click(ByID("Save"));
    });
    // A second dialog starts from what the first one saved.
    Start(u"H.264");
    AddSource(ZUP::Make<CountingClip>(u"Large", 640, 360));
    Run([&] {
        EXPECT_EQ(Fields(), u"0 24 0 0 ");
        Pick(u"Select Asset", u"Large");
        // A source of another size changes the rectangle to 360 - 24 = 336 rows, but it is not an
        // edit, so the preset's name must not turn into Custom.
        EXPECT_EQ(Source().GetCropRect(), RectF(0, 24, 640, 336));
        EXPECT_EQ(PresetPopup().UI_GetDisplayText(), u"Cropped");
        EXPECT_TRUE(HostCrop().enabled);
    });
}

TEST_F(Crop, ChangeOutputSizeBelongsToOneFormatAndSetsItsFrameSize)
{
    Start(u"H.264");
    AddSource(ZUP::Make<CountingClip>(u"Large", 640, 360));
    Run([&] {
        // Found once and used across the format changes below, so the pop-up has to stay the same
        // object while its items are switched on and off.
        auto& types = ByToolTip<controls::UI_Popup>(kCropType);
        EXPECT_FALSE(types.IsItemEnabled(2));
        PickFormat(u"Glimmer Video");
        ToggleCrop();
        mDriver.ClickTab(Pane(), u"Output");
        Pick(kCropType, u"Change Output Size");
        mDriver.ClickTab(Pane(), u"Source");
        TypeInset("CropLeft", u"120");
        EXPECT_EQ(HostCrop(), (CropSettings{true, CropType::ChangeOutputSize, {120, 0, 0, 0}}));
        // The output follows the crop: 320 - 120 = 200. The larger source below gives 640 - 120 =
        // 520 without a further edit.
        EXPECT_EQ(Width()->Read<std::int32_t>(), 200);
        EXPECT_EQ(Source().UI_GetDisplayText(), u"Source: 320 w X 180 h\nOutput: 200 w X 180 h");

        Pick(u"Select Asset", u"Large");
        EXPECT_EQ(HostCrop().type, CropType::ChangeOutputSize);
        EXPECT_EQ(Width()->Read<std::int32_t>(), 520);

        PickFormat(u"H.264");
        // A format without this type falls back to Scale To Fit instead of showing an item that is
        // disabled.
        EXPECT_EQ(types.UI_GetDisplayText(), u"Scale To Fit");
        EXPECT_FALSE(types.IsItemEnabled(2));
        PickFormat(u"Glimmer Video");
        EXPECT_TRUE(types.IsItemEnabled(2));
    });
}

TEST_F(Crop, ATypeThatTheTabDoesNotOfferHoldsForEveryAudienceUntilTheCodecChanges)
{
    // Only an exporter with a resize switch takes the type from a preset.
    Kilnhouse::FormatDescription format = host::DescribeWindowsMedia();
    format.video->params.push_back(host::Switch({Kilnhouse::kResizeVideoParam, u"Resize", u""}, true));
    // Goes in before Start, which asks for the format by name.
    Kilnhouse::InstallFormats({format});
    Start(u"Windows Media");
    Run([&] {
        PickPreset(u"Streaming, Three Rates");
        SelectPresetWith({true, CropType::ChangeOutputSize, {120, 0, 0, 0}});
        // Each audience has its own parameter group, and the width of 320 - 120 = 200 has to be
        // found in both.
        for (const int audience : {0, 1}) {
            Model().SelectParamGroup(audience);
            EXPECT_EQ(ByToolTip<controls::UI_Popup>(kCropType).UI_GetDisplayText(), u"Change Output Size");
            EXPECT_EQ(HostCrop().type, CropType::ChangeOutputSize);
            EXPECT_EQ(Width()->Read<std::int32_t>(), 200);
        }

        // With the video off there are no size rows, whose release would copy the settings anyway.
        mDriver.Click(ByID("Video"));
        Model().Broadcast(VNT::CodecChanged(1));
        Model().Broadcast(VNT::SettingsChanged());
        EXPECT_EQ(HostCrop().type, CropType::ScaleToFit);

        mDriver.Click(ByID("Video"));
        for (const int audience : {1, 0}) {
            Model().SelectParamGroup(audience);
            // With the type back at Scale To Fit the width no longer follows the crop, so it must
            // be open to edits in both audiences.
            EXPECT_FALSE(Width()->IsDisabled());
        }
    });
}

TEST_F(Crop, TheExporterHearsOfTheSwitchAndOfADragAndItsAnswerIsInThePreset)
{
    Start(u"H.264");
    Run([&] {
        // Each notice raises the width by 100, so the value also counts the notices: 200 after the
        // switch and 300 after the drag. A drag that reported every move would overshoot.
        std::int32_t width = 100;
        mHost->onParamChanged = [&](zkocore::UTF16View inParam) {
            if (inParam == u"CropSettingsChanged")
                VNT::WriteParam(Width(), width += 100);
            return false;
        };
        ToggleCrop();
        EXPECT_EQ(WidthOf(Model().GetCurrentPreset().GetPresetRef()), 200);
        DragCrop({0, 0}, {30, 20});
        EXPECT_EQ(WidthOf(Model().GetCurrentPreset().GetPresetRef()), 300);
        // The handler refers to the local width, so it is removed before that goes out of scope.
        mHost->onParamChanged = nullptr;
    });
}

} // namespace
} // namespace test

// Width and height: the link between them, and the crop that fixes them.
#include "PaneFixture.h"

#include "ConstrainedLinkButton.h"
#include "ParamAccess.h"
#include "PatternClip.h"

namespace test {
namespace {

using namespace Kilnhouse;
using host::Integer;

PresetDescription SizePreset(const char16_t* inName, std::int32_t inWidth, std::int32_t inHeight,
                             CropSettings inCrop = {})
{
    return {inName,
            u"",
            {.targets = {{.settings = {{kVideoWidthParam, inWidth}, {kVideoHeightParam, inHeight}}}}, .crop = inCrop}};
}

// The insets run left, top, right, bottom, so this crop takes 4 + 10 = 14 off the width and 2 + 4
// = 6 off the height.
constexpr CropSettings kResizingCrop{true, CropType::ChangeOutputSize, {4, 2, 10, 4}};

class FrameSize : public PaneFixture {
protected:
    // HD comes first and is the preset that a newly opened model starts with, so its 1920x1080
    // replaces the 720x480 given to the parameters. The resize switch goes in front, which makes
    // the width child 1 of the group; one test disables the width by that index.
    static FormatDescription SizedFormat(bool inHasResizeSwitch = true)
    {
        std::vector<ParamDescription> params{Integer({kVideoWidthParam, u"Width", u""}, 720).Between(1, 4000),
                                             Integer({kVideoHeightParam, u"Height", u""}, 480).Between(1, 4000),
                                             Integer(Named(u"Lines"), 480).NotBelow(kVideoHeightParam)};
        if (inHasResizeSwitch)
            params.insert(params.begin(), host::Switch({kResizeVideoParam, u"Resize", u""}, false));
        FormatDescription format = FormatWith({host::Group(Named(u"Basic"), params)});
        format.systemPresets = {SizePreset(u"HD", 1920, 1080), SizePreset(u"SD", 640, 480), SizePreset(u"Odd", 490, 10),
                                SizePreset(u"Cropped", 300, 200, kResizingCrop)};
        return format;
    }

    /// Does the preview's part: it repeats its message whenever the settings or the rows change.
    void AddPreview()
    {
        // Needs the model's station, so it can be called only after Open. The message it sends is
        // neither of the two it reacts to, so it does not set itself off again.
        mPreview.emplace(mModel->GetStationID(), [this](const ZUP::Message& inMessage) {
            if (inMessage.Is<VNT::RefreshPropertyVault>())
                mCropInPreset = mModel->GetCurrentPreset().GetPresetRef()->GetCropEnabled();
            if (inMessage.Is<VNT::SettingsChanged>() || inMessage.Is<VNT::RefreshPropertyVault>())
                mModel->Broadcast(VNT::StandardFilterSettingsChanged());
        });
    }

    // The announcement comes last, so that whoever answers it reads the complete crop. Call
    // AddPreview first: the fixture sends StandardFilterSettingsChanged from there.
    void Crop(const CropSettings& inCrop)
    {
        const auto crop = mModel->GetEncoder()->GetStandardFilterSettings();
        crop->SetCropEnabled(inCrop.enabled);
        crop->SetCropType(inCrop.type);
        crop->SetCropInsets(inCrop.insets.left, inCrop.insets.top, inCrop.insets.right, inCrop.insets.bottom);
        Announce(VNT::SettingsChanged());
    }

    void Choose(const char16_t* inPreset)
    {
        Pick(VNT::kPresetSystem, inPreset);
        mDriver.Settle();
    }

    /// As the rows show it, which must be what the exporter holds.
    std::string Size() const
    {
        EXPECT_EQ(Control(u"Width").GetValue(), Number(kVideoWidthParam));
        EXPECT_EQ(Control(u"Height").GetValue(), Number(kVideoHeightParam));
        return std::to_string(Number(kVideoWidthParam)) + "x" + std::to_string(Number(kVideoHeightParam));
    }

    VNT::ConstrainedLinkButton& Link() const { return UIDriver::Find<VNT::ConstrainedLinkButton>(Pane()); }

    std::optional<MessageTap> mPreview;
    bool mCropInPreset = false;
};

TEST_F(FrameSize, TheLinkKeepsTheProportionOfTheCurrentPreset)
{
    Open(SizedFormat());
    // Each size follows from the chosen preset's proportion, rounded and kept in range: 1001 x
    // 1080 / 1920 is 563.06 and gives 563, while 9999 is first cut to 4000, which gives 2250. Odd
    // is 490 to 10, so a width of 49 brings the height down to 1, the least it may be.
    const struct {
        const char16_t* preset;
        const char16_t* side;
        const char16_t* typed;
        const char* size;
    } cases[] = {
        {u"HD", u"Width", u"1280", "1280x720"}, {u"HD", u"Width", u"1001", "1001x563"},
        {u"HD", u"Height", u"540", "960x540"},  {u"HD", u"Width", u"9999", "4000x2250"},
        {u"SD", u"Width", u"800", "800x600"},   {u"Odd", u"Width", u"49", "49x1"},
    };
    for (const auto& test : cases) {
        Choose(test.preset);
        mDriver.EnterText(Control(test.side), test.typed);
        EXPECT_EQ(Size(), test.size);
        EXPECT_GE(Control(u"Lines").GetValue(), Number(kVideoHeightParam)) << "a row that follows the other side";
        EXPECT_EQ(DescribeCurrent(), "Custom " + std::to_string(Number(kVideoWidthParam)));
    }

    Choose(u"SD");
    // With a constrained width of 0 the link has nothing to calculate from, and each side takes
    // what is typed. SD's 4:3 would otherwise have turned the height of 60 into a width of 80.
    mModel->SetConstrainedWidth(0);
    mDriver.EnterText(Control(u"Width"), u"50");
    mDriver.EnterText(Control(u"Height"), u"60");
    EXPECT_EQ(Size(), "50x60") << "there is no proportion to keep";
}

TEST_F(FrameSize, TheLinkButtonFreesTheSidesAndTakesTheNewProportion)
{
    Open(SizedFormat());
    const Texts controls{"Basic", "Resize", "Width", "Height", "Constrain width/height", "Lines"};
    EXPECT_EQ(ListControls(), controls);
    Announce(VNT::PropertyChanged(Param(u"Basic")->GetParamID()));
    EXPECT_EQ(ListControls(), controls);

    mDriver.Click(Link());
    EXPECT_EQ(mDescription, u"Use to constrain width/height");
    EXPECT_FALSE(Link().GetPicture());
    // With the link off the height stays at HD's 1080, which leaves a proportion of 2:1 for the
    // next click to take up. HD's own would later make 100 into 56.
    mDriver.EnterText(Control(u"Width"), u"2160");
    EXPECT_EQ(Size(), "2160x1080");

    mDriver.Click(Link());
    EXPECT_TRUE(Link().GetPicture());
    mDriver.EnterText(Control(u"Width"), u"100");
    EXPECT_EQ(Size(), "100x50");
}

TEST_F(FrameSize, AnExporterThatRejectsEitherSideGetsTheEditedOneBack)
{
    Open(SizedFormat());
    // The exporter answers a width with a change of everything, which the linked edit takes as a
    // refusal: the typed 1280 is given up and both sides stay as HD has them.
    mRefreshesAll = kVideoWidthParam;
    mDriver.EnterText(Control(u"Width"), u"1280");
    EXPECT_EQ(Size(), "1920x1080");
    EXPECT_EQ(mHeard, (Texts{"refresh", "settings"}));

    mCommitted.clear();
    mDriver.EnterText(Control(u"Height"), u"720");
    EXPECT_EQ(Number(kVideoHeightParam), 1080);
    // The height of 720 is committed first, then the linked width is refused, so the height has to
    // be committed a second time to bring back 1080.
    EXPECT_EQ(mCommitted, (Texts{"CRVNVideoHeight", "CRVNVideoWidth", "CRVNVideoHeight"}));
}

TEST_F(FrameSize, AResizingCropFixesTheSizeUntilItEnds)
{
    for (const char16_t* refreshesAll : {u"", kVideoWidthParam, kResizeVideoParam}) {
        Open(SizedFormat());
        AddPreview();
        mRefreshesAll = refreshesAll;
        // Starts as true, so a pass without a refresh goes through, while a refresh that comes
        // before the crop is in the preset turns it to false.
        mCropInPreset = true;

        Crop(kResizingCrop);
        EXPECT_EQ(Size(), "50x30");
        EXPECT_TRUE(Param(kResizeVideoParam)->Read<bool>());
        EXPECT_EQ(DescribeCurrent(), "Custom 50");
        EXPECT_TRUE(mCropInPreset);
        EXPECT_FALSE(Link().GetValue());
        EXPECT_EQ(ListControls(), (Texts{"Basic", "Resize (off)", "Width (off)", "Height (off)",
                                         "Constrain width/height (off)", "Lines"}));

        mCommitted.clear();
        mDriver.EnterText(Control(u"Lines"), u"2000");
        EXPECT_EQ(mCommitted, Texts{"Lines"});

        // The next window finds the parameters as this one left them.
        RebuildTabs();
        mTabs->SelectTabByID(VNTUI::kTab_Video);
        // Black borders do not fix the output size, so this ends the hold on it. The sides keep
        // 50x30 instead of going back, and the new window must enable controls that the old one
        // had disabled.
        Crop({true, CropType::BlackBorders, kResizingCrop.insets});
        EXPECT_EQ(Size(), "50x30");
        EXPECT_EQ(ListControls(), (Texts{"Basic", "Resize", "Width", "Height", "Constrain width/height", "Lines"}));
    }
}

TEST_F(FrameSize, AnExporterThatInsistsOnItsOwnWidthIsNotAskedForEver)
{
    Open(SizedFormat());
    AddPreview();
    int offers = 0;
    mScript->onParamChanged = [&](UTF16View inParam) {
        // The exporter writes 48 over the width it is offered. The limit of 100 lets endless
        // offers end in a failed count instead of a hanging test.
        if (inParam == kVideoWidthParam && ++offers < 100)
            VNT::WriteParam(Param(kVideoWidthParam), 48);
        return true;
    };
    Crop(kResizingCrop);
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(Size(), "48x30");
}

TEST_F(FrameSize, TheCroppedWidthIsInSquarePixelsAndNeedsNoResizeSwitch)
{
    Open(SizedFormat(false));
    host::ClipInfo info = host::PatternClip::GetStandardInfo();
    info.width = 720;
    info.height = 480;
    info.pixelAspectRatio = {10, 11};
    const auto clip = ZUP::Make<host::PatternClip>(info);
    mModel->AddSource(clip, clip, clip->GetTimeDisplayCode());
    mModel->SetCurrentSource(1);
    AddPreview();

    Crop(kResizingCrop);
    // (720 - 14) x 10 / 11 is 641.8, hence 642; the height just loses its 6 lines.
    EXPECT_EQ(Size(), "642x474");
    Crop({true, CropType::ChangeOutputSize, {700, 0, 700, 0}});
    // 700 + 700 is more than the 720 there are, so the whole picture counts: 720 x 10 / 11 is
    // 654.5, hence 655.
    EXPECT_EQ(Size(), "655x480") << "insets that leave no picture count as none";
}

TEST_F(FrameSize, APresetWithSuchACropStaysThatPresetAndHoldsTheNewSize)
{
    Open(SizedFormat());
    AddPreview();
    Choose(u"Cropped");
    EXPECT_EQ(Size(), "50x30");
    EXPECT_EQ(DescribeCurrent(), "Cropped 50");
    EXPECT_EQ(mModel->GetCurrentPreset(), mModel->FindPreset(VNT::kPresetSystem, u"Cropped"));
    // The fixed size goes into the current preset alone; the system preset of that name still has
    // its width of 300.
    EXPECT_EQ(WidthOf(mModel->FindPreset(VNT::kPresetSystem, u"Cropped").GetPresetRef()), 300);

    Choose(u"SD");
    EXPECT_EQ(DescribeCurrent(), "SD 640");
    EXPECT_FALSE(Control(u"Width").UI_IsDisabled());
}

TEST_F(FrameSize, WhatTheExporterDisabledIsNeitherEnabledNorCommitted)
{
    FormatDescription format = SizedFormat();
    format.video->params.front().children.at(1).flags |= kParamDisabled;
    Open(format);
    AddPreview();
    Announce(VNT::RefreshPropertyVault());
    EXPECT_EQ(mCommitted, Texts{});
    EXPECT_EQ(DescribeCurrent(), "HD 1920");

    Crop(kResizingCrop);
    mCommitted.clear();
    Crop({});
    // The end of the crop commits the height but not the width, which the exporter had disabled
    // before the crop and which therefore stays off.
    EXPECT_EQ(mCommitted, (Texts{"91", "CRVNVideoHeight"}));
    EXPECT_TRUE(Control(u"Width").UI_IsDisabled());
    EXPECT_FALSE(Control(u"Height").UI_IsDisabled());
}

} // namespace
} // namespace test

/*
 * Checks what the preview windows draw and how the dialog's preview side is laid out. Some tests
 * run the whole dialog and read colours, scales and widths from it, while others show a single
 * output window and hand it pixels directly. A counting clip reveals whether frames were asked for
 * and can refuse to deliver them. Dialog tests that need a state to persist call Start and Run a
 * second time and look for it there.
 */
#include "ModelFixture.h"
#include "PreviewFixture.h"
#include "VNTSplitterView.h"

#include <zkoui/UI_TabWell.h>

namespace test {
namespace {

using host::PatternClip;
using namespace zkoui;

constexpr char16_t kZoom[] = u"View Zoom Level";

class PreviewDisplay : public PreviewFixture {
protected:
    // The window must have a transform from frame to view, which is read here without a check.
    static PointF ScaleOf(const VNTUI::VNTPreviewWindow& inWindow) { return inWindow.GetFrameToView()->GetScale(); }
};

TEST_F(PreviewDisplay, BothTabsShowTheFrameUprightAndInItsColours)
{
    Start(u"H.264");
    Run([&] {
        for (const char16_t* tab : {u"Source", u"Output"}) {
            mDriver.ClickTab(Pane(), tab);
            auto& window = The<VNTUI::VNTPreviewWindow>();
            // A fortieth of the height moves the sample points off the very edge and into the
            // corner patches: 4.5 pixels for the source and 18 for the output.
            const RectF corners = RectF({0, 0}, window.GetFrameSize()).Inset(window.GetFrameSize().y / 40);
            EXPECT_EQ(ColorAt(window, corners.Origin()), PatternClip::kTopLeftColor);
            EXPECT_EQ(ColorAt(window, corners.TopRight()), PatternClip::kTopRightColor);
            EXPECT_EQ(ColorAt(window, corners.BottomRight()), PatternClip::kBottomRightColor);
            EXPECT_EQ(window.UI_GetDisplayText(), u"Source: 320 w X 180 h\nOutput: 1280 w X 720 h");
        }
        // An audio format has no picture, so a notice takes its place and the zoom control goes
        // away.
        PickFormat(u"Waveform Audio");
        EXPECT_TRUE(Shows(u"No Preview Available"));
        EXPECT_FALSE(ByToolTip(kZoom).UI_IsVisible());
    });
}

TEST_F(PreviewDisplay, AWindowIsBlackUntilItGetsAFrameInEitherByteOrder)
{
    const auto window = zkocore::utility::MakeCounted<VNTUI::VNTOutputPreviewWindow>();
    mDriver.Show(window);
    // Size and depth are given before any frame data. Until data arrives the window must be opaque
    // black.
    window->SetFrameSize({1, 1});
    window->SetBitsPerPixel(32);
    EXPECT_EQ(ColorAt(*window, {0.5f, 0.5f}), 0xFF000000);

    // The same four bytes are read both ways: as ARGB, red is 0x10 and green 0x20, and as BGRA it
    // is the reverse. Blue and alpha are 0xFF either way, so a wrong order shows up in red and
    // green.
    const std::uint8_t pixel[] = {0xFF, 0x10, 0x20, 0xFF};
    window->SetFrameData(pixel, 4, 4, Kilnhouse::kPixelFormatARGB);
    EXPECT_EQ(ColorAt(*window, {0.5f, 0.5f}), 0xFF1020FF);
    window->SetFrameData(pixel, 4, 4, Kilnhouse::kPixelFormatBGRA);
    EXPECT_EQ(ColorAt(*window, {0.5f, 0.5f}), 0xFF2010FF);
}

TEST_F(PreviewDisplay, FineLinesInAFittedFrameBlendEvenly)
{
    constexpr int kWidth = 1920;
    constexpr int kHeight = 1080;
    std::vector<Kilnhouse::Pixel> lines(std::size_t{kWidth} * kHeight, 0xFF000000);
    // The width is even, so every second pixel gives white columns that line up from row to row.
    for (std::size_t i = 0; i < lines.size(); i += 2)
        lines[i] = 0xFFFFFFFF;

    const auto window = zkocore::utility::MakeCounted<VNTUI::VNTOutputPreviewWindow>();
    mDriver.Show(window, 400, 300);
    window->SetFrameSize({kWidth, kHeight});
    window->SetBitsPerPixel(32);
    window->SetFrameData(reinterpret_cast<const std::uint8_t*>(lines.data()), kWidth * 4, lines.size() * 4,
                         Kilnhouse::kPixelFormatBGRA);
    // At 400 view pixels for 1920 columns, one screen pixel covers nearly five of them. Blending
    // gives a grey near 0x80, while picking single columns would give black or white at some of
    // these points.
    for (int x = 900; x < 1000; x += 10)
        EXPECT_NEAR(ColorAt(*window, {static_cast<float>(x), 500}) & 0xFF, 0x80, 0x20) << x;
}

TEST_F(PreviewDisplay, AFrameThatCannotBeHadLeavesThePictureBeforeIt)
{
    const auto clip = ZUP::Make<CountingClip>(u"Damaged", 320, 180);
    Start(u"H.264", clip);
    Run([&] {
        const std::vector<std::uint32_t> first = mDriver.GetPixels(Source());
        // The first step forward yields no frame and must leave the picture as it was. The second
        // yields one that differs, which proves that the steps do redraw the window.
        for (const bool damaged : {true, false}) {
            clip->damaged = damaged;
            Model().Broadcast(VNTUI::TimelineCurPosChange(VNTUI::TimeStep::Forward));
            EXPECT_EQ(mDriver.GetPixels(Source()) == first, damaged);
        }
    });
}

TEST_F(PreviewDisplay, ZoomIsPerTabAndWithTheAspectModeOutlastsTheDialog)
{
    const auto clip = ZUP::Make<CountingClip>(u"Wide", 320, 180, 10, STQ::PixelAspectRatio(2, 1));
    Start(u"H.264", clip);
    Run([&] {
        mDriver.Click(Source());
        mDriver.PressKey(ui::CharacterKey(u'='), ui::kModifier_Control);
        // From Fit the first step in goes to 150%, as it would from 100%. Pixels twice as wide as
        // high make that 3 across and 1.5 down.
        EXPECT_EQ(ScaleOf(Source()), PointF(3, 1.5f));
        Pick(kZoom, u"800%");
        const PointF center = InView(Source(), {160, 90}) - Source().GetViewableRectF().Center();
        EXPECT_LT(std::hypot(center.x, center.y), 20) << "zooming keeps the middle in view";

        mDriver.ClickTab(Pane(), u"Output");
        EXPECT_EQ(ByToolTip(kZoom).UI_GetDisplayText(), u"Fit");
        // Steps the output tab from Fit to 75%, which the second dialog has to find again.
        mDriver.PressKey(ui::CharacterKey(u'-'), ui::kModifier_Control);

        // The expected choice is set up before the click that opens the menu, and what the menu
        // showed is read afterwards.
        const SeenMenu& menu = mDriver.ExpectMenu(u"1:1 Pixel Preview");
        auto& tabs = UIDriver::Find<controls::UI_TabWell>(Pane());
        mDriver.ClickAt(tabs, tabs.UI_GetBoundsF().TopRight() + PointF(-8, 8));
        EXPECT_TRUE(menu.items.at(0).checked);
    });
    Start(u"H.264", clip);
    Run([&] {
        // 1:1 pixels leave out the pixel aspect, so 800% is now 8 both ways instead of 16 across.
        EXPECT_EQ(ScaleOf(Source()), PointF(8, 8));
        EXPECT_EQ(ByToolTip(kZoom).UI_GetDisplayText(), u"800%");
        Pick(kZoom, u"Fit");
        EXPECT_EQ(Source().GetViewableRectF(), Source().UI_GetBoundsF()) << "the scroll bars have gone";
        mDriver.Click(ByToolTip(u"Switch to Output"));
        EXPECT_EQ(ByToolTip(kZoom).UI_GetDisplayText(), u"75%");
        // One step by key and one by message: 75% to 50% to 25%.
        mDriver.PressKey(ui::CharacterKey(u'-'), ui::kModifier_Control);
        Model().Broadcast(VNTUI::ZoomPreviewChange(1));
        EXPECT_EQ(ScaleOf(Output()), PointF(0.25f, 0.25f));
    });
}

TEST_F(PreviewDisplay, TheSettingsSideKeepsItsWidthAndCollapses)
{
    Start();
    std::vector<bool> announced;
    const MessageTap tap(Model().GetStationID(), [&](const ZUP::Message& inMessage) {
        if (const auto* change = inMessage.As<VNT::PreviewSizeChanged>())
            announced.push_back(change->collapsed);
    });
    Run([&] {
        auto& splitter = The<VNTUI::VNTSplitterView>();
        UI_Node& settings = *splitter.GetBottomRightView();
        const auto settingsWidth = [&] { return settings.UI_GetLocalRectF().width; };
        // Worked out at each call because the bar moves. The height of 30 keeps clear of the bar's
        // centre, where a click collapses the settings.
        const auto grip = [&] { return PointF(splitter.GetBarRect().Center().x, 30); };

        mDriver.ResizeWindow(splitter, 1100, 700);
        EXPECT_EQ(settingsWidth(), 432);
        // The bar takes the remaining 8: 1100 - 660 - 432.
        EXPECT_EQ(Pane().UI_GetLocalRectF(), RectF(0, 0, 660, 700));
        mDriver.Drag(splitter, grip(), {0, 30});
        EXPECT_EQ(Pane().UI_GetLocalRectF().width, Pane().GetMinimumWidth());
        // With its centre at 596 the bar ends at 600, which leaves 500 for the settings. The wider
        // window then gives its extra 100 to the preview.
        mDriver.Drag(splitter, grip(), {596, 30});
        mDriver.ResizeWindow(splitter, 1200, 700);
        EXPECT_EQ(settingsWidth(), 500);

        mDriver.Press(splitter, grip());
        mDriver.MoveTo(splitter, PointF(1190, 30));
        // The settings stop at their minimum of 432 however far the bar is pulled, and Escape
        // brings back the 500 from before the press.
        EXPECT_EQ(settingsWidth(), 432);
        mDriver.PressKey(ui::kKey_Escape);
        mDriver.Release();
        EXPECT_EQ(settingsWidth(), 500);

        mDriver.ClickAt(splitter, splitter.GetBarRect().Center());
        EXPECT_FALSE(settings.UI_IsShown());
        mDriver.ClickAt(splitter, grip());
        EXPECT_EQ(settingsWidth(), 500);

        mDriver.ClickAt(splitter, splitter.GetBarRect().Center());
        mDriver.ResizeWindow(splitter, 900, 700);
        EXPECT_EQ(splitter.GetBarRect().Right(), 900);
        mDriver.ClickAt(splitter, grip());
        // Keeping 500 would leave the preview 392 of the 900, so the settings reopen at 432 and
        // the preview gets 460.
        EXPECT_EQ(settingsWidth(), 432);
    });
    // Two collapses and two reopenings. Drags, the cancelled drag and resizing the window announce
    // nothing.
    EXPECT_EQ(announced, std::vector({true, false, true, false}));
}

TEST_F(PreviewDisplay, TheSettingsOnlyWindowFetchesNoFrames)
{
    const auto clip = ZUP::Make<CountingClip>(u"Clip", 320, 180);
    Start(u"H.264", clip);
    Run([&] { PickPreset(u"Handset 360p"); }, VNT::kModeSettingsOnly);
    EXPECT_EQ(clip->requests, 0);
}

} // namespace
} // namespace test

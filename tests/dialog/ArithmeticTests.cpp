/*
 * Checks the arithmetic behind the dialog without opening a window: the text for an estimated
 * size, the frames that the layout functions give the controls, and the fitting of a stored window
 * frame onto the present screens. The layout tests run PlaceTopControls first and hand its bottom
 * to PlaceLowerArea, so a change to the upper rows also shifts the numbers expected below them.
 * Expected values are literals compared exactly.
 */
#include "EstimatedFileSize.h"
#include "SettingsLayout.h"
#include "WindowPlacement.h"

#include <VNT/DialogFlags.h>

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace VNTUI::SettingsLayout;

constexpr TextWidths kTextWidths{.widestLabel = 60, .exportVideo = 65.5F, .exportAudio = 64, .openInHandsetry = 92};

// Sizes are cut down, not rounded: 500000 bytes for 10 seconds make 4.77 MB and read 4 MB. Exactly
// 1 << 20 bytes still read as KB; one more byte turns to MB. Without a duration, and for the 512
// bytes that 2048 makes in 0.25 seconds, the rate is shown instead. A rate below 1024 gives no
// text. The last row's product does not fit in 32 bits.
TEST(EstimatedFileSize, ChoosesBetweenSizeAndRateAndTheirUnits)
{
    constexpr std::uint32_t kMega = 1 << 20;
    const struct {
        std::uint32_t rate;
        double seconds;
        const char* text;
    } cases[] = {
        {500000, 10, "4 MB"},
        {100000, 10, "976 KB"},
        {kMega, 1, "1024 KB"},
        {kMega + 1, 1, "1 MB"},
        {3 * kMega, 0, "3 MB/Sec"},
        {2 * kMega - 1, 0, "2047 KB/Sec"},
        {2048, 0.25, "2 KB/Sec"},
        {0, 10, ""},
        {1023, 10, ""},
        {UINT32_MAX, 24 * 3600, "353894399 MB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zkocore::utility::UTF16to8(VNTUI::FormatEstimatedFileSize(c.rate, ZUP::Time::FromSeconds(c.seconds))),
                  c.text)
            << c.rate << " for " << c.seconds;
    }
}

TEST(SettingsLayout, PlacesTheFullSetAtTheMinimumSize)
{
    // The widest label needs only 60, yet its column stays 105 wide, so controls start at 30 + 105
    // + 10 = 145 and end at 432 - 30 = 402.
    const TopControls top = PlaceTopControls(VNT::kAllElements, 432, kTextWidths);
    EXPECT_EQ(top.format.label, RectF(30, 42, 105, 20));
    EXPECT_EQ(top.format.control, RectF(145, 42, 257, 20));
    EXPECT_EQ(top.preset.control, RectF(145, 72, 183, 20));
    EXPECT_EQ(top.savePreset, RectF(338, 72, 20, 20));
    EXPECT_EQ(top.importMarker, RectF(360, 102, 20, 20));
    EXPECT_EQ(top.outputName.control, RectF(145, 132, 257, 14));
    EXPECT_EQ(top.exportAudio, RectF(129, 156, 87, 14));
    EXPECT_EQ(top.modeToggle, RectF(386, 156, 16, 16));

    const LowerArea lower = PlaceLowerArea({432, 622}, top.bottom, 77);
    EXPECT_EQ(lower.summary, RectF(30, 176, 372, 77));
    EXPECT_EQ(lower.tabs, RectF(0, 278, 432, 280));
    EXPECT_EQ(lower.descriptionBar, RectF(0, 562, 432, 19));
    EXPECT_EQ(lower.estimatedSizeValue, RectF(15, 601, 202, 14));
    EXPECT_EQ(lower.ok, RectF(227, 585, 90, 22));
}

TEST(SettingsLayout, LongTranslationsMoveTheControlsAndSpareTheModeButton)
{
    // A label of 130 outgrows the column of 105 and moves the controls to 30 + 130 + 10 = 170. The
    // check box with the text of 300 is cut to end at 376, 10 before the mode button.
    const TopControls top = PlaceTopControls(VNT::kAllElements, 432, {130, 70, 70, 300});
    EXPECT_EQ(top.format.control.left, 170);
    EXPECT_EQ(top.outputName.control.left, 170);
    EXPECT_EQ(top.openInHandsetry.Right(), 376);
}

TEST(SettingsLayout, NothingOverlapsWithAnyFlagWord)
{
    using namespace VNT;
    constexpr std::uint32_t kRead = kElementFormatRow | kElementPresetRow | kElementImportPreset | kElementSavePreset |
                                    kElementDeletePreset | kElementExportAudio | kElementExportVideo |
                                    kElementComments | kElementOpenInHandsetry | kElementImportMarker |
                                    kElementSaveMarker | kElementModeButton | kElementOutputName;

    // Counts down through every subset of the bits.
    for (std::uint32_t word = kRead; word != 0; word = (word - 1) & kRead) {
        const TopControls top = PlaceTopControls(word, 432, kTextWidths);
        const RectF frames[] = {top.format.control,   top.preset.control,
                                top.comments.control, top.outputName.control,
                                top.savePreset,       top.importPreset,
                                top.deletePreset,     top.saveMarker,
                                top.importMarker,     top.exportVideo,
                                top.exportAudio,      top.openInHandsetry,
                                top.modeToggle,       PlaceLowerArea({432, 622}, top.bottom, 77).summary};
        // Takes each pair once, 91 for the 14 frames. ASSERT_TRUE ends the test at the first
        // overlap, which keeps thousands of flag words from repeating it.
        for (std::size_t a = 0; a < std::size(frames); ++a) {
            for (std::size_t b = 0; b < a; ++b)
                ASSERT_TRUE(frames[a].Intersection(frames[b]).IsEmpty())
                    << a << " over " << b << " with " << std::hex << word;
        }
    }
}

// Stored edges are left, top, right and bottom, while the result is a position with a size. The
// size is first held between 432 x 622 and the screen, then the frame is moved: a bottom at 1100
// becomes a top of 1000 - 622 = 378. A frame that touches no screen is centred on the first, (1600
// - 900) / 2 = 350.
TEST(WindowPlacement, BringsAStoredFrameWhollyOntoOneScreen)
{
    using zkoui::ScreenRect;
    const std::vector<ScreenRect> screens = {{0, 0, 1600, 1000}, {-1200, 0, 1200, 900}};
    const struct {
        const char* name;
        VNT::StoredWindowEdges stored;
        ScreenRect expected;
    } cases[] = {
        {"as it was", {100, 50, 1000, 750}, {100, 50, 900, 700}},
        {"on the second screen", {-1100, 50, -200, 750}, {-1100, 50, 900, 700}},
        {"on a screen that is gone", {3000, 50, 3900, 750}, {350, 150, 900, 700}},
        {"too small", {100, 50, 200, 100}, {100, 50, 432, 622}},
        {"inside out", {100, 50, 0, 0}, {100, 50, 432, 622}},
        {"from a larger screen", {0, 0, 3840, 2160}, {0, 0, 1600, 1000}},
        {"maximised, its border beyond the edges", {-4, -4, 1604, 1004}, {0, 0, 1600, 1000}},
        {"its bottom below the screen", {100, 600, 1000, 1100}, {100, 378, 900, 622}},
        {"mostly on the first screen", {-300, 100, 600, 800}, {0, 100, 900, 700}},
        {"taller than its screen", {-1100, 0, -200, 950}, {-1100, 0, 900, 900}},
        {"nonsense", {INT_MIN, INT_MAX, INT_MAX, INT_MIN}, {0, 189, 1600, 622}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VNT::FitToScreens(c.stored, {432, 622}, screens), c.expected) << c.name;
}

} // namespace

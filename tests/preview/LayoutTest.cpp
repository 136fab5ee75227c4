/*
 * Checks the arithmetic behind the preview's layout without opening a window: the size of the
 * shown frame, zoom steps, the crop toolbar, places on the time track and the split between
 * preview and settings. The tests are tables of inputs and results, with many values chosen on
 * either side of a limit.
 */
#include "CropToolbarLayout.h"
#include "FrameLayout.h"
#include "Printing.h"
#include "SplitLimits.h"
#include "TimeTrack.h"

#include <gtest/gtest.h>

namespace VNTUI {
namespace {

using zkocore::geom::PointF;

TEST(FrameLayout, FitsOrMagnifiesTheAspectCorrectedFrame)
{
    // Fitting leaves 50 of the visible size free each way: 650 gives 600 across, and 720 x 10/11
    // to 480 then makes it 440 high. A fixed zoom ignores the visible size unless nothing is left
    // of it, as with a width of 50. An aspect without a denominator or an empty frame gives no
    // size.
    const struct {
        PointF frame;
        STQ::PixelAspectRatio pixelAspect;
        int zoom;
        PointF visible;
        PointF displayed;
    } cases[] = {
        {{720, 480}, {10, 11}, kZoomFit, {650, 650}, {600, 440}},
        {{720, 480}, {10, 11}, kZoomFit, {2000, 270}, {300, 220}},
        {{720, 480}, {10, 11}, 5, {100, 100}, {7200.0f / 11, 480}},
        {{720, 480}, {1, 1}, 1, {100, 100}, {5760, 3840}},
        {{720, 480}, {1, 1}, 9, {100, 100}, {72, 48}},
        {{720, 480}, {1, 1}, 5, {50, 600}, {0, 0}},
        {{720, 480}, {1, 0}, kZoomFit, {650, 650}, {0, 0}},
        {{0, 0}, {1, 1}, kZoomFit, {650, 650}, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetDisplayedSize(c.frame, c.pixelAspect, MagnificationOfZoom(c.zoom), c.visible), c.displayed);
}

TEST(FrameLayout, ZoomStepsEndAtTheLimitsAndLeaveFitAsFromActualSize)
{
    // Smaller numbers magnify more, from 1 to 9. Fit steps as 5 does, an end has no step beyond
    // it, and 10 is no zoom at all.
    const struct {
        int from;
        std::optional<int> in;
        std::optional<int> out;
    } cases[] = {{kZoomFit, 4, 6}, {5, 4, 6}, {1, {}, 2}, {9, 8, {}}, {10, {}, {}}};
    for (const auto& c : cases) {
        EXPECT_EQ(StepZoom(c.from, false), c.in) << c.from;
        EXPECT_EQ(StepZoom(c.from, true), c.out) << c.from;
    }
}

TEST(CropToolbarLayout, GainsLabelsFromTheLeftAsItWidens)
{
    const CropToolbarWidths widths{{20, 21, 30, 40}, 15, 90, 60};
    // Labels come first, then the one for the proportions, then the units. The four labels take 20
    // + 21 + 30 + 40 = 111, and the next needs 95 more, so it is missing at 205 and there at 206.
    // The last field moves by three units of 20 from 242 to 302, as its own unit stands after it.
    const struct {
        float spare;
        std::string labels;
        float lastField;
        float popUp;
    } cases[] = {
        {19, "", 131, 180},       {20, "L", 151, 200},       {205, "LLLL", 242, 291},
        {206, "LLLLP", 242, 386}, {226, "LuLLLP", 262, 406}, {286, "LuLuLuLuP", 302, 461},
    };
    for (const auto& c : cases) {
        const CropToolbarLayout layout = LayOutCropToolbar(widths, 300 + c.spare);
        std::string labels;
        for (const CropToolbarLayout::Field& field : layout.fields)
            labels += std::string(field.label ? "L" : "") + (field.unit ? "u" : "");
        EXPECT_EQ(labels + (layout.proportionsLabel ? "P" : ""), c.labels);
        EXPECT_EQ(layout.fields.back().value, c.lastField) << c.spare;
        EXPECT_EQ(layout.popUp, c.popUp) << c.spare;
    }
}

TEST(TimeTrack, MapsADayLongClipAndOneWithoutDuration)
{
    const auto hours = [](double inHours) { return ZUP::Time::FromSeconds(inHours * 3600); };
    const TimeTrack day{10, 100, {hours(0), hours(24)}};
    // A third of the track is 33.3, and the place is rounded down: 10 + 33. The out point at two
    // thirds likewise becomes 76 and not 77.
    EXPECT_EQ(day.PlaceOfInPoint(hours(8)), 43);
    EXPECT_EQ(day.PlaceOfOutPoint(hours(16)), 76);
    EXPECT_EQ(day.TimeAt(35), hours(6));
    EXPECT_EQ(day.TimeAt(-5), hours(0));
    EXPECT_EQ(day.TimeAt(500), hours(24));

    // With no duration to divide by, the in and out points take the two ends, and every place
    // means the same time.
    const TimeTrack instant{10, 100, {hours(1), hours(1)}};
    EXPECT_EQ(instant.PlaceOfInPoint(hours(1)), 10);
    EXPECT_EQ(instant.PlaceOfOutPoint(hours(1)), 110);
    EXPECT_EQ(instant.TimeAt(60), hours(1));

    // A track without width must not be divided by either and gives the start.
    EXPECT_EQ((TimeTrack{10, 0, day.extent}).TimeAt(10), hours(0));
}

TEST(TimeTrack, APlaceStandsForTheStartOfTheFrameShownThereWithinTheExtent)
{
    using ZUP::kFrameRate_VideoNTSC;
    using ZUP::kFrameRate_VideoPAL;
    const ZUP::Time tenSeconds = ZUP::Time::FromSeconds(10);
    // An end that is not on a frame boundary, to show that the end of the track returns it
    // unchanged.
    const ZUP::Time justBeforeAFrame = ZUP::Time(250, kFrameRate_VideoPAL) - ZUP::Time::FromTicks(3);
    // Places are rounded down to a frame: 38.39 is 2.839 s or 70.975 frames, hence 70. The last
    // unit of the track counts as the end, so 109 gives ten seconds while 108.9 still gives frame
    // 296. Without a rate the time is not rounded.
    const struct {
        ZUP::Time end;
        float x;
        ZUP::FrameRate rate;
        ZUP::Time result;
    } cases[] = {
        {tenSeconds, 38.056f, kFrameRate_VideoPAL, ZUP::Time(70, kFrameRate_VideoPAL)},
        {tenSeconds, 38.39f, kFrameRate_VideoPAL, ZUP::Time(70, kFrameRate_VideoPAL)},
        {tenSeconds, 60, kFrameRate_VideoNTSC, ZUP::Time(149, kFrameRate_VideoNTSC)},
        {tenSeconds, 110, kFrameRate_VideoPAL, tenSeconds},
        {justBeforeAFrame, 110, kFrameRate_VideoPAL, justBeforeAFrame},
        // 299.7 frames: the ends of the track, and past them, are the clip's own start and end, not its frames.
        {tenSeconds, 110, kFrameRate_VideoNTSC, tenSeconds},
        {tenSeconds, 400, kFrameRate_VideoNTSC, tenSeconds},
        {tenSeconds, 109, kFrameRate_VideoNTSC, tenSeconds},
        {tenSeconds, 108.9f, kFrameRate_VideoNTSC, ZUP::Time(296, kFrameRate_VideoNTSC)},
        {tenSeconds, 10, kFrameRate_VideoNTSC, ZUP::kTime_Zero},
        {tenSeconds, -50, kFrameRate_VideoNTSC, ZUP::kTime_Zero},
        {tenSeconds, 35, {}, ZUP::Time::FromSeconds(2.5)},
    };
    for (const auto& c : cases) {
        const TimeTrack track{10, 100, {ZUP::kTime_Zero, c.end}};
        EXPECT_EQ(track.FrameStartAt(c.x, c.rate), c.result) << c.x << " at " << c.rate.GetValue();
    }
}

TEST(SplitLimits, BothSidesKeepTheirMinimumAndThePreviewWins)
{
    // The split is the bar's centre as a share of the width. The preview needs 296 + 4 = 300 and
    // the settings 436, so 900 of 1000 is held at 564. A width of 600 cannot hold both, and the
    // preview gets its 300.
    const struct {
        float wanted;
        float width;
        float split;
    } cases[] = {{500, 1000, 0.5f}, {900, 1000, 0.564f}, {0, 1000, 0.3f}, {200, 600, 0.5f}, {200, 0, 0}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(LimitSplit(c.wanted, c.width, 296), c.split) << c.wanted << " of " << c.width;
}

} // namespace
} // namespace VNTUI

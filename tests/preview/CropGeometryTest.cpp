/*
 * Checks the arithmetic behind a crop rectangle that is dragged with the pointer, and the reading
 * of the proportions it can be held to. A point is matched to a handle, DragCropHandle turns the
 * pointer's way into a new rectangle, and ConstrainCropRect then fits that to the proportions,
 * with the rectangle from before the drag as its fallback. FitCropProportions applies proportions
 * without a drag and answers nothing where they cannot be met. The tests are tables of cases
 * without shared state, apart from one that feeds random drags into each other.
 */
#include "CropGeometry.h"
#include "CropProportionsFile.h"
#include "Printing.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace VNTUI {
namespace {

using zkocore::geom::PointF;
using zkocore::geom::RectF;

constexpr PointF kFrame(720, 480);
constexpr RectF kFull({0, 0}, kFrame);
// Spans 100 to 300 across and 100 to 200 down, which leaves room on all sides of the frame.
constexpr RectF kInner(100, 100, 200, 100);

// The first case keeps the height of 480: 480 * 4 / 3 = 640 square pixels, times 11 / 10 for the
// pixel shape is 704, and the derived side gets one more, 705. A frame that already has the
// proportions stays as it is. Proportions too extreme for the frame leave the rectangle unchanged,
// and the factors near INT_MAX would overflow in 32 bits.
TEST(CropGeometry, ChoosingProportionsKeepsTheTopLeftCornerAndStaysInTheFrame)
{
    const struct {
        const char* what;
        PointF frame;
        STQ::PixelAspectRatio pixelAspect;
        CropProportions proportions;
        PointF size;
    } cases[] = {
        {"the height is kept", kFrame, {10, 11}, {4, 3}, {705, 480}},
        {"the width does not fit", kFrame, {1, 1}, {16, 9}, {720, 406}},
        {"the frame has the proportions", {1920, 1080}, {1, 1}, {16, 9}, {1920, 1080}},
        {"products beyond 32 bits", kFrame, {65536, 65536}, {65536, 65536}, {481, 480}},
        {"too flat", kFrame, {1, INT_MAX}, {INT_MAX, 1}, kFrame},
        {"too thin", kFrame, {INT_MAX, 1}, {1, INT_MAX}, kFrame},
        {"no pixel width counts as square", kFrame, {0, 1}, {4, 3}, {641, 480}},
        {"no pixel height counts as square", kFrame, {1, 0}, {4, 3}, {641, 480}},
    };
    for (const auto& c : cases) {
        const RectF full({0, 0}, c.frame);
        EXPECT_EQ(ConstrainCropRect(full, full, c.frame, c.pixelAspect, c.proportions), RectF({0, 0}, c.size))
            << c.what;
    }
}

// A side stops at 40 pixels when its handle is dragged past the opposite edge: the right edge
// pulled to 20 leaves 100 to 140. With proportions, the corner or edge opposite the handle stays
// put. Pulling the right edge to 401 makes the width 301, and 301 / 2 gives a height of 151.
// Pulling it to 150 would give a height below 40, so the old rectangle comes back.
TEST(CropGeometry, DraggedHandlesResizeFromTheOppositeCorner)
{
    using enum CropHandle;
    constexpr CropProportions kTwoToOne{2, 1};
    const struct {
        const char* what;
        RectF crop;
        CropHandle handle;
        PointF to;
        CropProportions proportions;
        RectF result;
    } cases[] = {
        {"free corner", kInner, kTopRight, {350, 50}, NoCropProportions, {100, 50, 250, 150}},
        {"right past left", kInner, kRight, {20, 0}, NoCropProportions, {100, 100, 40, 100}},
        {"left past right", kInner, kLeft, {500, 0}, NoCropProportions, {260, 100, 40, 100}},
        {"top past bottom", kInner, kTop, {0, 400}, NoCropProportions, {100, 160, 200, 40}},
        {"no room to push back", {0, 0, 40, 100}, kLeft, {30, 0}, NoCropProportions, {0, 0, 40, 100}},
        {"beyond the frame", kInner, kBottomLeft, {-50, 900}, NoCropProportions, {0, 100, 300, 380}},
        {"right keeps top left", kInner, kRight, {401, 0}, kTwoToOne, {100, 100, 301, 151}},
        {"bottom keeps top left", kInner, kBottom, {0, 250}, kTwoToOne, {100, 100, 301, 150}},
        {"left keeps bottom right", kInner, kLeft, {49, 0}, kTwoToOne, {49, 74, 251, 126}},
        {"top right keeps bottom left", kInner, kTopRight, {401, 90}, kTwoToOne, {100, 49, 301, 151}},
        {"bottom left keeps top right", kInner, kBottomLeft, {49, 210}, kTwoToOne, {49, 100, 251, 126}},
        {"height stops at the frame", kInner, kTopRight, {700, 90}, kTwoToOne, {100, 0, 401, 200}},
        {"width stops at the frame", kInner, kTop, {0, 0}, kTwoToOne, {0, 50, 300, 150}},
        {"derived side too small", kInner, kRight, {150, 0}, kTwoToOne, kInner},
    };
    for (const auto& c : cases) {
        // Works in the same two steps as a real drag; the unconstrained result goes in next to the
        // crop it started from.
        const RectF dragged = DragCropHandle(c.crop, c.handle, {}, c.to, kFrame);
        EXPECT_EQ(ConstrainCropRect(c.crop, dragged, kFrame, {}, c.proportions), c.result) << c.what;
    }
}

TEST(CropGeometry, MovingKeepsTheSizeAndStopsAtTheFrame)
{
    EXPECT_EQ(DragCropHandle(kInner, CropHandle::kMove, {150.4f, 150}, {160, 140}, kFrame), RectF(110, 90, 200, 100));
    // The pointer's way would put the left edge at 670, but 720 - 200 = 520 is the last place
    // where the whole width fits.
    EXPECT_EQ(DragCropHandle(kInner, CropHandle::kMove, {150, 150}, {720, 0}, kFrame), RectF(520, 0, 200, 100));
}

// Fractions must not make the rectangle creep. Going from 150.6 to 151 moves it by 0 pixels, while
// going from 150.4 to 160 moves it by 10. A dragged edge lands on a whole pixel too: 320.6 becomes
// 321, so the width is 221.
TEST(CropGeometry, ADragGoesByWholePixelsAlongThePointersWay)
{
    using enum CropHandle;
    const struct {
        const char* what;
        CropHandle handle;
        PointF from;
        PointF to;
        RectF result;
    } cases[] = {
        {"sideways from inside a pixel", kMove, {150.4f, 150.6f}, {160, 151}, {110, 100, 200, 100}},
        {"sideways from a pixel's middle", kMove, {150.5f, 150.5f}, {160.5f, 150.5f}, {110, 100, 200, 100}},
        {"down from inside a pixel", kMove, {150.6f, 150.4f}, {151, 170}, {100, 120, 200, 100}},
        {"an edge to inside a pixel", kRight, {300.2f, 150}, {320.6f, 150.2f}, {100, 100, 221, 100}},
        {"past the frame", kMove, {150.5f, 150}, {900, 0}, {520, 0, 200, 100}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DragCropHandle(kInner, c.handle, c.from, c.to, kFrame), c.result) << c.what;
}

// The strip at x = 1860 has only 60 pixels up to the right edge, and 60 * 9 / 16 gives a height of
// 34, below the minimum of 40, hence no result. At x = 1800 there are 120 pixels, which give a
// height of 91 at 4:3, so the width is cut and the fit succeeds.
TEST(CropGeometry, ProportionsThatCannotBeMetAreRefused)
{
    constexpr PointF kHD(1920, 1080);
    constexpr CropProportions kWide{16, 9};
    const struct {
        const char* what;
        RectF crop;
        CropProportions proportions;
        std::optional<RectF> result;
    } cases[] = {
        {"a narrow strip at the right edge", {1860, 0, 60, 1080}, kWide, std::nullopt},
        {"the frame already has them", {{0, 0}, kHD}, kWide, RectF({0, 0}, kHD)},
        {"the height is kept", {0, 0, 1000, 360}, kWide, RectF(0, 0, 641, 360)},
        {"the width is cut to the frame", {1800, 0, 100, 1080}, {4, 3}, RectF(1800, 0, 120, 91)},
        {"too flat for the frame", {{0, 0}, kHD}, {100, 1}, std::nullopt},
        {"no proportions", {0, 0, 60, 1080}, NoCropProportions, RectF(0, 0, 60, 1080)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitCropProportions(c.crop, kHD, {}, c.proportions), c.result) << c.what;
}

TEST(CropGeometry, NoSequenceOfDragsLeavesTheFrameOrGoesBelowTheMinimum)
{
    // The fixed seed makes each run repeat the same drags, so a failure can be reproduced.
    std::mt19937 random(1);
    const auto pick = [&random](int inCount) { return static_cast<int>(random() % inCount); };
    RectF crop = kFull;
    for (int i = 0; i < 20000; ++i) {
        // Draws the enum values 2 to 9, so the test depends on the order in which CropHandle
        // declares its handles.
        const auto handle = static_cast<CropHandle>(2 + pick(8));
        // The raw points reach up to 140 pixels outside the frame and are pulled back to it first.
        const PointF to = NearestFramePoint(PointF(pick(1000) - 140, pick(700) - 110), kFrame);
        const CropProportions proportions = pick(4) == 0 ? NoCropProportions : CropProportions{1 + pick(20), 9};
        // Each result is the start of the next drag, so small errors would add up over the 20000
        // rounds.
        crop = ConstrainCropRect(crop, DragCropHandle(crop, handle, {}, to, kFrame), kFrame, {10, 11}, proportions);
        ASSERT_EQ(crop.Intersection(kFull), crop);
        ASSERT_GE(std::min(crop.width, crop.height), 40);
    }
}

// Around the left edge at 100, the points 92 to 106 take hold of it, while 91 misses and 107 moves
// the whole rectangle. The right edge mirrors this with 293 to 307. Where two edges are both in
// reach, the corner wins.
TEST(CropGeometry, HandlesReachEightPixelsOutAndSevenIn)
{
    using enum CropHandle;
    const std::pair<PointF, CropHandle> cases[] = {
        {{91, 150}, kNone},   {{92, 150}, kLeft},      {{106, 150}, kLeft},       {{107, 150}, kMove},
        {{292, 150}, kMove},  {{293, 150}, kRight},    {{307, 150}, kRight},      {{308, 150}, kNone},
        {{200, 100}, kTop},   {{200, 200}, kBottom},   {{108, 100}, kTop},        {{107, 100}, kTopLeft},
        {{92, 92}, kTopLeft}, {{300, 100}, kTopRight}, {{100, 200}, kBottomLeft}, {{307, 207}, kBottomRight},
    };
    for (const auto& [point, handle] : cases)
        EXPECT_EQ(FindCropHandle(kInner, point), handle) << point.x << ", " << point.y;
}

// Only lines between the two tags count, and text on a tag's own line is ignored; the closing tag
// may be missing. Numbers that do not fit an int are dropped rather than wrapped: 4294967301 would
// otherwise turn into 5. In the last case "#" and 998 spaces fill 999 characters, after which the
// rest is read as a line of its own, so "5 4" is no longer part of the comment.
TEST(CropProportionsFile, TakesThePairsOfItsSection)
{
    const std::string open = "<CropProportions>\n";
    const struct {
        std::string text;
        std::vector<CropProportions> added;
    } cases[] = {
        {"", {}},
        {open + "# 5 4\n\n235 100\r\n \t1:1\n</CropProportions>", {{1, 1}, {235, 100}}},
        {open + "16 9\n4x3\n", {}},
        {"2 1\nx <CropProportions> 3 1\n5 by 4\n6 1 </CropProportions>\n7 1\n", {{5, 4}}},
        {open + "+5 -4", {{5, 4}}},
        {open + "7\n0 1\n-2 1\n3 0\nwide 2 1\n", {}},
        {open + "2147483648 1\n4294967301 4\n5 4294967300\n2147483647 1\n", {{INT_MAX, 1}}},
        {open + "#" + std::string(998, ' ') + "5 4\n", {{5, 4}}},
    };
    for (const auto& c : cases) {
        // The built-in 4:3 and 16:9 are there whatever the text says. The result has to be sorted
        // and free of duplicates, which is why a file that lists those two adds nothing.
        std::vector<CropProportions> expected = c.added;
        expected.insert(expected.end(), {{4, 3}, {16, 9}});
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(ParseCropProportions(c.text), expected) << c.text;
    }
}

} // namespace
} // namespace VNTUI

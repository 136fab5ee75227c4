/*
 * Draws each test frame from scratch, with nothing kept from one to the next. Sizes are in canvas
 * units: the canvas height is one constant whatever the frame's size in pixels, and only the width
 * varies. The background is painted from back to front, so the order of the calls decides what
 * covers what. The number and the moving hand go on last, and they alone depend on the frame.
 */
#include "PatternClip.h"

#include "Canvas.h"

#include <cmath>
#include <numbers>

namespace host {

namespace {

using Kilnhouse::FrameBuffer;
using Kilnhouse::Pixel;
using Point = Canvas::Point;

constexpr Pixel kSkyTop = 0xFF2F5D8C;
constexpr Pixel kSkyBottom = 0xFF1B2440;
constexpr Pixel kGridColor = 0xFF5B7BA3;
constexpr Pixel kDialColor = 0xFF141A2B;
constexpr Pixel kInkColor = 0xFFF2F5FA;
constexpr Pixel kHandColor = 0xFFFFB13B;

/// The side of a square of the grid, and of a corner mark.
constexpr float kCell = 80;
constexpr float kGridLine = 2;
constexpr float kEdge = 6;
constexpr float kCornerArm = 28;

constexpr float kDialRadius = 280;
constexpr float kDialRim = 8;
// The hand reaches 246 + 14 = 260 units from the middle, inside the rim, which begins at 280 - 8 =
// 272.
constexpr float kHandOrbit = 246;
constexpr float kHandRadius = 14;
constexpr float kTickRadius = 4;
constexpr int kTickCount = 12;

/// Heights, and distances below the middle of the dial.
constexpr float kNumberHeight = 110;
// Negative offsets lie above the middle.
constexpr float kNumberOffset = -30;
constexpr float kLabelHeight = 36;
constexpr float kTopLabelOffset = -165;
// The bars and the ramp end 66 + 72 + 24 = 162 below the middle and 144 to each side. Their
// corners are about 217 away, clear of the hand, which comes no closer than 232.
constexpr float kBarsOffset = 66;
constexpr float kBarWidth = 96;
constexpr float kBarHeight = 72;
constexpr float kRampHeight = 24;
constexpr int kRampSteps = 8;

/// Longer numbers are drawn smaller.
constexpr std::size_t kDigits = 4;

struct Bar {
    const char* label;
    Pixel color;
};
constexpr Bar kBars[] = {{"R", 0xFFE02828}, {"G", 0xFF1FA83C}, {"B", 0xFF2850E8}};

Point CenterOf(const Canvas& inCanvas)
{
    return {inCanvas.GetWidth() / 2, Canvas::kHeight / 2};
}

/// Clockwise from the top.
Point OnOrbit(const Point& inCenter, double inTurns)
{
    // The vertical part is negated because y grows downwards: 0 turns is the top and 0.25 the
    // right. Whole turns drop out, so the seconds can be passed as they are.
    const double angle = 2 * std::numbers::pi * inTurns;
    return inCenter + Point(zkocore::geom::PointT<double>(std::sin(angle) * kHandOrbit, -std::cos(angle) * kHandOrbit));
}

void DrawGrid(Canvas& ioCanvas)
{
    const float width = ioCanvas.GetWidth();
    // Starts at 1 and stops short of the width, so no line falls on an edge. Each is centred on
    // its multiple of 80: the first covers 79 to 81.
    for (int i = 1; i * kCell < width; ++i)
        ioCanvas.FillRect({i * kCell - kGridLine / 2, 0, kGridLine, Canvas::kHeight}, kGridColor);
    for (int i = 1; i * kCell < Canvas::kHeight; ++i)
        ioCanvas.FillRect({0, i * kCell - kGridLine / 2, width, kGridLine}, kGridColor);
}

void DrawEdges(Canvas& ioCanvas)
{
    const Point size(ioCanvas.GetWidth(), Canvas::kHeight);
    // Each band is centred on an edge of the canvas, so half of its 12 units falls outside and 6
    // remain.
    for (const Point& corner : {Point(), size}) {
        ioCanvas.FillRect({0, corner.y - kEdge, size.x, 2 * kEdge}, kInkColor);
        ioCanvas.FillRect({corner.x - kEdge, 0, 2 * kEdge, size.y}, kInkColor);
    }

    // The frame cuts a cross on each corner down to a bracket.
    const std::pair<Point, Pixel> corners[] = {{{0, 0}, PatternClip::kTopLeftColor},
                                               {{size.x, 0}, PatternClip::kTopRightColor},
                                               {{0, size.y}, PatternClip::kBottomLeftColor},
                                               {size, PatternClip::kBottomRightColor}};
    for (const auto& [corner, color] : corners) {
        // A negative inset grows the empty rectangle at the corner to 160 x 56, of which 80 x 28
        // lies inside the canvas. The next one adds the upright arm, 28 x 80.
        ioCanvas.FillRect(Canvas::Rect(corner, {}).Inset(-kCell, -kCornerArm), color);
        ioCanvas.FillRect(Canvas::Rect(corner, {}).Inset(-kCornerArm, -kCell), color);
    }
}

void DrawBars(Canvas& ioCanvas)
{
    const float width = std::size(kBars) * kBarWidth;
    Canvas::Rect rect(CenterOf(ioCanvas) + Point(-width / 2, kBarsOffset), {kBarWidth, kBarHeight});
    // Taken before the loop moves rect along. The ramp spans the same 288 units as the three bars,
    // in 8 steps of 36.
    Canvas::Rect step(rect.left, rect.Bottom(), width / kRampSteps, kRampHeight);
    for (const Bar& bar : kBars) {
        ioCanvas.FillRect(rect, bar.color);
        ioCanvas.DrawText(bar.label, rect.Center(), kLabelHeight, kInkColor);
        rect.Offset(kBarWidth, 0);
    }
    for (std::uint32_t i = 0; i < kRampSteps; ++i) {
        // Dividing by 7, not 8, makes the first step pure black and the last pure white. The
        // product comes first so that the integer division does not lose the fraction.
        const std::uint32_t weight = i * Kilnhouse::kFullWeight / (kRampSteps - 1);
        ioCanvas.FillRect(step, Kilnhouse::MixPixels(Kilnhouse::kOpaqueBlack, ~Pixel{0}, weight));
        step.Offset(step.width, 0);
    }
}

void DrawBackground(Canvas& ioCanvas)
{
    const Point center = CenterOf(ioCanvas);
    ioCanvas.FillGradient(kSkyTop, kSkyBottom);
    DrawGrid(ioCanvas);
    // The smaller disc on top leaves a ring 8 units wide as the rim.
    ioCanvas.FillDisc(center, kDialRadius, kInkColor);
    ioCanvas.FillDisc(center, kDialRadius - kDialRim, kDialColor);
    for (int i = 0; i < kTickCount; ++i)
        ioCanvas.FillDisc(OnOrbit(center, static_cast<double>(i) / kTickCount), kTickRadius, kGridColor);
    ioCanvas.DrawText("TOP", center + Point(0, kTopLabelOffset), kLabelHeight, kHandColor);
    DrawBars(ioCanvas);
    DrawEdges(ioCanvas);
}

/// The hand goes round once a second.
void DrawPosition(Canvas& ioCanvas, std::int64_t inNumber, double inSeconds)
{
    std::string digits = std::to_string(inNumber);
    // The minimum keeps the unsigned subtraction from wrapping on long numbers: 7 becomes 0007,
    // and 12345 gets no zeros.
    digits.insert(0, kDigits - std::min(digits.size(), kDigits), '0');
    const Point center = CenterOf(ioCanvas);
    // Keeps the text about as wide as four digits: five are drawn at 110 * 4 / 5 = 88.
    ioCanvas.DrawText(digits, center + Point(0, kNumberOffset), kNumberHeight * kDigits / digits.size(), kInkColor);
    ioCanvas.FillDisc(OnOrbit(center, inSeconds), kHandRadius, kHandColor);
}

} // namespace

// Its 1500 frames are numbered 0000 to 1499, so they fit the four digits.
ClipInfo PatternClip::GetStandardInfo()
{
    return {.name = u"Test Pattern",
            .width = 1280,
            .height = 720,
            .rate = ZUP::kFrameRate_VideoPAL,
            .duration = ZUP::Time::FromSeconds(60)};
}

Kilnhouse::FrameRef PatternClip::MakeFrame(std::int64_t inNumber)
{
    const ClipInfo& info = GetInfo();
    const Kilnhouse::FrameBufferRef frame = FrameBuffer::Create(info.width, info.height);
    if (!frame)
        return {};

    // The pixel aspect goes to the canvas so that circles and squares look right on pixels that
    // are not square.
    Canvas canvas(*frame, info.pixelAspectRatio.GetValue());
    DrawBackground(canvas);
    DrawPosition(canvas, inNumber, ZUP::Time(inNumber, info.rate).GetSeconds());
    return frame;
}

} // namespace host

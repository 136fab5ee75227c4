/*
 * Paints shapes straight into the rows of a frame buffer. Shapes are given in units, mScale turns
 * these into pixels, and ToPixels yields the clipped range of pixels that a shape may touch.
 * Within that range, discs and lines measure how deep the middle of a pixel lies inside the shape,
 * and Paint mixes the colour in accordingly. Text is made of lines, so it is smoothed and clipped
 * in the same way. The frame is held by reference and must outlive the canvas.
 */
#include "Canvas.h"

#include <cmath>

namespace host {

namespace {

/// A character as one stroke through points "xy" of a grid, 4 wide and 8 high, from its top left.
struct Glyph {
    char character;
    std::string_view stroke;
};

constexpr Glyph kGlyphs[] = {
    {'0', "10 30 41 47 38 18 07 01 10"},
    {'1', "11 20 28 18 38"},
    {'2', "01 10 30 41 43 07 08 48"},
    {'3', "01 10 30 41 43 34 24 34 45 47 38 18 07"},
    {'4', "38 30 05 06 46"},
    {'5', "40 00 03 33 44 47 38 18 07"},
    {'6', "30 20 02 07 18 38 47 44 33 03"},
    {'7', "00 40 41 18"},
    {'8', "14 03 01 10 30 41 43 34 14 05 07 18 38 47 45 34"},
    {'9', "18 28 46 41 30 10 01 04 15 45"},
    {'B', "04 34 43 41 30 00 08 38 47 45 34"},
    {'G', "41 30 10 01 07 18 38 47 44 24"},
    {'O', "10 30 41 47 38 18 07 01 10"},
    {'P', "08 00 30 41 43 34 04"},
    {'R', "08 00 30 41 43 34 04 24 48"},
    {'T', "00 40 20 28"},
};

constexpr float kGlyphWidth = 4;
constexpr float kGlyphHeight = 8;
constexpr float kGlyphAdvance = 6.25F;
constexpr float kStrokeWidth = 1.05F;
// Two digits and the space after them; the table must keep to exactly this spacing.
constexpr std::size_t kCharactersPerPoint = 3;

// A character that is not in the table gets an empty stroke, so DrawText leaves a gap for it.
std::string_view StrokeOf(char inCharacter)
{
    for (const Glyph& glyph : kGlyphs) {
        if (glyph.character == inCharacter)
            return glyph.stroke;
    }
    return {};
}

float Dot(const Canvas::Point& inFirst, const Canvas::Point& inSecond)
{
    return inFirst.x * inSecond.x + inFirst.y * inSecond.y;
}

/// The depth is how far the pixel's middle lies inside a shape, in pixels; negative outside.
void Paint(Canvas::Pixel& ioPixel, Canvas::Pixel inColor, float inDepth)
{
    // An edge through the middle of a pixel has depth 0 and covers half of it. From a depth of 0.5
    // the colour is full, and from -0.5 down the pixel stays as it was.
    const float coverage = std::min(inDepth + 0.5F, 1.0F);
    if (coverage > 0)
        ioPixel = Kilnhouse::MixPixels(ioPixel, inColor, static_cast<std::uint32_t>(coverage * Kilnhouse::kFullWeight));
}

} // namespace

Canvas::Canvas(Kilnhouse::FrameBuffer& ioFrame, double inPixelAspect) : mFrame(ioFrame)
{
    const float scale = static_cast<float>(ioFrame.GetHeight()) / kHeight;
    // Wide pixels need fewer to a unit across. A frame of 1440 by 1080 with a pixel aspect of 4:3
    // has 1.5 pixels to a unit down and 1.125 across, which makes it 1280 units wide.
    mScale = {scale / static_cast<float>(inPixelAspect), scale};
}

zkocore::geom::RectT<std::int32_t> Canvas::ToPixels(const Rect& inRect) const
{
    // Clamping while the value is still a float keeps the conversion to an integer in range,
    // however far outside the frame a shape lies.
    const auto clip = [](float inValue, std::int32_t inLimit) {
        return static_cast<std::int32_t>(std::clamp(inValue, 0.0F, static_cast<float>(inLimit)));
    };
    // Rounds outwards, so that pixels covered in part are included: edges at 10.2 and 20.1 pixels
    // give 10 to 21. A shape entirely outside the frame ends up with no width or no height.
    return zkocore::geom::RectT<std::int32_t>::FromEdges(
        clip(std::floor(inRect.left * mScale.x), mFrame.GetWidth()),
        clip(std::floor(inRect.top * mScale.y), mFrame.GetHeight()),
        clip(std::ceil(inRect.Right() * mScale.x), mFrame.GetWidth()),
        clip(std::ceil(inRect.Bottom() * mScale.y), mFrame.GetHeight()));
}

void Canvas::FillGradient(Pixel inTop, Pixel inBottom)
{
    for (std::int32_t y = 0; y < mFrame.GetHeight(); ++y) {
        // The multiplication has to come first, as y divided by the height is zero in integers.
        // The top row gets weight 0, and the last one stays a step short of inBottom.
        const Pixel color = Kilnhouse::MixPixels(inTop, inBottom, y * Kilnhouse::kFullWeight / mFrame.GetHeight());
        std::fill_n(mFrame.GetRow(y), mFrame.GetWidth(), color);
    }
}

// Edges are not smoothed: a pixel covered only in part gets the full colour.
void Canvas::FillRect(const Rect& inRect, Pixel inColor)
{
    const auto pixels = ToPixels(inRect);
    for (std::int32_t y = pixels.top; y < pixels.Bottom(); ++y)
        std::fill_n(mFrame.GetRow(y) + pixels.left, pixels.width, inColor);
}

void Canvas::FillDisc(const Point& inCenter, float inRadius, Pixel inColor)
{
    const auto pixels = ToPixels(Rect(inCenter, {}).Inset(-inRadius));
    for (std::int32_t y = pixels.top; y < pixels.Bottom(); ++y) {
        // Distances are taken in units from the middle of the pixel, where a circle is round even
        // if the pixels are not square.
        const float down = (y + 0.5F) / mScale.y - inCenter.y;
        // The pixels of this row that a circle of that radius touches.
        const auto chordOf = [&](float inOuter) {
            // Multiplying by the absolute value keeps the sign. With a radius of 1 and a rim of 2,
            // the inner radius is -1 and its square must count as -1, giving no chord; a plain
            // square would give the chord of a circle of radius 1.
            const float half = std::sqrt(std::max(0.0F, inOuter * std::abs(inOuter) - down * down));
            return half > 0 ? ToPixels({inCenter.x - half, 0, 2 * half, 0}) : decltype(pixels)();
        };

        // Only the rim needs smoothing.
        const float rim = 2 / std::min(mScale.x, mScale.y);
        const auto solid = chordOf(inRadius - rim);
        const auto whole = chordOf(inRadius + rim);
        Pixel* row = mFrame.GetRow(y);
        std::fill_n(row + solid.left, solid.width, inColor);
        // On reaching the solid run, the loop jumps over it: with a left edge of 10 and a width of
        // 50, x goes from 10 to 60. The minimum of 1 keeps the loop moving when that run is empty.
        for (std::int32_t x = whole.left; x < whole.Right(); x += x == solid.left ? std::max(solid.width, 1) : 1)
            Paint(row[x], inColor, (inRadius - std::hypot((x + 0.5F) / mScale.x - inCenter.x, down)) * mScale.y);
    }
}

void Canvas::DrawLine(const Point& inFrom, const Point& inTo, float inWidth, Pixel inColor)
{
    const float radius = inWidth / 2;
    const auto pixels = ToPixels(Rect::FromEdges(std::min(inFrom.x, inTo.x), std::min(inFrom.y, inTo.y),
                                                 std::max(inFrom.x, inTo.x), std::max(inFrom.y, inTo.y))
                                     .Inset(-radius));
    const Point line = inTo - inFrom;
    // Equal end points would make this a division by zero.
    const float inverseSquare = 1 / Dot(line, line);
    const Point pixelSize(1 / mScale.x, 1 / mScale.y);

    for (std::int32_t y = pixels.top; y < pixels.Bottom(); ++y) {
        Pixel* row = mFrame.GetRow(y);
        for (std::int32_t x = pixels.left; x < pixels.Right(); ++x) {
            const Point offset = Point((x + 0.5F) * pixelSize.x, (y + 0.5F) * pixelSize.y) - inFrom;
            // How far along the line its nearest point lies, from 0 to 1; the clamp is what makes
            // the ends round. For a line from (0, 0) to (10, 0), the offset (4, 3) gives 0.4 and a
            // distance of 3, while (13, 4) gives 1.3, cut to 1, and a distance of 5 from the end.
            const float along = std::clamp(Dot(offset, line) * inverseSquare, 0.0F, 1.0F);
            const Point away = offset - Point(line.x * along, line.y * along);
            Paint(row[x], inColor, (radius - std::sqrt(Dot(away, away))) * mScale.y);
        }
    }
}

void Canvas::DrawText(std::string_view inText, const Point& inCenter, float inHeight, Pixel inColor)
{
    const float unit = inHeight / kGlyphHeight;
    // The last character adds only its own width, no gap. Two characters of height 80 have a unit
    // of 10 and a width of (6.25 + 4) * 10 = 102.5.
    const float width = (static_cast<float>(inText.size() - 1) * kGlyphAdvance + kGlyphWidth) * unit;
    Point origin = inCenter - Point(width / 2, inHeight / 2);
    for (const char character : inText) {
        const std::string_view stroke = StrokeOf(character);
        const auto pointAt = [&](std::size_t inIndex) {
            return origin + Point((stroke[inIndex] - '0') * unit, (stroke[inIndex + 1] - '0') * unit);
        };
        // Starts at the second point and joins each one to the point before it, so the five points
        // of "1" make four lines.
        for (std::size_t i = kCharactersPerPoint; i < stroke.size(); i += kCharactersPerPoint)
            DrawLine(pointAt(i - kCharactersPerPoint), pointAt(i), kStrokeWidth * unit, inColor);
        origin.x += kGlyphAdvance * unit;
    }
}

} // namespace host

/*
 * Turns pointer drags on the crop rectangle into valid crops, and crops into insets and back.
 * FindCropHandle tells which part was grabbed and DragCropHandle gives the raw result of the drag.
 * ConstrainCropRect then repairs a resize through TryConstrain: minimum size per axis, clipping to
 * the frame, proportions, a second size check and last the snap to whole pixels. The functions
 * keep no state, so the caller passes the old rectangle along with the new one, and the difference
 * between them shows which edges moved.
 */
#include "CropGeometry.h"

#include "PixelSnapping.h"

#include <cmath>

namespace VNTUI {

using zkocore::geom::PointF;
using zkocore::geom::RectF;

namespace {

constexpr float kMinimumCropSize = 40;

// The grab band of an edge, in view pixels: how far it reaches out, its width, and where the move area begins.
constexpr float kGrabReach = 8;
// Measured inwards from the outer end of the reach. For a left edge at 100 the band runs from 92
// to just under 108, and the move area begins at 107, so no dead strip lies between them.
constexpr float kGrabBand = 16;
constexpr float kMoveAreaInset = 7;

/// A rectangle along one axis.
struct Span {
    float start;
    float length;

    float End() const { return start + length; }
};

/// Pushes the edge that moved back until the span is long enough. False when there is no room for that.
bool EnforceMinimum(const Span& inOld, float inFrameLength, Span& ioNew)
{
    if (ioNew.length >= kMinimumCropSize)
        return true;
    // The edge that equals its old value is taken as the one that stayed. From 100..200, dragging
    // the end to 120 gives 100..140, and dragging the start to 190 gives 160..200. A negative
    // length is treated like a short one. The exact comparison relies on the resting edge coming
    // through unchanged, as whole pixels do.
    if (ioNew.start == inOld.start && std::trunc(inFrameLength) > ioNew.start + kMinimumCropSize)
        ioNew.length = kMinimumCropSize;
    else if (ioNew.End() == inOld.End() && inOld.End() > kMinimumCropSize)
        ioNew = {inOld.End() - kMinimumCropSize, kMinimumCropSize};
    else
        return false;
    return true;
}

/// The corner that stays in place while proportions are applied.
struct Anchor {
    // True when the right edge stays, false when the left one does; likewise for the bottom and
    // top.
    bool right;
    bool bottom;
};

Anchor FindAnchor(const RectF& inOld, const RectF& inNew)
{
    const bool leftMoved = inNew.left != inOld.left;
    const bool topMoved = inNew.top != inOld.top;
    // The left and bottom edges moved, so the top-right corner stays. The next test is its mirror
    // image. What remains is anchored at the bottom right if the left or top edge moved, and
    // otherwise at the top left, also when nothing moved.
    if (leftMoved && inNew.Bottom() != inOld.Bottom())
        return {.right = true, .bottom = false};
    if (topMoved && inNew.Right() != inOld.Right())
        return {.right = false, .bottom = true};
    return {.right = leftMoved || topMoved, .bottom = leftMoved || topMoved};
}

RectF ApplyRatio(const RectF& inOld, const RectF& inNew, const PointF& inFrameSize, double inRatio)
{
    // The half pixel makes the later snap favour the larger size: a width of 160 at 16 : 9 gives
    // 90.5.
    const auto withWidth = [inRatio](float inWidth) {
        return PointF(inWidth, static_cast<float>(inWidth / inRatio + 0.5));
    };
    const auto withHeight = [inRatio](float inHeight) {
        return PointF(static_cast<float>(inHeight * inRatio + 0.5), inHeight);
    };

    const Anchor anchor = FindAnchor(inOld, inNew);
    // How far the rectangle can grow from its anchor. With the left edge kept at 100 in a frame
    // 1920 wide, that is 1820.
    const PointF room(anchor.right ? inOld.Right() : inFrameSize.x - inOld.left,
                      anchor.bottom ? inOld.Bottom() : inFrameSize.y - inOld.top);

    // The width leads whenever it changed, corner drags included. If neither side changed the
    // height leads, and FitCropProportions depends on that.
    PointF size = inNew.width != inOld.width ? withWidth(inNew.width) : withHeight(inNew.height);
    if (size.x > room.x)
        size = withWidth(room.x);
    else if (size.y > room.y)
        size = withHeight(room.y);

    return {{anchor.right ? inOld.Right() - size.x : inOld.left, anchor.bottom ? inOld.Bottom() - size.y : inOld.top},
            size};
}

float HandleDistance(const PointF& inFrom, const PointF& inTo)
{
    // The larger of the two axis distances, which makes the zone around a corner a square.
    return std::max(std::abs(inFrom.x - inTo.x), std::abs(inFrom.y - inTo.y));
}

std::int32_t ToPixels(float inLength)
{
    return static_cast<std::int32_t>(std::lround(inLength));
}

/// Like std::clamp, but the lower limit wins where the two cross.
float Limit(float inValue, float inLowest, float inHighest)
{
    // The limits cross when a label is wider than the visible area. With limits of 0 and -20 the
    // result is 0, where std::clamp would be undefined.
    return std::max(inLowest, std::min(inValue, inHighest));
}

/// Empty when the edit cannot be repaired.
std::optional<RectF> TryConstrain(const RectF& inOld, const RectF& inNew, const PointF& inFrameSize,
                                  const STQ::PixelAspectRatio& inPixelAspect, const CropProportions& inProportions)
{
    Span across{inNew.left, inNew.width};
    Span down{inNew.top, inNew.height};
    if (!EnforceMinimum({inOld.left, inOld.width}, inFrameSize.x, across) ||
        !EnforceMinimum({inOld.top, inOld.height}, inFrameSize.y, down))
        return std::nullopt;

    const RectF frame({0, 0}, inFrameSize);
    RectF crop = RectF(across.start, down.start, across.length, down.length).Intersection(frame);

    // NoCropProportions and a default CropProportions both fail this test and leave the shape
    // free.
    if (inProportions.width > 0 && inProportions.height > 0) {
        // The proportions hold on screen, so the pixel aspect is divided out. 16 : 9 with pixels
        // of 4 : 3 gives 1.333 in frame pixels, as in 1440 x 1080.
        const double ratio = inProportions.width / (inProportions.height * inPixelAspect.GetValue());
        // The derived side is rounded up, which can take it past the frame's edge.
        crop = ApplyRatio(inOld, crop, inFrameSize, ratio).Intersection(frame);
    }

    // Clipping and the proportions can undo the minimum enforced above: a width of 60 at 16 : 9
    // leaves a height of only 34.25.
    if (crop.width < kMinimumCropSize || crop.height < kMinimumCropSize)
        return std::nullopt;
    return SnapRectToPixels(crop, SnapMode::kNearest);
}

} // namespace

RectF CropRectFromInsets(const Kilnhouse::CropInsets& inInsets, const PointF& inFrameSize)
{
    if (!inInsets.Fits(ToPixels(inFrameSize.x), ToPixels(inFrameSize.y)))
        return {{0, 0}, inFrameSize};
    return RectF::FromEdges(inInsets.left, inInsets.top, inFrameSize.x - inInsets.right,
                            inFrameSize.y - inInsets.bottom);
}

Kilnhouse::CropInsets InsetsOfCropRect(const RectF& inCrop, const PointF& inFrameSize)
{
    // Outward keeps pixels that are only partly covered: a left edge at 10.4 becomes 10, a right
    // edge at 99.6 becomes 100.
    const RectF crop = SnapRectToPixels(inCrop, SnapMode::kOutward);
    return {ToPixels(crop.left), ToPixels(crop.top), ToPixels(inFrameSize.x - crop.Right()),
            ToPixels(inFrameSize.y - crop.Bottom())};
}

RectF ConstrainCropRect(const RectF& inOld, const RectF& inNew, const PointF& inFrameSize,
                        const STQ::PixelAspectRatio& inPixelAspect, const CropProportions& inProportions)
{
    return TryConstrain(inOld, inNew, inFrameSize, inPixelAspect, inProportions).value_or(inOld);
}

std::optional<RectF> FitCropProportions(const RectF& inCrop, const PointF& inFrameSize,
                                        const STQ::PixelAspectRatio& inPixelAspect,
                                        const CropProportions& inProportions)
{
    // With the same rectangle as old and new no edge counts as moved, so the top-left corner is
    // the anchor and the height leads.
    return TryConstrain(inCrop, inCrop, inFrameSize, inPixelAspect, inProportions);
}

CropHandle FindCropHandle(const RectF& inViewCrop, const PointF& inViewPoint)
{
    const RectF reach = RectF(inViewCrop).Inset(-kGrabReach);
    if (!reach.Contains(inViewPoint))
        return CropHandle::kNone;
    if (RectF(inViewCrop).Inset(kMoveAreaInset).Contains(inViewPoint))
        return CropHandle::kMove;

    // An edge's nearest point lies level with the pointer. Corners come first, as they overlap the edges.
    const std::pair<PointF, CropHandle> handles[] = {
        {reach.Origin(), CropHandle::kTopLeft},
        {reach.TopRight(), CropHandle::kTopRight},
        {{reach.left, reach.Bottom()}, CropHandle::kBottomLeft},
        {reach.BottomRight(), CropHandle::kBottomRight},
        {{reach.left, inViewPoint.y}, CropHandle::kLeft},
        {{inViewPoint.x, reach.top}, CropHandle::kTop},
        {{reach.Right(), inViewPoint.y}, CropHandle::kRight},
        {{inViewPoint.x, reach.Bottom()}, CropHandle::kBottom},
    };
    for (const auto& [place, handle] : handles) {
        // For an edge one coordinate equals the pointer's, so only the distance across the edge
        // counts. The first match wins.
        if (HandleDistance(place, inViewPoint) < kGrabBand)
            return handle;
    }
    return CropHandle::kNone;
}

PointF NearestFramePoint(const PointF& inPoint, const PointF& inFrameSize)
{
    // A drag beyond the frame stops at its edge: in a frame 1920 wide, -30 gives 0 and 2000 gives
    // 1920.
    return {RoundToNearest(Limit(inPoint.x, 0, inFrameSize.x)), RoundToNearest(Limit(inPoint.y, 0, inFrameSize.y))};
}

RectF DragCropHandle(const RectF& inCrop, CropHandle inHandle, const PointF& inFrom, const PointF& inTo,
                     const PointF& inFrameSize)
{
    using enum CropHandle;
    // Rounding only one of the two would add the other's fraction to the way, sideways too.
    const PointF from = NearestFramePoint(inFrom, inFrameSize);
    const PointF to = NearestFramePoint(inTo, inFrameSize);
    if (inHandle == kMove) {
        // The size is left alone and only the position is limited. A crop 400 wide in a frame of
        // 1920 gets no further than 1520.
        return {Limit(inCrop.left + to.x - from.x, 0, inFrameSize.x - inCrop.width),
                Limit(inCrop.top + to.y - from.y, 0, inFrameSize.y - inCrop.height), inCrop.width, inCrop.height};
    }

    const auto isOneOf = [inHandle](auto... inHandles) { return ((inHandle == inHandles) || ...); };
    // A moved edge lands on the target point itself, so the starting point matters only for a
    // move. An edge may pass the opposite one here.
    return RectF::FromEdges(isOneOf(kLeft, kTopLeft, kBottomLeft) ? to.x : inCrop.left,
                            isOneOf(kTop, kTopLeft, kTopRight) ? to.y : inCrop.top,
                            isOneOf(kRight, kTopRight, kBottomRight) ? to.x : inCrop.Right(),
                            isOneOf(kBottom, kBottomLeft, kBottomRight) ? to.y : inCrop.Bottom());
}

RectF PlaceCropLabel(const PointF& inPointer, const PointF& inSize, const RectF& inVisible)
{
    // The box stops at the far edges: 120 wide in an area that ends at 800, its left edge is at
    // most 680.
    return {{Limit(inPointer.x, inVisible.left, inVisible.Right() - inSize.x),
             Limit(inPointer.y, inVisible.top, inVisible.Bottom() - inSize.y)},
            inSize};
}

} // namespace VNTUI

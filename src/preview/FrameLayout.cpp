/*
 * Computes how large a frame appears for a zoom code, and how large the scrolled content around it
 * is. A code gives a magnification, or none, in which case GetDisplayedSize fits the picture into
 * the visible area.
 */
#include "FrameLayout.h"

#include <cmath>

namespace VNTUI {

using zkocore::geom::PointF;

namespace {

// Indexed by zoom code minus 1, so the codes below must change along with the table.
constexpr double kMagnifications[] = {8, 4, 2, 1.5, 1, 0.75, 0.5, 0.25, 0.1};
constexpr int kZoomLargest = 1;
constexpr int kZoomActualSize = 5;
constexpr int kZoomSmallest = 9;

// Larger than the border, so a fitted picture needs no scrolling: 800 visible gives 750, and 790
// with borders.
constexpr float kFitMargin = 25;
constexpr float kContentBorder = 20;

} // namespace

std::optional<double> MagnificationOfZoom(int inZoomCode)
{
    if (inZoomCode < kZoomLargest || inZoomCode > kZoomSmallest)
        return std::nullopt;
    return kMagnifications[inZoomCode - kZoomLargest];
}

std::optional<int> StepZoom(int inZoomCode, bool inZoomOut)
{
    // Fit has no neighbours of its own, so it steps as if from actual size, to 1.5 or 0.75.
    const int from = inZoomCode == kZoomFit ? kZoomActualSize : inZoomCode;
    if (!MagnificationOfZoom(from) || from == (inZoomOut ? kZoomSmallest : kZoomLargest))
        return std::nullopt;
    return inZoomOut ? from + 1 : from - 1;
}

PointF GetDisplayedSize(const PointF& inFrameSize, const STQ::PixelAspectRatio& inPixelAspect,
                        std::optional<double> inMagnification, const PointF& inVisibleSize)
{
    const PointF available(inVisibleSize.x - 2 * kFitMargin, inVisibleSize.y - 2 * kFitMargin);
    if (available.x <= 0 || available.y <= 0 || inFrameSize.x <= 0 || inFrameSize.y <= 0 ||
        inPixelAspect.GetNumerator() == 0 || inPixelAspect.GetDenominator() == 0)
        return {};

    const double width = inFrameSize.x * inPixelAspect.GetValue();
    const double height = inFrameSize.y;
    // The tighter side decides: scales of 0.5 and 0.88 give 0.5.
    const double scale = inMagnification.value_or(std::min(available.x / width, available.y / height));
    return {static_cast<float>(width * scale), static_cast<float>(height * scale)};
}

PointF GetContentSize(const PointF& inDisplayedSize)
{
    return {std::ceil(inDisplayedSize.x) + 2 * kContentBorder, std::ceil(inDisplayedSize.y) + 2 * kContentBorder};
}

} // namespace VNTUI

#include "WindowPlacement.h"

#include <zkoui/OS_Window.h>

namespace VNT {
namespace {

using zkoui::ScreenRect;

/// Beyond every screen, and small enough that no sum of coordinates overflows.
constexpr std::int32_t kFarthestEdge = 1 << 20;

ScreenRect ToRect(const StoredWindowEdges& inEdges)
{
    const auto tame = [](std::int32_t inEdge) { return std::clamp(inEdge, -kFarthestEdge, kFarthestEdge); };
    return ScreenRect::FromEdges(tame(inEdges.left), tame(inEdges.top), tame(inEdges.right), tame(inEdges.bottom));
}

} // namespace

ScreenRect FitToScreens(const StoredWindowEdges& inEdges, const zkoui::PointF& inMinimumSize,
                        const std::vector<ScreenRect>& inScreens)
{
    const zkocore::geom::PointT<std::int32_t> minimum(inMinimumSize);
    const auto atLeastMinimum = [&](const ScreenRect& inRect) {
        return ScreenRect(inRect.left, inRect.top, std::max(inRect.width, minimum.x),
                          std::max(inRect.height, minimum.y));
    };

    // Bringing it back cuts it to a screen, which may be smaller than the minimum.
    return atLeastMinimum(zkoui::ui::BringOntoScreen(atLeastMinimum(ToRect(inEdges)), inScreens));
}

} // namespace VNT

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

ScreenRect Enclose(const std::vector<ScreenRect>& inRects)
{
    ScreenRect all = inRects.empty() ? ScreenRect() : inRects.front();
    for (const ScreenRect& rect : inRects) {
        all = ScreenRect::FromEdges(std::min(all.left, rect.left), std::min(all.top, rect.top),
                                    std::max(all.Right(), rect.Right()), std::max(all.Bottom(), rect.Bottom()));
    }
    return all;
}

} // namespace

ScreenRect FitToScreens(const StoredWindowEdges& inEdges, const zkoui::PointF& inMinimumSize,
                        const std::vector<ScreenRect>& inScreens)
{
    const ScreenRect desktop = Enclose(inScreens);
    const zkocore::geom::PointT<std::int32_t> minimum(inMinimumSize);
    const auto fitSize = [&](const ScreenRect& inRect) {
        return ScreenRect(inRect.left, inRect.top, std::max(std::min(inRect.width, desktop.width), minimum.x),
                          std::max(std::min(inRect.height, desktop.height), minimum.y));
    };

    // Bringing it back cuts it to a screen, which may be smaller than the minimum.
    return fitSize(zkoui::ui::BringOntoScreen(fitSize(ToRect(inEdges)), inScreens));
}

} // namespace VNT

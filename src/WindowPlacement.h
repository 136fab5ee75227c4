#pragma once

#include <zkoui/Types.h>

#include <vector>

namespace VNT {

/// A window's rectangle as the preferences keep it. The numbers may be anything.
struct StoredWindowEdges {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

/// Where a window that was remembered there opens: within reach on one of the screens, no larger than all of them
/// together, and never below its minimum size.
zkoui::ScreenRect FitToScreens(const StoredWindowEdges& inEdges, const zkoui::PointF& inMinimumSize,
                               const std::vector<zkoui::ScreenRect>& inScreens);

} // namespace VNT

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

/// Where a window whose frame was remembered there opens: wholly on one of the screens, and never below its minimum
/// size, even on a screen that is smaller.
zkoui::ScreenRect FitToScreens(const StoredWindowEdges& inEdges, const zkoui::PointF& inMinimumSize,
                               const std::vector<zkoui::ScreenRect>& inScreens);

} // namespace VNT

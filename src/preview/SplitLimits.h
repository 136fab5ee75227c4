#pragma once

namespace VNTUI {

inline constexpr float kSplitterBarWidth = 8;
inline constexpr float kMinimumSettingsWidth = 432;

/// The split, as a share of the width, that puts the middle of the bar as near to inBarCenter as the two sides
/// allow. Where the window is too narrow for both, the preview side gets its way.
float LimitSplit(float inBarCenter, float inSplitterWidth, float inMinimumPreviewWidth);

} // namespace VNTUI

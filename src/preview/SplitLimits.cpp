/*
 * Converts a wanted bar position into a permitted share of the splitter's width.
 */
#include "SplitLimits.h"

#include <algorithm>

namespace VNTUI {

float LimitSplit(float inBarCenter, float inSplitterWidth, float inMinimumPreviewWidth)
{
    if (inSplitterWidth <= 0)
        return 0;
    const float rightmost = inSplitterWidth - kMinimumSettingsWidth - kSplitterBarWidth / 2;
    const float leftmost = inMinimumPreviewWidth + kSplitterBarWidth / 2;
    // With width 1000 and preview minimum 300, the centre stays between 304 and 564. The outer max
    // favours the preview.
    return std::max(leftmost, std::min(inBarCenter, rightmost)) / inSplitterWidth;
}

} // namespace VNTUI

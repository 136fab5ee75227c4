#pragma once

#include <zkocore/Geometry.h>

#include <cmath>
#include <concepts>

namespace VNTUI {

/// The nearest whole number, with halves upward: -2.5 gives -2.
template <std::floating_point T>
T RoundToNearest(T inValue)
{
    return std::floor(inValue + T{0.5});
}

enum class SnapMode { kOutward = 0, kNearest = 2 };

/// Moves each edge to a whole pixel.
inline zkocore::geom::RectF SnapRectToPixels(const zkocore::geom::RectF& inRect, SnapMode inMode)
{
    using zkocore::geom::RectF;
    if (inMode == SnapMode::kOutward) {
        return RectF::FromEdges(std::floor(inRect.left), std::floor(inRect.top), std::ceil(inRect.Right()),
                                std::ceil(inRect.Bottom()));
    }
    return RectF::FromEdges(RoundToNearest(inRect.left), RoundToNearest(inRect.top), RoundToNearest(inRect.Right()),
                            RoundToNearest(inRect.Bottom()));
}

} // namespace VNTUI

#pragma once

#include <zkocore/Geometry.h>

#include <ostream>

namespace zkocore::geom {

inline void PrintTo(const PointF& inPoint, std::ostream* outStream)
{
    *outStream << '(' << inPoint.x << ", " << inPoint.y << ')';
}

inline void PrintTo(const RectF& inRect, std::ostream* outStream)
{
    *outStream << inRect.width << " x " << inRect.height << " at (" << inRect.left << ", " << inRect.top << ')';
}

} // namespace zkocore::geom

/*
 * Lets GoogleTest print points, rectangles and times readably when a check fails; each PrintTo
 * must stay in the namespace of its type, because it is found by argument-dependent lookup.
 */
#pragma once

#include <ZUP/Time.h>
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

namespace ZUP {

inline void PrintTo(const Time& inTime, std::ostream* outStream)
{
    *outStream << inTime.GetTicks() << " ticks (" << inTime.GetSeconds() << " s)";
}

} // namespace ZUP

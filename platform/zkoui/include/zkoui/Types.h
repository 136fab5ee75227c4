#pragma once

#include <zkocore/Geometry.h>
#include <zkocore/String.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace zkoui {

using zkocore::UTF16String;

/// Coordinates are logical pixels; a rectangle is (left, top, width, height).
using zkocore::geom::PointF;
using zkocore::geom::RectF;
using ScreenRect = zkocore::geom::RectT<std::int32_t>;

/// Horizontal placement of a text in its rectangle.
enum Alignment : int { kAlign_Left = 0, kAlign_Center = 1, kAlign_Right = 2 };

/// Where a text that is too wide gives way to an ellipsis.
enum Truncation : int { kTruncate_None = 0, kTruncate_Start = 1, kTruncate_End = 2, kTruncate_Middle = 3 };

} // namespace zkoui

#pragma once

#include <Kilnhouse/CropSettings.h>
#include <Kilnhouse/PixelAspectRatio.h>
#include <zkocore/Geometry.h>

#include <compare>
#include <optional>

/// The arithmetic of the crop rectangle. Rectangles and sizes are in frame pixels unless a name says "view".
namespace VNTUI {

/// The shape that the cropped picture is to have on screen, such as 16 : 9.
struct CropProportions {
    int width = 0;
    int height = 0;

    constexpr auto operator<=>(const CropProportions&) const = default;
};

inline constexpr CropProportions NoCropProportions{-1000, -1000};

/// The part of the crop rectangle that the pointer grabs.
enum class CropHandle { kNone, kMove, kLeft, kTop, kRight, kBottom, kTopLeft, kTopRight, kBottomLeft, kBottomRight };

/// Insets that are negative or leave no picture give the full frame.
zkocore::geom::RectF CropRectFromInsets(const Kilnhouse::CropInsets& inInsets,
                                        const zkocore::geom::PointF& inFrameSize);

/// The insets of the whole pixels that the rectangle touches.
Kilnhouse::CropInsets InsetsOfCropRect(const zkocore::geom::RectF& inCrop, const zkocore::geom::PointF& inFrameSize);

/// What an edit from inOld to inNew comes to: whole pixels, at least 40 x 40, inside the frame, and in the
/// proportions, with the corner opposite the moved edges fixed. inOld when the edit cannot be repaired.
zkocore::geom::RectF ConstrainCropRect(const zkocore::geom::RectF& inOld, const zkocore::geom::RectF& inNew,
                                       const zkocore::geom::PointF& inFrameSize,
                                       const STQ::PixelAspectRatio& inPixelAspect,
                                       const CropProportions& inProportions);

/// The crop in the proportions, with its top-left corner kept and, where the frame has room, its height. None when
/// no such rectangle of the minimum size fits.
std::optional<zkocore::geom::RectF> FitCropProportions(const zkocore::geom::RectF& inCrop,
                                                       const zkocore::geom::PointF& inFrameSize,
                                                       const STQ::PixelAspectRatio& inPixelAspect,
                                                       const CropProportions& inProportions);

CropHandle FindCropHandle(const zkocore::geom::RectF& inViewCrop, const zkocore::geom::PointF& inViewPoint);

/// The frame's pixel corner that lies nearest to the point.
zkocore::geom::PointF NearestFramePoint(const zkocore::geom::PointF& inPoint, const zkocore::geom::PointF& inFrameSize);

/// The rectangle after the pointer took the handle from one point to another. Both points count as the frame's
/// pixel corner nearest to them, so the handle moves by whole pixels and only along the pointer's way. A moved
/// rectangle stays inside the frame; a resized one has yet to pass ConstrainCropRect.
zkocore::geom::RectF DragCropHandle(const zkocore::geom::RectF& inCrop, CropHandle inHandle,
                                    const zkocore::geom::PointF& inFrom, const zkocore::geom::PointF& inTo,
                                    const zkocore::geom::PointF& inFrameSize);

/// A box of that size at the pointer, pushed back into the visible area.
zkocore::geom::RectF PlaceCropLabel(const zkocore::geom::PointF& inPointer, const zkocore::geom::PointF& inSize,
                                    const zkocore::geom::RectF& inVisible);

} // namespace VNTUI

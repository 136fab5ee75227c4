#pragma once

#include <Kilnhouse/PixelAspectRatio.h>
#include <zkocore/Geometry.h>

#include <optional>

/// How large a frame is shown.
namespace VNTUI {

/// A zoom code is kZoomFit, or 1 to 9 for the magnifications from 800 % down to 10 %.
inline constexpr int kZoomFit = 0;

/// Aspect modes. The numbers are stored in the preferences.
inline constexpr int kAspectCorrected = -254;
inline constexpr int kAspectOneToOne = -255;

/// 1 is 100 %. Nothing for kZoomFit or an unknown code.
std::optional<double> MagnificationOfZoom(int inZoomCode);

/// The code of the next smaller or larger magnification; nothing at the end of the range. Fit counts as 100 %.
std::optional<int> StepZoom(int inZoomCode, bool inZoomOut);

/// The frame's size on screen: magnified or, without a magnification, fitted into the visible area with a
/// margin. Zero when the area has no room inside its margin, or the frame or its pixels have no size.
zkocore::geom::PointF GetDisplayedSize(const zkocore::geom::PointF& inFrameSize,
                                       const STQ::PixelAspectRatio& inPixelAspect,
                                       std::optional<double> inMagnification,
                                       const zkocore::geom::PointF& inVisibleSize);

/// The area to scroll over: the displayed frame with a border.
zkocore::geom::PointF GetContentSize(const zkocore::geom::PointF& inDisplayedSize);

} // namespace VNTUI

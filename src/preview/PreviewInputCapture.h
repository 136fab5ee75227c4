#pragma once

#include "CropGeometry.h"

#include <zkoui/InputCapture.h>

namespace VNTUI {

class VNTSourcePreviewWindow;

/// Drags one handle of the crop rectangle. A cancelled drag puts the rectangle back.
class PreviewInputCapture : public zkoui::ui::InputCapture {
public:
    PreviewInputCapture(VNTSourcePreviewWindow& inWindow, const zkoui::ui::MouseEvent& inPress);

    /// Call both before the capture begins.
    void SetTransform(const zkocore::geom::ScaleMatrixF& inViewToFrame);
    void SetHandle(CropHandle inHandle) { mHandle = inHandle; }

    bool OnMouseEvent(const zkoui::ui::MouseEvent& inEvent) override;
    bool OnCursor() override;
    void OnEnd() override;

private:
    void DragTo(const zkoui::PointF& inFramePoint);
    void ChangeCrop(const zkoui::RectF& inCrop);

    VNTSourcePreviewWindow& mWindow; ///< Held by the base.
    CropHandle mHandle = CropHandle::kNone;
    zkocore::geom::ScaleMatrixF mViewToFrame;
    zkoui::RectF mStartCrop;
    zkoui::PointF mLastPoint;
};

} // namespace VNTUI

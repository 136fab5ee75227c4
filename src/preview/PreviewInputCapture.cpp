/*
 * Turns pointer movement during a crop drag into new crop rectangles. Each move is mapped to frame
 * coordinates and applied by DragCropHandle to the window's current crop, so the result builds up
 * step by step. The end of the drag either reports the crop as finished or restores the one saved
 * at the press.
 */
#include "PreviewInputCapture.h"

#include "VNTSourcePreviewWindow.h"

namespace VNTUI {

using namespace zkoui;

PreviewInputCapture::PreviewInputCapture(VNTSourcePreviewWindow& inWindow, const ui::MouseEvent& inPress)
    : InputCapture(&inWindow, inPress), mWindow(inWindow), mStartCrop(inWindow.GetCropRect())
{
}

void PreviewInputCapture::SetTransform(const zkocore::geom::ScaleMatrixF& inViewToFrame)
{
    mViewToFrame = inViewToFrame;
    // Converted with the new matrix, so that the first move is measured from the press in frame
    // coordinates.
    mLastPoint = mViewToFrame.TransformPoint(GetStartPosition());
}

bool PreviewInputCapture::OnMouseEvent(const ui::MouseEvent& inEvent)
{
    if (inEvent.IsAction(ui::kMouse_Move)) {
        DragTo(mViewToFrame.TransformPoint(inEvent.GetPosition()));
        mWindow.SetHighlight(true);
    }
    return true;
}

bool PreviewInputCapture::OnCursor()
{
    VNTSourcePreviewWindow::SetHandleCursor(mHandle, true);
    return true;
}

void PreviewInputCapture::OnEnd()
{
    mWindow.SetHighlight(false);
    if (IsCancelled())
        ChangeCrop(mStartCrop);
    else if (mWindow.mCropFinished)
        mWindow.mCropFinished();
}

void PreviewInputCapture::DragTo(const PointF& inFramePoint)
{
    const RectF& crop = mWindow.GetCropRect();
    const RectF dragged = DragCropHandle(crop, mHandle, mLastPoint, inFramePoint, mWindow.GetFrameSize());
    // mLastPoint stays behind while a move has no effect, so small movements add up until the crop
    // changes.
    if (dragged == crop)
        return;
    mLastPoint = inFramePoint;
    ChangeCrop(mHandle == CropHandle::kMove ? dragged : mWindow.Constrain(dragged));
}

void PreviewInputCapture::ChangeCrop(const RectF& inCrop)
{
    mWindow.SetCropRect(inCrop);
    if (mWindow.mCropChanged)
        mWindow.mCropChanged();
}

} // namespace VNTUI

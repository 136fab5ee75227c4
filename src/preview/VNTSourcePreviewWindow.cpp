/*
 * Shows a crop rectangle on top of a video frame and lets the mouse change it. The rectangle is
 * kept in frame pixels and goes through the frame-to-view matrix for drawing and hit tests; a drag
 * gets the inverse matrix, to come back to frame pixels. With cropping on, the whole frame is
 * drawn dimmed, DrawOverFrame paints the cropped part again at full opacity, and UI_Draw adds the
 * size label last. A primary press on a handle hands the pointer over to a PreviewInputCapture.
 */
#include "VNTSourcePreviewWindow.h"

#include "PixelSnapping.h"
#include "PreviewInputCapture.h"
#include "UIResources.h"

#include <zkoui/Theme.h>
#include <zkoui/UI_NodeManager.h>

#include <cmath>

namespace VNTUI {

using namespace zkoui;
using zkocore::geom::ScaleMatrixF;

namespace {

constexpr float kDimmedOpacity = 0.3725f;
constexpr float kCornerSize = 6;
constexpr drawing::ColorRGBA kWhite{1, 1, 1};

constexpr drawing::ColorRGBA kLabelTextColor{0.5f, 0.5f, 0.5f};
constexpr PointF kLabelPadding(13, 6);
// Of the padding of 13 by 6 this leaves 5 to the right of the text and 3 below it.
constexpr PointF kLabelTextOffset(8, 3);
constexpr float kLabelRadius = 3;

// The module's own cursors.
constexpr int kCursorUpDown = 22000;
constexpr int kCursorLeftRight = 22001;
constexpr int kCursorFalling = 22002;
constexpr int kCursorRising = 22003;

/// In the order of CropHandle.
constexpr int kHandleCursors[] = {utility::kCursor_Default,
                                  utility::kCursor_OpenHand,
                                  kCursorLeftRight,
                                  kCursorUpDown,
                                  kCursorLeftRight,
                                  kCursorUpDown,
                                  kCursorFalling,
                                  kCursorRising,
                                  kCursorRising,
                                  kCursorFalling};

} // namespace

void VNTSourcePreviewWindow::SetCropRect(const RectF& inCrop)
{
    mCrop = inCrop;
    // DrawCropLabel only reads the stored text, so the text has to be renewed with the rectangle.
    UpdateCropCaption();
    UI_Invalidate();
}

void VNTSourcePreviewWindow::SetCropEnabled(bool inEnabled)
{
    mCropEnabled = inEnabled;
    SetFrameOpacity(inEnabled ? kDimmedOpacity : 1);
    UI_Invalidate();
}

bool VNTSourcePreviewWindow::SetCropProportions(const CropProportions& inProportions)
{
    if (inProportions == NoCropProportions) {
        mProportions = inProportions;
        return true;
    }
    // The fit is worked out before anything is stored, so a refusal leaves both the old
    // proportions and the old rectangle.
    const std::optional<RectF> fitted = FitCropProportions(mCrop, GetFrameSize(), GetPixelAspect(), inProportions);
    if (!fitted)
        return false;
    mProportions = inProportions;
    SetCropRect(*fitted);
    return true;
}

RectF VNTSourcePreviewWindow::Constrain(const RectF& inEdited) const
{
    // mCrop goes in as the rectangle before the edit, so an edit has to come through here before
    // it reaches SetCropRect.
    return ConstrainCropRect(mCrop, inEdited, GetFrameSize(), GetPixelAspect(), mProportions);
}

CropHandle VNTSourcePreviewWindow::HitTestCrop(const PointF& inViewPoint) const
{
    const std::optional<ScaleMatrixF> frameToView = GetFrameToView();
    RectF crop = mCrop;
    return frameToView ? FindCropHandle(frameToView->TransformRect(crop), inViewPoint) : CropHandle::kNone;
}

void VNTSourcePreviewWindow::UI_Draw(drawing::DrawContext& ioContext)
{
    VNTPreviewWindow::UI_Draw(ioContext);
    if (mCropEnabled && mHighlight)
        DrawCropLabel(ioContext);
}

bool VNTSourcePreviewWindow::UI_DoMouseEvent(ui::UI_Node* inTarget, const ui::MouseEvent& inEvent)
{
    if (mCropEnabled) {
        if (inEvent.IsPrimaryPress())
            BeginCropDrag(inEvent);
        else if (inEvent.IsAction(ui::kMouse_Move) || inEvent.IsAction(ui::kMouse_Enter))
            TrackCropHover(inEvent.GetPosition());
        else if (inEvent.IsAction(ui::kMouse_Leave))
            SetHighlight(false);
    }
    return VNTPreviewWindow::UI_DoMouseEvent(inTarget, inEvent);
}

bool VNTSourcePreviewWindow::UI_DoCursor(ui::UI_Node* inTarget, const PointF& inPosition)
{
    if (!mCropEnabled || !GetViewableRectF().Contains(inPosition))
        return VNTPreviewWindow::UI_DoCursor(inTarget, inPosition);
    SetHandleCursor(HitTestCrop(inPosition), false);
    return true;
}

void VNTSourcePreviewWindow::SetHandleCursor(CropHandle inHandle, bool inPressed)
{
    const bool grabbing = inPressed && inHandle == CropHandle::kMove;
    // The handle is the index into the table, so a new CropHandle needs an entry at the same
    // place.
    VNT::GetResourceManager()->ShowCursor(grabbing ? utility::kCursor_ClosedHand
                                                   : kHandleCursors[static_cast<int>(inHandle)]);
}

void VNTSourcePreviewWindow::BeginCropDrag(const ui::MouseEvent& inPress)
{
    const CropHandle handle = HitTestCrop(inPress.GetPosition());
    std::optional<ScaleMatrixF> transform = GetFrameToView();
    if (handle == CropHandle::kNone || !transform)
        return;

    // From here on the matrix leads from the view to the frame: at a scale of 2, a pointer 10
    // further right is 5 frame pixels further right.
    transform->Invert(false);
    const auto capture = zkocore::utility::MakeCounted<PreviewInputCapture>(*this, inPress);
    capture->SetTransform(*transform);
    capture->SetHandle(handle);
    // The capture has its matrix and its handle before the manager takes it over.
    ui::UI_NodeManager::Get().BeginInputCapture(capture);
}

void VNTSourcePreviewWindow::TrackCropHover(const PointF& inViewPoint)
{
    SetHighlight(HitTestCrop(inViewPoint) != CropHandle::kNone);
}

void VNTSourcePreviewWindow::SetHighlight(bool inHighlight)
{
    // The label follows the pointer, so it is drawn anew as long as it shows.
    if (inHighlight || mHighlight)
        UI_Invalidate();
    // Stored after the test, which needs the old value: going from on to off still draws once
    // more, and that removes the label.
    mHighlight = inHighlight;
}

void VNTSourcePreviewWindow::DrawOverFrame(drawing::DrawContext& ioContext, const ScaleMatrixF& inFrameToView)
{
    if (!mCropEnabled)
        return;

    RectF crop = mCrop;
    crop = SnapRectToPixels(inFrameToView.TransformRect(crop), SnapMode::kOutward);
    // An empty rectangle inset by -3 becomes a 6 by 6 square centred on the corner. The squares
    // come before the picture, which then covers their inner quarter.
    for (const PointF& corner : {crop.Origin(), crop.TopRight(), PointF(crop.left, crop.Bottom()), crop.BottomRight()})
        ioContext.FillRect(kWhite, RectF(corner, {0, 0}).Inset(-kCornerSize / 2));
    DrawFrame(ioContext, inFrameToView, crop, 1);

    const drawing::PathP outline(ioContext.GetSupplier());
    // Half a pixel inwards, the line of width 1 fills just the outermost pixels of the snapped
    // rectangle: with the left edge at 10 it runs from 10 to 11.
    outline->AddRect(crop.Inset(0.5f));
    ioContext.StrokePath(drawing::PenP(ioContext.GetSupplier(), kWhite, 1), outline);
}

void VNTSourcePreviewWindow::DrawCropLabel(drawing::DrawContext& ioContext) const
{
    const drawing::FontP font = ui::MakeUIFont(ioContext.GetSupplier());
    const PointF textSize(std::ceil(font->GetTextWidth(mCropCaption)), font->GetAscent() + font->GetDescent());
    const RectF box = PlaceCropLabel(UI_GetMousePosition(), textSize + kLabelPadding, GetViewableRectF());

    const drawing::PathP shape(ioContext.GetSupplier());
    shape->AddRoundRect(box, kLabelRadius);
    ioContext.FillPath(drawing::BrushP(ioContext.GetSupplier(), kWhite), shape);
    ioContext.DrawText(font, kLabelTextColor, mCropCaption,
                       box.Origin() + kLabelTextOffset + PointF(0, font->GetAscent()));
}

void VNTSourcePreviewWindow::UpdateCropCaption()
{
    mCropCaption = DescribeSize("$$$/VNTOptiboard/CropSize=@0 x @1 pixels", mCrop.Size());
}

} // namespace VNTUI

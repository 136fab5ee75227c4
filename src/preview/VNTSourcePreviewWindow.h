#pragma once

#include "CropGeometry.h"
#include "VNTPreviewWindow.h"

#include <functional>

namespace VNTUI {

/// The frame display of the Source tab. While cropping is on it dims what lies outside the crop rectangle, which
/// the user can move and resize. The setters call no callback.
class VNTSourcePreviewWindow : public VNTPreviewWindow {
public:
    using CropCallback = std::function<void()>;

    /// In frame pixels. The rectangle is taken as it is.
    const zkoui::RectF& GetCropRect() const { return mCrop; }
    void SetCropRect(const zkoui::RectF& inCrop);
    void SetCropEnabled(bool inEnabled);
    /// Also brings the crop rectangle into the proportions. False, and nothing changes, when it cannot take them.
    bool SetCropProportions(const CropProportions& inProportions);
    const CropProportions& GetCropProportions() const { return mProportions; }
    /// What an edit of the crop rectangle comes to in this frame and these proportions.
    zkoui::RectF Constrain(const zkoui::RectF& inEdited) const;

    /// At each step of a drag, also the one by which a cancelled drag goes back.
    void SetCropChangedCallback(CropCallback inCallback) { mCropChanged = std::move(inCallback); }
    /// At the end of a drag that was not cancelled, whether or not anything moved.
    void SetCropFinishedCallback(CropCallback inCallback) { mCropFinished = std::move(inCallback); }

    CropHandle HitTestCrop(const zkoui::PointF& inViewPoint) const;

    void UI_Draw(zkoui::drawing::DrawContext& ioContext) override;
    bool UI_DoMouseEvent(zkoui::ui::UI_Node* inTarget, const zkoui::ui::MouseEvent& inEvent) override;
    bool UI_DoCursor(zkoui::ui::UI_Node* inTarget, const zkoui::PointF& inPosition) override;
    bool UI_InvalidateOnMouseOverChange() const override { return true; }

private:
    friend class PreviewInputCapture;

    static void SetHandleCursor(CropHandle inHandle, bool inPressed);

    void BeginCropDrag(const zkoui::ui::MouseEvent& inPress);
    void TrackCropHover(const zkoui::PointF& inViewPoint);
    void SetHighlight(bool inHighlight);
    void DrawOverFrame(zkoui::drawing::DrawContext& ioContext,
                       const zkocore::geom::ScaleMatrixF& inFrameToView) override;
    void DrawCropLabel(zkoui::drawing::DrawContext& ioContext) const;
    void UpdateCropCaption();

    zkoui::RectF mCrop{{0, 0}, GetFrameSize()};
    zkoui::UTF16String mCropCaption;
    bool mCropEnabled = false;
    CropCallback mCropChanged;
    CropCallback mCropFinished;
    CropProportions mProportions = NoCropProportions;
    bool mHighlight = false; ///< The pointer is on a handle or drags one, so the crop's size shows beside it.
};

} // namespace VNTUI

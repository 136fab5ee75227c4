#pragma once

#include "CropToolbarLayout.h"
#include "PreviewPage.h"
#include "VNTPopUpWindowImpl.h"
#include "VNTSourcePreviewWindow.h"

#include <zkoui/UI_HotTextNumber.h>

#include <boost/shared_ptr.hpp>

namespace VNT {
class Transcoder;
}

namespace VNTUI {

/// The Source tab: the crop toolbar above the source frame. It keeps the crop switch, the four fields, the
/// proportions and the rectangle in the frame in step.
class VNTSourceWindow : public PreviewPage {
public:
    /// inNotify: the user made the change, and it is final.
    using CropChangedCallback = std::function<void(bool inCropEnabled, bool inNotify)>;

    explicit VNTSourceWindow(boost::shared_ptr<VNT::Transcoder> inTranscoder);

    void CreateChildren() override;
    float GetPreferredWidth() const override { return GetMinimumCropToolbarWidth(mWidths); }

    bool IsCropEnabled() const { return mCropEnabled; }
    /// Calls the crop-changed callback, and tells the exporter.
    void SetCropEnabled(bool inEnabled, bool inNotify);
    const zkoui::RectF& GetCropRect() const { return mSourcePreview->GetCropRect(); }
    /// Another rectangle than the present one is shown as it is, and ends the proportions.
    void SetCropRect(const zkoui::RectF& inCrop);

    /// A change of either ends the proportions; a new size also brings the crop back to the full frame.
    void SetFrameSize(const zkoui::PointF& inSize);
    void SetPixelAspect(const STQ::PixelAspectRatio& inPixelAspect);

    void SetCropChangedCallback(CropChangedCallback inCallback) { mCropChanged = std::move(inCallback); }
    void SetSwitchToOutputCallback(std::function<void()> inCallback) { mSwitchToOutput = std::move(inCallback); }

    void UI_Draw(zkoui::drawing::DrawContext& ioContext) override;

private:
    void AddCropButton();
    void AddCropFields();
    void AddProportionsPopUp();
    void AddPreview();
    void LayOutToolbar(float inWidth) override;

    void OnCropButton();
    void OnCropFieldChanged(std::size_t inField, zkoui::controls::ChangeKind inKind);
    void OnPreviewCropChanged() { UpdateFields(); }
    void OnCropDragFinished();
    void OnProportionSelected(int inItemValue);
    void OnSwitchToOutput() const;
    CropProportions GetProportion(int inItemValue) const;
    int GetItemValue(const CropProportions& inProportions) const;
    void SetCropProportions(const CropProportions& inProportions);
    void ResetProportions();

    void ShowCrop(const zkoui::RectF& inCrop);
    void UpdateFields();
    void UpdateEnablement();
    void ReportCropChanged(bool inNotify) const;
    void TellExporter(bool inUserEdit) const;

    boost::shared_ptr<VNT::Transcoder> mTranscoder;
    boost::intrusive_ptr<VNTSourcePreviewWindow> mSourcePreview;
    std::array<boost::intrusive_ptr<zkoui::controls::UI_HotTextNumber>, kCropFieldCount> mFields;
    VNT::PopUpWindowRef mProportionsPopUp;
    std::vector<CropProportions> mProportionsList;
    boost::intrusive_ptr<zkoui::controls::UI_PictureButton> mCropButton;
    bool mCropEnabled = false;
    zkoui::RectF mCropBeforeEdit; ///< To go back to when the drag of a field is cancelled.
    CropToolbarWidths mWidths;
    CropToolbarLayout mLayout;
    CropChangedCallback mCropChanged;
    std::function<void()> mSwitchToOutput;
};

} // namespace VNTUI

/*
 * Ties a crop toolbar to the preview below it, so that both show the same crop. The preview holds
 * the rectangle and the proportions; the four fields show insets that UpdateFields derives from
 * them. An edit in a field or the pop-up goes to the preview first and comes back to the fields
 * from there, while a drag in the frame starts in the preview and reaches the fields by callback.
 * Finished edits are reported through ReportCropChanged. CreateChildren has to run before the
 * setters and GetCropRect, which use the controls without a check.
 */
#include "VNTSourceWindow.h"

#include "CropProportionsFile.h"
#include "PictureButtons.h"
#include "PopUpSelection.h"
#include "Transcoder.h"
#include "UIText.h"

#include <Kilnhouse/ParamIdentifiers.h>
#include <zkocore/Localizer.h>

#include <algorithm>

namespace VNTUI {

using namespace zkoui;
using zkocore::Localize;

namespace {

// What sets one crop field apart from the others: the handle that it moves in OnCropFieldChanged,
// and the member of the insets that UpdateFields shows in it.
struct CropField {
    const char* nodeID;
    const char* label;
    const char* toolTip;
    CropHandle edge;
    std::int32_t Kilnhouse::CropInsets::*inset;
};

// A row's index also picks the entry in mFields, mLayout.fields and mWidths.fieldLabels, so a
// change of order here changes the place in the toolbar too.
constexpr CropField kCropFields[kCropFieldCount] = {
    {"CropLeft", "$$$/VNTOptiboard/CropLeft=Left:", "$$$/VNTOptiboard/TooltipCropLeft=Left", CropHandle::kLeft,
     &Kilnhouse::CropInsets::left},
    {"CropTop", "$$$/VNTOptiboard/CropTop=Top:", "$$$/VNTOptiboard/TooltipCropTop=Top", CropHandle::kTop,
     &Kilnhouse::CropInsets::top},
    {"CropRight", "$$$/VNTOptiboard/CropRight=Right:", "$$$/VNTOptiboard/TooltipCropRight=Right", CropHandle::kRight,
     &Kilnhouse::CropInsets::right},
    {"CropBottom", "$$$/VNTOptiboard/CropBottom=Bottom:", "$$$/VNTOptiboard/TooltipCropBottom=Bottom",
     CropHandle::kBottom, &Kilnhouse::CropInsets::bottom},
};

constexpr char kUnitLabel[] = "$$$/VNTOptiboard/Pix=pix";
constexpr char kProportionsLabel[] = "$$$/VNTOptiboard/ConstrainProportions=Crop Proportions:";

constexpr double kFieldIncrement = 4;
constexpr std::int32_t kProportionsPopUpID = 1206;

/// The value of the item "None". The other items have their index in the list, which may be of any length.
constexpr int kNoProportionsValue = -1;

} // namespace

VNTSourceWindow::VNTSourceWindow(boost::shared_ptr<VNT::Transcoder> inTranscoder)
    : mTranscoder(std::move(inTranscoder)), mProportionsList(LoadCropProportions())
{
}

void VNTSourceWindow::CreateChildren()
{
    AddCropButton();
    AddCropFields();
    AddProportionsPopUp();
    AddPreview();
    // These two go through the fields, the pop-up and the preview, so they come after all of them
    // have been made.
    UpdateFields();
    UpdateEnablement();
}

void VNTSourceWindow::SetCropEnabled(bool inEnabled, bool inNotify)
{
    mCropEnabled = inEnabled;
    mCropButton->SetValue(inEnabled);
    mSourcePreview->SetCropEnabled(inEnabled);
    UpdateEnablement();
    // There is no early return for an unchanged switch: setting the same state again reports it
    // again. mCropEnabled is already new here, as the report passes it on.
    ReportCropChanged(inNotify);
    TellExporter(inNotify);
}

void VNTSourceWindow::SetCropRect(const RectF& inCrop)
{
    // Setting the present rectangle once more must not end the proportions that the user chose.
    if (inCrop == GetCropRect())
        return;
    ResetProportions();
    ShowCrop(inCrop);
}

void VNTSourceWindow::SetFrameSize(const PointF& inSize)
{
    if (inSize == mSourcePreview->GetFrameSize())
        return;
    ResetProportions();
    // The preview needs the new size before ShowCrop, because UpdateFields takes the limits and
    // the insets from it. For a new size of 1920 by 1080 the crop becomes that whole frame, and
    // the four fields show 0.
    mSourcePreview->SetFrameSize(inSize);
    ShowCrop({{0, 0}, inSize});
}

void VNTSourceWindow::SetPixelAspect(const STQ::PixelAspectRatio& inPixelAspect)
{
    if (inPixelAspect == mSourcePreview->GetPixelAspect())
        return;
    // The proportions were fitted with the old pixel aspect and need not hold under the new one.
    // The rectangle itself stays.
    ResetProportions();
    mSourcePreview->SetPixelAspect(inPixelAspect);
}

void VNTSourceWindow::UI_Draw(drawing::DrawContext& ioContext)
{
    // The labels are no controls of their own but are painted here, in the colour that fits the
    // crop switch. One that has no position in the layout is left out.
    const auto drawLabel = [&](const char* inKey, std::optional<float> inLeft, float inWidth) {
        if (inLeft)
            DrawUIText(ioContext, Localize(inKey), {*inLeft, kControlTop, inWidth, kControlHeight},
                       mCropEnabled ? ui::kColor_Text : ui::kColor_DisabledText);
    };
    for (std::size_t i = 0; i < kCropFieldCount; ++i) {
        drawLabel(kCropFields[i].label, mLayout.fields[i].label, mWidths.fieldLabels[i]);
        drawLabel(kUnitLabel, mLayout.fields[i].unit, mWidths.unitLabel);
    }
    drawLabel(kProportionsLabel, mLayout.proportionsLabel, mWidths.proportionsLabel);
    DrawDivider(ioContext, mLayout.firstDivider);
    DrawDivider(ioContext, mLayout.secondDivider);
}

void VNTSourceWindow::AddCropButton()
{
    mCropButton = AddChild<controls::UI_PictureButton>();
    mCropButton->UI_SetToolTip(Localize("$$$/VNTOptiboard/TooltipCrop=Crop"));
    mCropButton->SetSpringLoaded(false);
    mCropButton->SetAlwaysDrawBorder(true);
    mCropButton->NotifyWhenChanged([this](const auto&) { OnCropButton(); });
    SetButtonImage(*mCropButton, "P_Crop_Sm", controls::kState_On | controls::kState_Pressed);
}

void VNTSourceWindow::AddCropFields()
{
    for (std::size_t i = 0; i < kCropFieldCount; ++i) {
        const auto& field = mFields[i] = AddChild<controls::UI_HotTextNumber>();
        field->UI_SetNodeID(kCropFields[i].nodeID);
        field->UI_SetToolTip(Localize(kCropFields[i].toolTip));
        field->SetAlignment(kAlign_Center);
        // The upper limit depends on the frame and is set in UpdateFields.
        field->SetMinValue(0);
        field->SetIncrement(kFieldIncrement);
        field->NotifyWhenChangedInteractively(
            [this, i](const auto& inMessage) { OnCropFieldChanged(i, inMessage.GetChangeMessage()); });
        // Measured once, here, since the layout and the preferred width need the numbers before
        // anything is drawn.
        mWidths.fieldLabels[i] = MeasureUIText(UI_GetDrawSupplier(), Localize(kCropFields[i].label));
    }
    mWidths.unitLabel = MeasureUIText(UI_GetDrawSupplier(), Localize(kUnitLabel));
}

void VNTSourceWindow::AddProportionsPopUp()
{
    using zkocore::utility::NumberToString;

    mProportionsPopUp = VNT::MakeControlWindow<VNT::VNTPopUpWindowImpl>(kProportionsPopUpID, *this);
    const UTF16String separator = Localize("$$$/VNTOptiboard/AspectRatioSeperatorChar=:");
    int index = 0;
    for (const CropProportions& proportions : mProportionsList) {
        // A width of 16 and a height of 9 give "16:9" with the default separator.
        const UTF16String text = NumberToString(proportions.width) + separator + NumberToString(proportions.height);
        mProportionsPopUp->AddItem(text.c_str(), index++, false);
    }
    mProportionsPopUp->AddItem(Localize("$$$/VNTOptiboard/AspectRatio_1_1=None").c_str(), kNoProportionsValue, false);
    // Selected before the handler is attached below, so this first choice does not reach
    // OnProportionSelected.
    mProportionsPopUp->SelectByValue(kNoProportionsValue);
    mProportionsPopUp->SetTooltip(Localize("$$$/VNTOptiboard/TooltipConstrainProportions=Crop Proportions").c_str());
    FollowSelection<&VNTSourceWindow::OnProportionSelected>(*mProportionsPopUp, *this);

    mWidths.popUp = GetRecommendedWidth(*mProportionsPopUp) + 1;
    mWidths.proportionsLabel = MeasureUIText(UI_GetDrawSupplier(), Localize(kProportionsLabel));
}

void VNTSourceWindow::AddPreview()
{
    mSourcePreview = new VNTSourcePreviewWindow;
    // During a drag only the fields follow. The report and the exporter wait for the end, which a
    // cancelled drag does not announce.
    mSourcePreview->SetCropChangedCallback([this] { OnPreviewCropChanged(); });
    mSourcePreview->SetCropFinishedCallback([this] { OnCropDragFinished(); });
    AddSwitchButtonAndPreview(
        "P_JumpToO", Localize("$$$/VNTOptiboard/SwitchToOutputTooltip=Switch to Output"),
        [this](const auto&) { OnSwitchToOutput(); }, mSourcePreview);
}

void VNTSourceWindow::LayOutToolbar(float inWidth)
{
    mLayout = LayOutCropToolbar(mWidths, inWidth);
    mCropButton->UI_SetLocalRectF({{kToolbarMargin, kButtonTop}, kButtonSize});
    for (std::size_t i = 0; i < kCropFieldCount; ++i)
        mFields[i]->UI_SetLocalRectF({mLayout.fields[i].value, kControlTop, kCropFieldWidth, kControlHeight});
    mProportionsPopUp->UI_SetLocalRectF({mLayout.popUp, kControlTop, mWidths.popUp, kControlHeight});
    // Moving the controls is not enough: UI_Draw paints the labels and dividers from mLayout.
    UI_Invalidate();
}

void VNTSourceWindow::OnCropButton()
{
    SetCropEnabled(mCropButton->GetValue(), true);
}

void VNTSourceWindow::OnCropFieldChanged(std::size_t inField, controls::ChangeKind inKind)
{
    const controls::UI_HotTextNumber& field = *mFields[inField];
    // While a number is being typed, only the finished one counts, so half a number does not move
    // the crop. This also passes over the begin and cancel of such an edit, so mCropBeforeEdit
    // serves dragged values only.
    if (field.IsEditingInPlace() && inKind != controls::kChange_Finish)
        return;
    if (inKind == controls::kChange_Begin) {
        mCropBeforeEdit = GetCropRect();
        return;
    }
    if (inKind == controls::kChange_Cancel) {
        // No report is needed, as the steps of the edit have not been reported either.
        ShowCrop(mCropBeforeEdit);
        return;
    }

    // The field moves its edge as the pointer would, to the value's distance from the frame's near or far side.
    const CropHandle edge = kCropFields[inField].edge;
    const PointF& frameSize = mSourcePreview->GetFrameSize();
    const PointF inset(static_cast<float>(field.GetValue()), static_cast<float>(field.GetValue()));
    // In a frame of 720 by 480, 16 in the top field gives the point (16, 16), and 20 in the right
    // field gives (700, 460). The edge decides which coordinate counts, so the right edge goes to
    // x = 700.
    const PointF to = edge == CropHandle::kLeft || edge == CropHandle::kTop ? inset : frameSize - inset;
    const RectF edited = DragCropHandle(GetCropRect(), edge, {}, to, frameSize);
    // Constrain still sees the old rectangle in the preview. ShowCrop then writes the result to
    // all four fields, so the edited one may end up with another value than was entered.
    if (edited != GetCropRect())
        ShowCrop(mSourcePreview->Constrain(edited));
    if (inKind == controls::kChange_Finish)
        ReportCropChanged(true);
}

void VNTSourceWindow::OnCropDragFinished()
{
    // The report comes first, because the model has to have the new crop before TellExporter
    // updates the preset.
    ReportCropChanged(true);
    TellExporter(true);
}

void VNTSourceWindow::OnProportionSelected(int inItemValue)
{
    SetCropProportions(GetProportion(inItemValue));
}

void VNTSourceWindow::OnSwitchToOutput() const
{
    if (mSwitchToOutput)
        mSwitchToOutput();
}

void VNTSourceWindow::SetCropProportions(const CropProportions& inProportions)
{
    // A copy, since GetCropRect returns a reference to the preview's own rectangle; with a
    // reference the comparison below would find no change.
    const RectF before = GetCropRect();
    if (!mSourcePreview->SetCropProportions(inProportions)) {
        // The pop-up goes back to the proportions that still hold.
        mProportionsPopUp->SelectByValue(GetItemValue(mSourcePreview->GetCropProportions()));
        return;
    }
    UpdateFields();
    // Choosing "None" leaves the rectangle alone, and so may a fit; then there is nothing to
    // report.
    if (GetCropRect() != before)
        ReportCropChanged(true);
}

CropProportions VNTSourceWindow::GetProportion(int inItemValue) const
{
    // The index is not checked, so the value has to come from the pop-up, whose items were
    // numbered from this same list.
    return inItemValue == kNoProportionsValue ? NoCropProportions : mProportionsList[inItemValue];
}

int VNTSourceWindow::GetItemValue(const CropProportions& inProportions) const
{
    const auto found = std::find(mProportionsList.begin(), mProportionsList.end(), inProportions);
    // Proportions that are not in the list, NoCropProportions among them, select "None"; of equal
    // entries the first is taken.
    return found == mProportionsList.end() ? kNoProportionsValue
                                           : static_cast<int>(std::distance(mProportionsList.begin(), found));
}

void VNTSourceWindow::ResetProportions()
{
    mProportionsPopUp->SelectByValue(kNoProportionsValue);
    // Giving up the proportions cannot fail and does not move the rectangle, so the result needs
    // no look.
    mSourcePreview->SetCropProportions(NoCropProportions);
}

// The way by which this window puts a rectangle into the preview, with the fields following at
// once. Reporting is left to the caller.
void VNTSourceWindow::ShowCrop(const RectF& inCrop)
{
    mSourcePreview->SetCropRect(inCrop);
    UpdateFields();
}

void VNTSourceWindow::UpdateFields()
{
    const PointF& frameSize = mSourcePreview->GetFrameSize();
    const Kilnhouse::CropInsets insets = InsetsOfCropRect(GetCropRect(), frameSize);
    for (std::size_t i = 0; i < kCropFieldCount; ++i) {
        const CropField& field = kCropFields[i];
        // The limit goes in before the value, so that the value meets the range of the present
        // frame and not that of the last one.
        mFields[i]->SetMaxValue(field.edge == CropHandle::kLeft || field.edge == CropHandle::kRight ? frameSize.x
                                                                                                    : frameSize.y);
        // With a frame 720 wide and a crop from x = 8 to x = 700, the left field gets 8 and the
        // right one 20.
        mFields[i]->SetValue(insets.*field.inset);
    }
}

void VNTSourceWindow::UpdateEnablement()
{
    for (const auto& field : mFields)
        field->UI_SetDisabled(!mCropEnabled);
    mProportionsPopUp->SetState(mCropEnabled ? VNT::kStateVisible : VNT::kStateVisible | VNT::kStateDisabled);
    // The painted labels change colour with the switch, which disabling the controls does not
    // bring about.
    UI_Invalidate();
}

void VNTSourceWindow::ReportCropChanged(bool inNotify) const
{
    // The rectangle is not passed along; a receiver can read it with GetCropRect, which is up to
    // date by now.
    if (mCropChanged)
        mCropChanged(mCropEnabled, inNotify);
}

void VNTSourceWindow::TellExporter(bool inUserEdit) const
{
    bool dependentsChanged = false;
    bool refreshAll = false;
    mTranscoder->GetEncoder()->ParamChanged(mTranscoder->GetCurrentParamGroup()->GetIdentifier(),
                                            Kilnhouse::kCropSettingsChanged, dependentsChanged, refreshAll);
    // What the exporter changes in answer belongs to the edit, which the model has copied already.
    if (inUserEdit)
        mTranscoder->UpdateCurrentPreset();
}

} // namespace VNTUI

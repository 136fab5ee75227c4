/*
 * Runs the toolbar of the output page: a label, the crop-type pop-up and a divider before the
 * switch button. The pop-up itself holds the current crop type; there is no second copy. Messages
 * from the transcoder's station lead to UpdateCropTypeItems, which matches the selectable items to
 * the current format, while the user's picks and the switch button are passed on to the owner's
 * callbacks.
 */
#include "VNTOutputWindow.h"

#include "Constants.h"
#include "Messages.h"
#include "Transcoder.h"
#include "UIText.h"

#include <zkocore/Localizer.h>

namespace VNTUI {

using namespace zkoui;
using Kilnhouse::CropType;
using zkocore::Localize;

namespace {

/// In the order of CropType.
constexpr const char* kCropTypeNames[] = {
    "$$$/VNT/Optiboard/Crop/CropTypeScaleToFit=Scale To Fit",
    "$$$/VNT/Optiboard/Crop/CropTypeBlackBorders=Black Borders",
    "$$$/VNT/Optiboard/Crop/ChangeOutputSize=Change Output Size",
};

constexpr float kLabelHeight = 14;
constexpr float kLabelGap = 5;
constexpr float kDividerGap = 10;

/// The margins at both ends, and the room between the pop-up and the switch button.
constexpr float kMarginsAndGap = 32 + 16;

} // namespace

VNTOutputWindow::VNTOutputWindow(boost::shared_ptr<VNT::Transcoder> inTranscoder) : mTranscoder(std::move(inTranscoder))
{
}

void VNTOutputWindow::CreateChildren()
{
    const UTF16String title = Localize("$$$/VNT/Optiboard/Crop/CropSetting=Crop Setting ");
    mLabel = AddChild<controls::UI_StaticText>(title);
    mLabel->UI_SetToolTip(title);

    mCropTypePopUp = AddChild<controls::UI_Popup>();
    mCropTypePopUp->UI_SetToolTip(title);
    // The position of an item doubles as its CropType value, which SetCropType and GetCropType
    // cast directly. The names must therefore stay in the enum's order.
    for (const char* name : kCropTypeNames)
        mCropTypePopUp->AppendItem(Localize(name));
    mCropTypePopUp->NotifyWhenChanged([this](const auto&) { OnCropTypeChanged(); });
    SetCropType(CropType::ScaleToFit);
    // The pop-up stays disabled until the owner enables it. This is separate from the enabling of
    // single items below.
    SetCropTypeEnabled(false);
    UpdateCropTypeItems();

    AddSwitchButtonAndPreview(
        "P_JumpToS", Localize("$$$/VNTOptiboard/SwitchToSourceTooltip=Switch to Source"),
        [this](const auto&) { OnSwitchToSource(); }, new VNTOutputPreviewWindow);
    // Listening starts last, because OnMessage works on the pop-up at once.
    mModelMessages.Start(mTranscoder->GetStationID(), *this);
}

float VNTOutputWindow::GetPreferredWidth() const
{
    // Follows the arrangement in LayOutToolbar. A label of 70 and a pop-up of 120 give 48 + 70 + 5
    // + 120 + 27 = 270.
    return kMarginsAndGap + GetRecommendedWidth(*mLabel) + kLabelGap + GetRecommendedWidth(*mCropTypePopUp) +
           kButtonSize.x;
}

void VNTOutputWindow::SetCropType(CropType inType)
{
    mCropTypePopUp->SetValue(static_cast<int>(inType));
}

CropType VNTOutputWindow::GetCropType() const
{
    return static_cast<CropType>(mCropTypePopUp->GetValue());
}

void VNTOutputWindow::SetCropTypeEnabled(bool inEnabled)
{
    mCropTypePopUp->UI_SetDisabled(!inEnabled);
}

void VNTOutputWindow::UI_Draw(drawing::DrawContext& ioContext)
{
    // Measured from the pop-up's laid-out rectangle, so the divider moves with it.
    DrawDivider(ioContext, mCropTypePopUp->UI_GetLocalRectF().Right() + kDividerGap);
}

void VNTOutputWindow::OnMessage(const ZUP::Message& inMessage)
{
    // The model is asked rather than the message, whose format the exporter host may have refused.
    if (inMessage.Is<VNT::SelectedNewFormat>())
        UpdateCropTypeItems();
    else if (inMessage.Is<VNT::CodecChanged>())
        OnCodecChanged();
}

void VNTOutputWindow::LayOutToolbar(float)
{
    // Both controls are placed from the left, so the page's width does not matter here.
    const RectF label(kToolbarMargin, kControlTop, GetRecommendedWidth(*mLabel), kLabelHeight);
    mLabel->UI_SetLocalRectF(label);
    mCropTypePopUp->UI_SetLocalRectF(
        {label.Right() + kLabelGap, kControlTop, GetRecommendedWidth(*mCropTypePopUp), kControlHeight});
}

void VNTOutputWindow::UpdateCropTypeItems()
{
    const bool canChangeSize = mTranscoder->IsFormat(VNT::kVNTClassCode, VNT::kGlimmerFileType);
    mCropTypePopUp->SetItemEnabled(static_cast<int>(CropType::ChangeOutputSize), canChangeSize);
    // If the selected item has just been disabled, the selection falls back to ScaleToFit, which
    // is not disabled here. Any other selection is kept.
    if (!mCropTypePopUp->IsItemEnabled(mCropTypePopUp->GetValue()))
        mCropTypePopUp->SetValue(static_cast<int>(CropType::ScaleToFit));
}

void VNTOutputWindow::OnCropTypeChanged() const
{
    if (mCropTypeChanged)
        mCropTypeChanged();
}

void VNTOutputWindow::OnSwitchToSource() const
{
    if (mSwitchToSource)
        mSwitchToSource();
}

} // namespace VNTUI

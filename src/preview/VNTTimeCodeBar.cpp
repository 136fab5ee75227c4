/*
 * Lays the time code, the work area buttons and the pop-ups out in one row and carries changes
 * between them and the transcoder. CreateChildren has to run before values are set or read, since
 * the time code control and the zoom pop-up are used without a test; the buttons and the asset
 * pop-up may stay null. A pop-up choice or a new time goes out through a callback, while a work
 * area button writes to the model itself and then broadcasts.
 */
#include "VNTTimeCodeBar.h"

#include "FrameLayout.h"
#include "FrameRateFromCode.h"
#include "Messages.h"
#include "PopUpSelection.h"
#include "Transcoder.h"
#include "UIResources.h"
#include "UIText.h"

#include <zkocore/Localizer.h>

#include <cmath>

namespace VNTUI {

using namespace zkoui;
using zkocore::Localize;

namespace {

constexpr std::int32_t kAssetPopUpID = 10001;
constexpr std::int32_t kZoomPopUpID = 10002;

constexpr float kMargin = 15;
constexpr float kNarrowestTimecode = 100;
constexpr float kButtonSize = 19;
constexpr float kButtonGap = 3;
constexpr float kButtonsWidth = 2 * kButtonSize + kButtonGap;
constexpr float kPopUpGap = 2;
constexpr float kWidestAssetPopUp = 200;
constexpr float kNarrowestAssetPopUp = 100;
constexpr float kRoomWithoutAssetPopUp = 20;

// The numbers are the codes that GetZoomSelection returns. They fall as the zoom rises, so
// comparing two codes gives the reverse of their sizes. AddZoomPopUp adds Fit separately.
constexpr std::pair<const char*, int> kZoomItems[] = {
    {"$$$/VNTOptiboard/ZoomFactor10=10%", 9},   {"$$$/VNTOptiboard/ZoomFactor25=25%", 8},
    {"$$$/VNTOptiboard/ZoomFactor50=50%", 7},   {"$$$/VNTOptiboard/ZoomFactor75=75%", 6},
    {"$$$/VNTOptiboard/ZoomFactor100=100%", 5}, {"$$$/VNTOptiboard/ZoomFactor150=150%", 4},
    {"$$$/VNTOptiboard/ZoomFactor200=200%", 3}, {"$$$/VNTOptiboard/ZoomFactor400=400%", 2},
    {"$$$/VNTOptiboard/ZoomFactor800=800%", 1},
};

} // namespace

VNTTimeCodeBar::VNTTimeCodeBar(boost::shared_ptr<VNT::Transcoder> inTranscoder)
    : mTranscoder(std::move(inTranscoder)), mStation(ZUP::StationRegistry::RegisterUniqueStation())
{
}

void VNTTimeCodeBar::CreateChildren()
{
    mTimecodeCtrl = AddChild<TimecodeCtrl>(mStation, mTranscoder->GetStationID());
    mTimecodeCtrl->UI_SetAccessibleName(Localize("$$$/VNTOptiboard/CurrentTime=Current Time"));
    SetTimeDisplay(ZUP::kTimeDisplay_2997NonDrop, ZUP::kFrameRate_VideoNTSC);

    if (mTranscoder->HasDialogElements(VNT::kElementWorkArea)) {
        mSetInButton = AddWorkAreaButton("WorkAreaInPoint", "P_TimelineStart_11x11_N",
                                         "$$$/VNT/Optiboard/SetInPoint=Set In Point");
        mSetOutButton = AddWorkAreaButton("WorkAreaOutPoint", "P_TimelineEnd_11x11_N",
                                          "$$$/VNT/Optiboard/SetOutPoint=Set Out Point");
    }
    AddZoomPopUp();
    if (mTranscoder->HasDialogElements(VNT::kElementSourcePopup))
        AddAssetPopUp();

    // Listening starts last, because OnMessage shows and hides the zoom pop-up without testing
    // that it exists.
    mOwnMessages.Start(mStation, *this);
    mModelMessages.Start(mTranscoder->GetStationID(), *this);
}

float VNTTimeCodeBar::GetPreferredWidth() const
{
    // With a time code 100 wide, both buttons and the asset pop-up, this is 15 + 100 + 44 + 2 +
    // 100 + 15 = 276 plus the zoom pop-up's width.
    return kMargin + GetTimecodeWidth() + (mSetInButton ? kButtonsWidth + kButtonGap : 0) + mZoomWidth +
           (mAssetPopUp ? kPopUpGap + kNarrowestAssetPopUp : kRoomWithoutAssetPopUp) + kMargin;
}

void VNTTimeCodeBar::SetTimeDisplay(ZUP::TimeDisplayCode inCode, const ZUP::FrameRate& inRate)
{
    // The control counts at the rate worked out from the code, but the message carries the pair as
    // given, so a listener has to work the rate out for itself.
    mTimecodeCtrl->SetFormat(inCode, VNT::FrameRateFromCode(inCode, inRate));
    mTranscoder->Broadcast(VNT::PreviewTimeDisplayChanged(inCode, inRate));
}

void VNTTimeCodeBar::SetRange(std::int64_t inFirstFrame, std::int64_t inLastFrame)
{
    mTimecodeCtrl->SetMinValue(static_cast<double>(inFirstFrame));
    mTimecodeCtrl->SetMaxValue(static_cast<double>(inLastFrame));
}

void VNTTimeCodeBar::SetCurrentFrame(std::int64_t inFrame)
{
    mTimecodeCtrl->SetValue(static_cast<double>(inFrame));
}

void VNTTimeCodeBar::AddAssetName(int inIndex, const UTF16String& inName)
{
    // The index goes in as the item's value, which SelectAsset later looks for, so names need not
    // be added in the order of their indices.
    if (mAssetPopUp)
        mAssetPopUp->AddItem(inName.c_str(), inIndex, false);
}

void VNTTimeCodeBar::SelectAsset(int inIndex)
{
    if (mAssetPopUp)
        mAssetPopUp->SelectByValue(inIndex);
}

void VNTTimeCodeBar::SetZoomSelection(int inZoomCode)
{
    mZoomPopUp->SelectByValue(inZoomCode);
}

int VNTTimeCodeBar::GetZoomSelection() const
{
    const VNT::PopUpItem* item = mZoomPopUp->GetSelectedItem();
    return item ? static_cast<int>(item->value) : kZoomFit;
}

void VNTTimeCodeBar::UI_SizeChanged(const RectF& inBounds)
{
    // A size can arrive before CreateChildren has made the controls. The time code control is made
    // before the zoom pop-up, so this one test covers both.
    if (!mZoomPopUp)
        return;

    const RectF timecode(kMargin, 0, GetTimecodeWidth(), inBounds.height);
    mTimecodeCtrl->UI_SetLocalRectF(timecode);

    // In a narrow bar the zoom pop-up leaves the centre, so that it does not cover the buttons.
    const float leftmostZoom = timecode.Right() + (mSetInButton ? kButtonsWidth + kButtonGap : 0);
    // With a zoom pop-up 80 wide and a time code that ends at 115, a bar 600 wide centres it at
    // 260. In a bar 380 wide the centred place would be 150, so it stays at 115 + 44 = 159.
    const RectF zoom(std::max(std::floor((inBounds.width - mZoomWidth) / 2), leftmostZoom), 0, mZoomWidth,
                     inBounds.height);
    mZoomPopUp->UI_SetLocalRectF(zoom);

    if (mAssetPopUp) {
        const float right = inBounds.width - kMargin;
        // Ends at the right margin and gives way to the zoom pop-up. In a bar 600 wide it runs
        // from 385 to 585; in one 400 wide, with the zoom pop-up ending at 240, it starts at 242
        // and is 143 wide. In a still narrower bar the width could turn negative, hence the floor
        // of zero.
        const float left = std::max(right - kWidestAssetPopUp, zoom.Right() + kPopUpGap);
        mAssetPopUp->UI_SetLocalRectF({left, 0, std::max(right - left, 0.0f), inBounds.height});
    }
    if (mSetInButton) {
        // Centres the pair between the time code and the zoom pop-up: from 115 to 260 the gap is
        // (145 - 41) / 2 = 52. With the zoom pop-up at its leftmost, 159, it is 1.5, rounded up to
        // 2, and the buttons end at 158.
        const float gap = std::ceil((zoom.left - timecode.Right() - kButtonsWidth) / 2);
        RectF button(timecode.Right() + gap, 0, kButtonSize, inBounds.height);
        mSetInButton->UI_SetLocalRectF(button);
        mSetOutButton->UI_SetLocalRectF(button.Offset(kButtonSize + kButtonGap, 0));
    }
}

float VNTTimeCodeBar::GetTimecodeWidth() const
{
    // Wide enough for the time codes of every source, so that the bar keeps its layout from one to the next.
    float width = kNarrowestTimecode;
    for (const VNT::SourceEntry& source : mTranscoder->GetSources()) {
        const ZUP::FrameRate rate = VNT::FrameRateFromCode(source.timeDisplay, source.clip->GetEffectiveFrameRate());
        width = std::max(width, mTimecodeCtrl->GetWidthForFormat(source.timeDisplay, rate));
    }
    return width;
}

void VNTTimeCodeBar::OnMessage(const ZUP::Message& inMessage)
{
    if (inMessage.Is<TimecodeChanged>() && mTimeChanged)
        mTimeChanged(GetTimecode().GetTime());
    else if (const auto* added = inMessage.As<VNT::MediaAdded>(); added && added->kind == VNT::kMediaVideo)
        mZoomPopUp->UI_Show();
    else if (const auto* removed = inMessage.As<VNT::MediaRemoved>(); removed && removed->kind == VNT::kMediaVideo)
        mZoomPopUp->UI_Hide();
}

VNTTimeCodeBar::ButtonPtr VNTTimeCodeBar::AddWorkAreaButton(const char* inNodeID, const char* inImageName,
                                                            const char* inToolTipKey)
{
    ButtonPtr button = AddChild<controls::UI_PictureButton>();
    button->UI_SetNodeID(inNodeID);
    button->UI_SetToolTip(Localize(inToolTipKey));
    // Only the pointer is captured, so the name has to outlive the button. The callers pass
    // literals.
    button->SetPictureSupplier([inImageName](auto& ioMessage) { ioMessage.SetImage(VNT::GetUIImage(inImageName)); });
    button->NotifyWhenChanged([this](const auto& inMessage) { OnWorkAreaButton(inMessage.GetSource()); });
    return button;
}

void VNTTimeCodeBar::AddZoomPopUp()
{
    mZoomPopUp = VNT::MakeControlWindow<VNT::VNTPopUpWindowImpl>(kZoomPopUpID, *this);
    mZoomPopUp->AddItem(Localize("$$$/VNTOptiboard/ZoomFactorFit=Fit").c_str(), kZoomFit, false);
    mZoomPopUp->AddItem(nullptr, 0, true);
    for (const auto& [key, code] : kZoomItems)
        mZoomPopUp->AddItem(Localize(key).c_str(), code, false);
    mZoomPopUp->SelectByValue(kZoomFit);
    mZoomPopUp->SetTooltip(Localize("$$$/VNTOptiboard/TooltipViewZoomLevel=View Zoom Level").c_str());
    mZoomPopUp->UI_Show(mTranscoder->GetEncoder()->SupportsVideoPreview());
    FollowSelection<&VNTTimeCodeBar::OnZoomSelected>(*mZoomPopUp, *this);
    // Measured once the items are in and stored for the layout, so an item added later would not
    // widen it.
    mZoomWidth = GetRecommendedWidth(*mZoomPopUp) + 1;
}

void VNTTimeCodeBar::AddAssetPopUp()
{
    mAssetPopUp = VNT::MakeControlWindow<VNT::VNTPopUpWindowImpl>(kAssetPopUpID, *this);
    mAssetPopUp->SetTooltip(Localize("$$$/VNTOptiboard/TooltipSelectAsset=Select Asset").c_str());
    FollowSelection<&VNTTimeCodeBar::OnAssetSelected>(*mAssetPopUp, *this);
}

void VNTTimeCodeBar::OnWorkAreaButton(const controls::UI_Control* inButton)
{
    VNT::SourceEntry source = mTranscoder->GetCurrentSource();
    const ZUP::Time time = GetTimecode().GetTime();
    // On the last frame Set Out takes the clip's end, which need not be the start of a frame. A clip of 299.7 frames
    // ends 0.7 of a frame into its last, which an out point at that frame's start would cut from the export; one that
    // ends a few ticks short of a frame ends before its last frame starts, which the model would refuse as an out.
    if (inButton == mSetInButton.get())
        source.in = time;
    else
        source.out = IsOnLastFrame() ? source.clip->GetDuration() : time;
    // Equal points enclose nothing. With a work area from frame 10 to frame 40, Set In at frame 40
    // leaves the model as it was and announces nothing.
    if (source.out <= source.in)
        return;
    mTranscoder->SetWorkArea(mTranscoder->GetCurrentSourceIndex(), source.in, source.out);
    mTranscoder->Broadcast(VNT::PreviewWorkAreaChanged(source.in, source.out));
}

bool VNTTimeCodeBar::IsOnLastFrame() const
{
    return !GetTimecode().GetFrameRate().IsZero() && mTimecodeCtrl->GetValue() >= mTimecodeCtrl->GetMaxValue();
}

void VNTTimeCodeBar::OnZoomSelected(int inZoomCode) const
{
    // Calling an empty std::function throws, so the callback is tested first.
    if (mZoomSelected)
        mZoomSelected(inZoomCode);
}

void VNTTimeCodeBar::OnAssetSelected(int inIndex) const
{
    if (mAssetSelected)
        mAssetSelected(inIndex);
}

} // namespace VNTUI

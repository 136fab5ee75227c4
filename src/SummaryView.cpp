/*
 * Shows the encoder's summary as three lines of icon and text under a disclosure triangle, whose
 * value is the one record here of whether they are open. A click goes to the owner, which calls
 * SetExpanded and lays itself out again, because GetHeight depends on that state. The texts are
 * fetched in Init and again when a message reports a change of media, format or settings.
 */
#include "SummaryView.h"

#include "Messages.h"
#include "PictureButtons.h"
#include "Transcoder.h"
#include "UIText.h"

#include <zkocore/Localizer.h>

namespace VNTUI {
namespace {

using namespace zkoui;
using zkocore::Localize;

constexpr float kCollapsedHeight = 17;
constexpr float kLineHeight = 14;
constexpr float kLinePitch = 20;
constexpr float kTextLeft = 19;
constexpr float kCaptionToDivider = 10;
constexpr float kDividerHeight = 2;

} // namespace

void SuperSettingsView::SummaryView::Init()
{
    mDisclosure = AddChild<controls::UI_DisclosureTriangleButton>();
    mDisclosure->SetText(Localize("$$$/VNTOptiboard/Summary=Summary"));
    mDisclosure->NotifyWhenChanged([this](const auto&) { mOwner.OnSummaryDisclosureClicked(mDisclosure->GetValue()); });
    // The order must match that of the texts in BuildSummaryText, which pairs them by index.
    mLines = {AddLine("P_Video_Sm"), AddLine("P_Audio_Sm"), AddLine("P_BitRate_Sm")};

    // Needs the triangle and the lines, so it comes after both. The owner's destructor writes the
    // state back to the preferences.
    SetExpanded(mOwner.mTranscoder->GetUIPreferences().GetSummaryExpanded());
    BuildSummaryText();
    // Started last, since OnMessage leads to BuildSummaryText, which writes to the lines without
    // checking that they exist.
    mSubscription.Start(mOwner.mTranscoder->GetStationID(), *this);
}

SuperSettingsView::SummaryView::Line SuperSettingsView::SummaryView::AddLine(const std::string& inImageName)
{
    return {AddChild<controls::UI_StaticImage>(GetThemedImage(inImageName)), AddChild<controls::UI_StaticText>()};
}

void SuperSettingsView::SummaryView::SetExpanded(bool inExpanded)
{
    mDisclosure->SetValue(inExpanded);
    for (const Line& line : mLines) {
        line.icon->UI_Show(inExpanded);
        line.text->UI_Show(inExpanded);
    }
}

float SuperSettingsView::SummaryView::GetHeight() const
{
    // 17 when folded, 17 + 3 * 20 = 77 when open.
    return kCollapsedHeight + (IsExpanded() ? kLinePitch * static_cast<float>(mLines.size()) : 0);
}

void SuperSettingsView::SummaryView::BuildSummaryText()
{
    const Kilnhouse::ExportSummary summary = mOwner.mTranscoder->GetEncoder()->GetSummary();
    const std::array texts = {summary.video, summary.audio, summary.bitRate};
    // Each line falls back by itself, so an empty audio text doesn't affect the video line.
    for (std::size_t i = 0; i < mLines.size(); ++i)
        mLines[i].text->SetText(texts[i].empty() ? Localize("$$$/VNT/Optiboard/SummaryNone=No Summary Available")
                                                 : texts[i]);
}

void SuperSettingsView::SummaryView::OnMessage(const ZUP::Message& inMessage)
{
    if (inMessage.Is<VNT::MediaAdded>() || inMessage.Is<VNT::MediaRemoved>() || inMessage.Is<VNT::FormatChanged>() ||
        inMessage.Is<VNT::RefreshPropertyVault>() || inMessage.Is<VNT::SettingsChanged>())
        BuildSummaryText();
}

void SuperSettingsView::SummaryView::UI_SizeChanged(const RectF& inBounds)
{
    mDisclosure->UI_SetLocalRectF({0, 0, inBounds.width, kLineHeight});
    // The lines get frames even while hidden, so opening them needs no special case. Their tops
    // are 20, 40 and 60, and the last ends at 74, within the open height of 77.
    float top = kLinePitch;
    for (const Line& line : mLines) {
        line.icon->UI_SetLocalRectF({0, top, kLineHeight, kLineHeight});
        line.text->UI_SetLocalRectF({kTextLeft, top, inBounds.width - kTextLeft, kLineHeight});
        top += kLinePitch;
    }
}

void SuperSettingsView::SummaryView::UI_Draw(drawing::DrawContext& ioContext)
{
    const UTF16String& caption = mDisclosure->GetText();
    const float width = UI_GetBoundsF().width;
    DrawCaption(ioContext, caption, {kTextLeft, 0, width - kTextLeft, kLineHeight});

    // The divider fills what the caption leaves. A caption 60 wide puts its left end at 19 + 60 +
    // 10 = 89, and (14 - 2) / 2 = 6 centres it on the line.
    const float dividerLeft =
        kTextLeft + MakeCaptionFont(ioContext.GetSupplier())->GetTextWidth(caption) + kCaptionToDivider;
    ioContext.DrawDivider({dividerLeft, (kLineHeight - kDividerHeight) / 2}, width - dividerLeft);
}

} // namespace VNTUI

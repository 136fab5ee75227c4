/*
 * Lays out a width row above a height row, draws a bracket at their right and places the link
 * button beside it. The transcoder holds both the state of the link and the remembered size, and
 * the button is only a view of them. Layout, Enable and Disable all end in UpdateLinkButton, which
 * sets the button's value and decides whether it can be used. A click goes the other way, from the
 * button to the transcoder.
 */
#include "ConstrainedGroupPropertyItem.h"

#include "ParamAccess.h"
#include "Transcoder.h"

#include <Kilnhouse/ParamIdentifiers.h>

#include <algorithm>
#include <cmath>

namespace VNT {

using namespace zkoui;

namespace {

constexpr float kBracketWidth = 10.0f;
constexpr float kBracketDrop = 10.0f; ///< From the top of the width row.
constexpr float kButtonOffset = 20.0f;
constexpr float kButtonSize = 20.0f;

/// Black, where the background lets that be seen.
drawing::ColorRGBA GetBracketColor()
{
    return ui::GetIconType() == ui::kIconType_Dark ? ui::GetColor(ui::kColor_Outline) : drawing::ColorRGBA();
}

// A group without the parameter gives 0.
std::int32_t ReadSide(const STQ::ParamRef& inGroup, zkocore::UTF16View inIdentifier)
{
    const STQ::ParamRef side = FindParamByID(inGroup, inIdentifier);
    return side ? static_cast<std::int32_t>(side->Read<std::uint32_t>()) : 0;
}

} // namespace

IVUnknownRef<ConstrainedGroupPropertyItem>
ConstrainedGroupPropertyItem::Create(std::int32_t inID, ui::UI_SubView& ioParent,
                                     const boost::shared_ptr<Transcoder>& inTranscoder)
{
    return IVUnknownRef<ConstrainedGroupPropertyItem>(new ConstrainedGroupPropertyItem(inID, ioParent, inTranscoder));
}

ConstrainedGroupPropertyItem::ConstrainedGroupPropertyItem(std::int32_t inID, ui::UI_SubView& ioParent,
                                                           const boost::shared_ptr<Transcoder>& inTranscoder)
    : PropertyItem(inID), mTranscoder(inTranscoder), mLinkButton(ioParent, inTranscoder)
{
    mLinkButton->NotifyWhenChanged([this](const auto&) { OnLinkClicked(); });
    RememberFrameSize();
}

void ConstrainedGroupPropertyItem::UpdateLinkButton()
{
    // Also true when there are no rows, so an empty group has its button disabled.
    const bool rowsDisabled = std::all_of(GetChildren().begin(), GetChildren().end(),
                                          [](const PropertyItemRef& inRow) { return inRow->IsDisabled(); });
    mLinkButton->SetValue(mTranscoder->IsWidthHeightConstrained());
    mLinkButton->UI_SetDisabled(mDisabled || rowsDisabled);
}

void ConstrainedGroupPropertyItem::Layout(unsigned inIndent, float inTop, float inWidth)
{
    // The first child is taken as the width row and the last as the height row. With any other
    // number of children nothing is moved, and the bracket keeps its former place.
    if (GetChildren().size() != 2)
        return;
    PropertyItem& widthRow = *GetChildren().front();
    PropertyItem& heightRow = *GetChildren().back();

    const float rowWidth = inWidth - 2 * kIndentWidth;
    widthRow.Layout(inIndent + 1, inTop, rowWidth);
    const float heightRowTop = inTop + widthRow.GetHeight() + kRowGap;
    heightRow.Layout(inIndent + 1, heightRowTop, rowWidth);

    // With inTop at 100 and rows 20 high, the bracket runs from 110 to 130 plus the row gap, which
    // is the middle of the height row. The button starts 20 to the right of the controls, 10
    // beyond the bracket.
    const float left = heightRow.GetControlRight();
    mBracket =
        RectF::FromEdges(left, inTop + kBracketDrop, left + kBracketWidth, heightRowTop + heightRow.GetHeight() / 2);
    mLinkButton->UI_SetLocalRectF({left + kButtonOffset, mBracket.top, kButtonSize, kButtonSize});
    UpdateLinkButton();
}

void ConstrainedGroupPropertyItem::Show()
{
    // Without rows there is nothing to join, so neither the item nor its button appears.
    if (!HasChildren())
        return;
    PropertyItem::Show();
    mLinkButton->UI_Show();
    for (const PropertyItemRef& row : GetChildren())
        row->Show();
}

void ConstrainedGroupPropertyItem::Hide()
{
    PropertyItem::Hide();
    mLinkButton->UI_Hide();
    for (const PropertyItemRef& row : GetChildren())
        row->Hide();
}

void ConstrainedGroupPropertyItem::Enable()
{
    // The flag is kept apart from the button's own state, because enabling the group must not
    // enable the button while both rows are disabled.
    mDisabled = false;
    UpdateLinkButton();
}

void ConstrainedGroupPropertyItem::Disable()
{
    mDisabled = true;
    UpdateLinkButton();
}

void ConstrainedGroupPropertyItem::Draw(drawing::DrawContext& ioContext)
{
    if (!IsShown())
        return;

    // Through the middle of the pixels, so that the lines are sharp.
    const auto sharp = [](float inX, float inY) { return PointF(std::floor(inX) + 0.5f, std::floor(inY) + 0.5f); };
    // A coordinate of 12.3 becomes 12.5, and a pen 1 wide centred there covers exactly 12 to 13.
    const drawing::PathP bracket(ioContext.GetSupplier());
    bracket->MoveTo(sharp(mBracket.left, mBracket.top));
    bracket->LineTo(sharp(mBracket.Right(), mBracket.top));
    bracket->LineTo(sharp(mBracket.Right(), mBracket.Bottom()));
    bracket->LineTo(sharp(mBracket.left, mBracket.Bottom()));
    ioContext.StrokePath(drawing::PenP(ioContext.GetSupplier(), GetBracketColor(), 1.0f), bracket);
}

void ConstrainedGroupPropertyItem::RememberFrameSize()
{
    const STQ::ParamRef group = mTranscoder->GetCurrentParamGroup();
    mTranscoder->SetConstrainedWidth(ReadSide(group, Kilnhouse::kVideoWidthParam));
    mTranscoder->SetConstrainedHeight(ReadSide(group, Kilnhouse::kVideoHeightParam));
}

void ConstrainedGroupPropertyItem::OnLinkClicked()
{
    // The size is read anew after the switch, so sides that were changed while the link was off
    // become the proportions to keep.
    mTranscoder->SetWidthHeightConstrained(mLinkButton->GetValue());
    RememberFrameSize();
}

} // namespace VNT

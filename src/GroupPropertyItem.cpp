#include "GroupPropertyItem.h"

#include "GroupMessages.h"
#include "UIText.h"

#include <Kilnhouse/ParamWriter.h>

namespace VNT {

using namespace zkoui;

namespace {

constexpr float kHeaderHeight = 17.0f;
constexpr float kButtonSize = 14.0f;
constexpr float kHeaderGap = 5.0f;
constexpr float kCornerRadius = 3.0f;

/// The place of the nth button of a header, the triangle being the first.
RectF GetButtonRect(const RectF& inGroupRect, int inIndex)
{
    return {inGroupRect.left + kHeaderGap + static_cast<float>(inIndex) * (kButtonSize + kHeaderGap),
            inGroupRect.top + (kHeaderHeight - kButtonSize) / 2, kButtonSize, kButtonSize};
}

} // namespace

IVUnknownRef<GroupPropertyItem> GroupPropertyItem::Create(const STQ::ParamRef& inGroup, ui::UI_SubView& ioParent,
                                                          const ZUP::StationID& inStation, const Options& inOptions)
{
    return IVUnknownRef<GroupPropertyItem>(new GroupPropertyItem(inGroup, ioParent, inStation, inOptions));
}

GroupPropertyItem::GroupPropertyItem(const STQ::ParamRef& inGroup, ui::UI_SubView& ioParent, ZUP::StationID inStation,
                                     const Options& inOptions)
    : PropertyItem(inGroup->GetParamID()), mGroup(inGroup), mName(inGroup->GetDisplayName()),
      mStation(std::move(inStation)), mTriangle(ioParent), mIsMoreOptions(inOptions.isMoreOptions),
      mChecked(inOptions.checked)
{
    mTriangle->SetText(mName);
    mTriangle->SetValue(mExpanded);
    mTriangle->NotifyWhenChanged([this](const auto&) { OnDisclosureClicked(); });
    if (inOptions.hasCheckBox) {
        const auto& checkBox = mCheckBox.emplace(ioParent);
        checkBox->UI_SetAccessibleName(mName);
        checkBox->SetValue(mChecked);
        checkBox->NotifyWhenChanged([this](const auto&) { OnCheckBoxClicked(); });
    }
    UpdateHeader();
}

void GroupPropertyItem::SetLabelWidth(float inWidth)
{
    if (mExpanded)
        PropertyItem::SetLabelWidth(inWidth);
}

void GroupPropertyItem::AddChild(const PropertyItemRef& inItem, std::int32_t inAfterID)
{
    PropertyItem::AddChild(inItem, inAfterID);
    UpdateHeader();
    UpdateChild(*inItem);
}

void GroupPropertyItem::Layout(unsigned inIndent, float inTop, float inWidth)
{
    float y = inTop + kHeaderHeight;
    if (mExpanded) {
        for (const PropertyItemRef& child : GetChildren()) {
            if (!child->IsShown())
                continue;
            child->Layout(inIndent + 1, y + kRowGap, inWidth - 2 * kIndentWidth);
            y += kRowGap + child->GetHeight();
        }
        y += kRowGap;
    }

    mRect = {GetIndentedLeft(inIndent), inTop, inWidth, y - inTop};
    mTriangle->UI_SetLocalRectF(GetButtonRect(mRect, 0));
    if (mCheckBox)
        (*mCheckBox)->UI_SetLocalRectF(GetButtonRect(mRect, 1));
}

float GroupPropertyItem::GetHeight() const
{
    if (!HasChildren())
        return 0.0f;
    return mExpanded ? kHeaderHeight + GetChildrenHeight() + kRowGap : kHeaderHeight;
}

void GroupPropertyItem::SetExpanded(bool inExpanded)
{
    mExpanded = inExpanded;
    mTriangle->SetValue(inExpanded);
    UpdateChildren();
}

void GroupPropertyItem::Show()
{
    mConcealed = false;
    UpdateHeader();
    UpdateChildren();
}

void GroupPropertyItem::Hide()
{
    mConcealed = true;
    UpdateHeader();
    UpdateChildren();
}

void GroupPropertyItem::Draw(drawing::DrawContext& ioContext)
{
    if (!IsShown() || !ioContext.IsRectVisible(mRect))
        return;

    const drawing::SupplierInterface* supplier = ioContext.GetSupplier();
    const drawing::PathP header(supplier);
    header->AddRoundRect({mRect.left, mRect.top, mRect.width, kHeaderHeight}, kCornerRadius);
    ioContext.FillPath(drawing::BrushP(supplier, ui::GetColor(ui::kColor_PanelCaption)), header);

    const drawing::PathP frame(supplier);
    frame->AddRoundRect(RectF(mRect).Inset(0.5f), kCornerRadius);
    ioContext.StrokePath(drawing::PenP(supplier, ui::GetColor(ui::kColor_PanelCaption), 1.0f), frame);

    const float textLeft = GetButtonRect(mRect, mCheckBox ? 2 : 1).left;
    VNTUI::DrawCaption(ioContext, mName,
                       RectF::FromEdges(textLeft, mRect.top, mRect.Right() - kHeaderGap, mRect.top + kHeaderHeight));

    for (const PropertyItemRef& child : GetChildren())
        child->Draw(ioContext);
}

void GroupPropertyItem::SetDisabled(bool inDisabled)
{
    if (inDisabled == mDisabled)
        return;
    mDisabled = inDisabled;
    UpdateHeader();
    UpdateChildren();
}

void GroupPropertyItem::UpdateHeader()
{
    const bool shown = HasChildren() && !mConcealed;
    if (shown)
        PropertyItem::Show();
    else
        PropertyItem::Hide();

    mTriangle->UI_Show(shown);
    if (mCheckBox) {
        (*mCheckBox)->UI_Show(shown);
        (*mCheckBox)->UI_SetDisabled(mDisabled);
    }
}

void GroupPropertyItem::UpdateChild(PropertyItem& ioChild) const
{
    if (mChecked && !mDisabled)
        ioChild.Enable();
    else
        ioChild.Disable();

    if (mExpanded && !mConcealed)
        ioChild.Show();
    else
        ioChild.Hide();
}

void GroupPropertyItem::UpdateChildren() const
{
    // A field that is hidden or disabled hands in its text, and that edit may replace rows.
    for (const PropertyItemRef& child : PropertyItems(GetChildren()))
        UpdateChild(*child);
}

void GroupPropertyItem::OnDisclosureClicked()
{
    const PropertyItemRef self(this);
    SetExpanded(mTriangle->GetValue());
    ZUP::StationUtils::BroadcastMessage(mStation, DisclosureStateChanged());
}

void GroupPropertyItem::OnCheckBoxClicked()
{
    const PropertyItemRef self(this);
    mChecked = mCheckBox && (*mCheckBox)->GetValue();
    mGroup.Query<STQ::ParamWriter>()->SetDisabled(!mChecked);
    UpdateChildren();
    ZUP::StationUtils::BroadcastMessage(mStation, GroupPropertyCheckedStateChanged(mGroup, mChecked));
}

} // namespace VNT

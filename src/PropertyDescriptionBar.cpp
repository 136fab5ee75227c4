#include "PropertyDescriptionBar.h"

#include "PictureButtons.h"

#include <cmath>

namespace VNTUI {
namespace {

using namespace zkoui;

constexpr float kIconLeft = 10;
constexpr float kIconSize = 14;
constexpr float kIconToText = 6;
constexpr float kRightMargin = 40;

} // namespace

PropertyDescriptionBar::PropertyDescriptionBar()
    : mIcon(AddChild<controls::UI_StaticImage>(GetThemedImage("P_Info_Sm"))), mText(AddChild<controls::UI_StaticText>())
{
    mIcon->UI_Hide();
}

void PropertyDescriptionBar::SetText(const UTF16String& inText)
{
    mText->SetText(inText);
    mIcon->UI_Show(!inText.empty());
}

void PropertyDescriptionBar::UI_SizeChanged(const RectF& inBounds)
{
    const RectF icon(kIconLeft, std::floor((inBounds.height - kIconSize) / 2), kIconSize, kIconSize);
    mIcon->UI_SetLocalRectF(icon);
    mText->UI_SetLocalRectF(
        RectF::FromEdges(icon.Right() + kIconToText, 0, inBounds.width - kRightMargin, inBounds.height));
}

} // namespace VNTUI

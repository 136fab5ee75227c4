#include "VNTBar.h"

#include <zkoui/Theme.h>
#include <zkoui/UI_TextButton.h>

#include <algorithm>

namespace VNTUI {

using zkoui::drawing::ColorRGBA;

void ScaleColor(ColorRGBA& ioColor, float inFactor)
{
    for (float* channel : {&ioColor.red, &ioColor.green, &ioColor.blue})
        *channel = std::min(*channel * inFactor, 1.0f);
}

ColorRGBA ScaledColor(ColorRGBA inColor, float inFactor)
{
    ScaleColor(inColor, inFactor);
    return inColor;
}

void SwapLocalRects(zkoui::ui::UI_Node& ioFirst, zkoui::ui::UI_Node& ioSecond)
{
    const zkoui::RectF first = ioFirst.UI_GetLocalRectF();
    ioFirst.UI_SetLocalRectF(ioSecond.UI_GetLocalRectF());
    ioSecond.UI_SetLocalRectF(first);
}

VNTBar::VNTBar(zkoui::UTF16String inText) : UI_StaticText(std::move(inText))
{
    constexpr float kLightFactor = 1.4f;
    constexpr float kShadeFactor = 0.88f;
    mColors.base = zkoui::ui::GetColor(zkoui::ui::kColor_HeaderBar);
    mColors.light = ScaledColor(mColors.base, kLightFactor);
    mColors.shade = ScaledColor(mColors.light, kShadeFactor);
}

void VNTBar::UI_Draw(zkoui::drawing::DrawContext& ioContext)
{
    constexpr float kIndent = 2.0f;
    zkoui::controls::UI_TextButton::Draw(ioContext, UI_GetBoundsF(), GetText(), 0, zkoui::ui::kUIFontSize,
                                         zkoui::kAlign_Left, kIndent);
}

} // namespace VNTUI

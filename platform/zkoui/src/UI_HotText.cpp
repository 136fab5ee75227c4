/*
 * Draws text in the hot colour with a line one unit thick beneath it, faint at rest and full under
 * the pointer or when pressed. Draw gets text, font and state as arguments, so that
 * UI_HotTextButton can use it with its own.
 */
#include <zkoui/UI_HotText.h>

#include "ThemePainting.h"

#include <cmath>

namespace zkoui::controls {

UI_HotText::UI_HotText()
{
    UI_SetWantsKeyboardFocus(true);
}

void UI_HotText::SetText(const UTF16String& inText)
{
    mText = inText;
    UI_Invalidate();
}

void UI_HotText::SetAlignment(int inAlignment)
{
    mAlignment = inAlignment;
    UI_Invalidate();
}

void UI_HotText::Draw(drawing::DrawContext& ioContext, const RectF& inRect, const UTF16String& inText,
                      const drawing::FontP& inFont, std::uint32_t inState, int inAlignment, int inTruncation)
{
    constexpr float kRestingUnderline = 0.35f;
    constexpr float kFocusTint = 0.25f;
    const bool disabled = (inState & kState_Disabled) != 0;
    drawing::ColorRGBA color = ui::GetColor(disabled ? ui::kColor_DisabledText : ui::kColor_HotText);

    const UTF16String shown = inFont->Truncate(inText, inRect.width, inTruncation);
    // Rounded up so that the last glyph is not cut, but never wider than the rectangle.
    const float width = std::min(std::ceil(inFont->GetTextWidth(shown)), inRect.width);
    const float slack = inRect.width - width;
    // In a width of 100, a text of 41 leaves 59: right alignment indents by 59, centring by 29.5,
    // which is floored below.
    const float indent = inAlignment == kAlign_Right ? slack : inAlignment == kAlign_Center ? slack / 2 : 0.0f;
    const RectF textRect(std::floor(inRect.left + indent), inRect.top, width, inRect.height);
    if ((inState & kState_Focused) != 0)
        ioContext.FillRect({color.red, color.green, color.blue, kFocusTint}, RectF(textRect).Inset(-2, 0));
    // The text is already cut and placed, so nothing is left to align or truncate.
    ioContext.DrawTextInRect(inFont, color, shown, textRect, kAlign_Left, kTruncate_None);
    if (disabled)
        return;

    if ((inState & (kState_Hover | kState_Pressed)) == 0)
        color.alpha = kRestingUnderline;
    // The lower end of a line of text centred in the rectangle. The minimum below keeps the
    // underline inside when the font is taller.
    const float textBottom = std::floor(inRect.Center().y + (inFont->GetAscent() + inFont->GetDescent()) / 2);
    ioContext.FillRect(color, {textRect.left, std::min(textBottom, inRect.Bottom() - 1), width, 1});
}

void UI_HotText::UI_Draw(drawing::DrawContext& ioContext)
{
    Draw(ioContext, UI_GetBoundsF(), mText, GetFont(), GetControlState(), mAlignment, kTruncate_End);
}

PointF UI_HotText::UI_GetRecommendedSize(const drawing::DrawContext&) const
{
    return ui::MeasureText(mText, GetFont());
}

} // namespace zkoui::controls

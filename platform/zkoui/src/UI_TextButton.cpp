/*
 * A push button with a text label, which can be marked as the default one and is then painted with
 * an accent. Draw paints a similar face from its arguments alone, without using the button's text,
 * font or state.
 */
#include <zkoui/UI_TextButton.h>

#include "ThemePainting.h"

namespace zkoui::controls {

namespace {

constexpr float kTextMargin = 4.0f;
constexpr PointF kPadding(20.0f, 8.0f);

} // namespace

UI_TextButton::UI_TextButton(const UTF16String& inText)
{
    SetText(inText);
}

void UI_TextButton::SetDefault(bool inDefault)
{
    mIsDefault = inDefault;
    UI_Invalidate();
}

void UI_TextButton::Draw(drawing::DrawContext& ioContext, const RectF& inRect, const UTF16String& inText,
                         std::uint32_t inState, float inFontSize, int inAlignment, float inIndent)
{
    ui::PaintButtonFace(ui::PainterOf(ioContext), ToQt(inRect), inState);
    ioContext.DrawTextInRect(ui::MakeUIFont(ioContext.GetSupplier(), inFontSize), ui::TextColorFor(inState), inText,
                             RectF(inRect).Inset(inIndent, 0), inAlignment);
}

void UI_TextButton::UI_Draw(drawing::DrawContext& ioContext)
{
    const std::uint32_t state = GetControlState();
    // A disabled default button loses the accent, so that it looks disabled.
    const bool accented = mIsDefault && !UI_IsDisabled();
    ui::PaintButtonFace(ui::PainterOf(ioContext), ToQt(UI_GetBoundsF()), state, accented);
    ioContext.DrawTextInRect(GetFont(), accented ? ui::GetColor(ui::kColor_SelectedText) : ui::TextColorFor(state),
                             GetText(), UI_GetBoundsF().Inset(kTextMargin, 0), kAlign_Center);
}

bool UI_TextButton::UI_DoKeyboardEvent(ui::UI_Node* inTarget, const ui::KeyboardEvent& inEvent)
{
    // Only the first press of Enter clicks here; repeats from a key held down go to the base
    // class.
    if (inTarget != this || !inEvent.IsKeyDown(ui::kKey_Enter) || inEvent.isRepeat)
        return UI_Button::UI_DoKeyboardEvent(inTarget, inEvent);
    Click();
    return true;
}

PointF UI_TextButton::UI_GetRecommendedSize(const drawing::DrawContext&) const
{
    // Text of 60 by 14 gives 80 by 22. Of the 10 added on each side, drawing uses 4 as its margin,
    // so the text has room to spare.
    return ui::MeasureText(GetText(), GetFont()) + kPadding;
}

} // namespace zkoui::controls

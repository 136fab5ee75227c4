/*
 * Shows text that the user cannot edit, on one line or wrapped to its bounds. Each setter stores
 * its value and asks for a redraw, and UI_Draw reads them all afresh.
 */
#include <zkoui/UI_StaticText.h>

#include "ThemePainting.h"

namespace zkoui::controls {

UI_StaticText::UI_StaticText(UTF16String inText) : mText(std::move(inText))
{
    UI_SetAccessibleRole(ui::AccessibleRole::kText);
}

void UI_StaticText::SetText(const UTF16String& inText)
{
    mText = inText;
    UI_Invalidate();
}

void UI_StaticText::SetAlignment(int inAlignment)
{
    mAlignment = inAlignment;
    UI_Invalidate();
}

void UI_StaticText::SetTextTruncation(int inTruncation)
{
    mTruncation = inTruncation;
    UI_Invalidate();
}

void UI_StaticText::SetMultiline(bool inMultiline)
{
    mMultiline = inMultiline;
    UI_Invalidate();
}

void UI_StaticText::UI_Draw(drawing::DrawContext& ioContext)
{
    const drawing::ColorRGBA color = ui::TextColorFor(GetControlState());
    // Truncation counts only for a single line; wrapped text ignores it.
    if (mMultiline)
        ioContext.DrawWrappedText(GetFont(), color, mText, UI_GetBoundsF(), mAlignment);
    else
        ioContext.DrawTextInRect(GetFont(), color, mText, UI_GetBoundsF(), mAlignment, mTruncation);
    ui::PaintFocusRing(ui::PainterOf(ioContext), ToQt(UI_GetBoundsF()), GetControlState());
}

PointF UI_StaticText::UI_GetRecommendedSize(const drawing::DrawContext&) const
{
    // No width goes into the measurement, so the multiline setting makes no difference to the
    // recommended size.
    return ui::MeasureText(mText, GetFont());
}

} // namespace zkoui::controls

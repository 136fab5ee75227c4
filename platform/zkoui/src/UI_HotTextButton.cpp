/*
 * Draws its caption as left-aligned hot text, cut at the end when too long, and shows a pointing
 * hand over it.
 */
#include <zkoui/UI_HotTextButton.h>

#include <zkoui/UI_NodeManager.h>

namespace zkoui::controls {

void UI_HotTextButton::UI_Draw(drawing::DrawContext& ioContext)
{
    UI_HotText::Draw(ioContext, UI_GetBoundsF(), GetText(), GetFont(), GetControlState(), kAlign_Left, kTruncate_End);
}

bool UI_HotTextButton::UI_DoCursor(ui::UI_Node*, const PointF&)
{
    ui::UI_NodeManager::Get().GetResourceManager().ShowCursor(utility::kCursor_PointingHand);
    return true;
}

} // namespace zkoui::controls

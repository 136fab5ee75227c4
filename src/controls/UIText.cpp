#include "UIText.h"

#include <cmath>

namespace VNTUI {

using namespace zkoui;
using namespace zkoui::drawing;

float MeasureUIText(const SupplierInterface* inSupplier, const UTF16String& inText)
{
    return std::ceil(ui::MakeUIFont(inSupplier)->GetTextWidth(inText));
}

float GetRecommendedWidth(const ui::UI_Node& inNode)
{
    return std::ceil(inNode.UI_GetRecommendedSize(DrawContext(inNode.UI_GetDrawSupplier())).x);
}

void DrawUIText(DrawContext& ioContext, const UTF16String& inText, const RectF& inRect, int inColorID)
{
    ioContext.DrawTextInRect(ui::MakeUIFont(ioContext.GetSupplier()), ui::GetColor(inColorID), inText, inRect);
}

FontP MakeCaptionFont(const SupplierInterface* inSupplier)
{
    return {inSupplier, ui::GetFontName(ui::kTextKind_Caption), ui::kBoldStyle, ui::kUIFontSize};
}

void DrawCaption(DrawContext& ioContext, const UTF16String& inText, const RectF& inRect, int inColorID)
{
    ioContext.DrawTextInRect(MakeCaptionFont(ioContext.GetSupplier()), ui::GetColor(inColorID), inText, inRect);
}

} // namespace VNTUI

#pragma once

#include <zkoui/DrawContext.h>
#include <zkoui/Theme.h>
#include <zkoui/UI_Node.h>

/// Measuring and drawing in the UI font, for views that lay out or draw text themselves.
namespace VNTUI {

/// The width of one line in the regular UI font, rounded up.
float MeasureUIText(const zkoui::drawing::SupplierInterface* inSupplier, const zkocore::UTF16String& inText);

/// The width that a control needs for its whole content, rounded up.
float GetRecommendedWidth(const zkoui::ui::UI_Node& inNode);

/// One line in the regular UI font, vertically centred and cut with an ellipsis at its end.
void DrawUIText(zkoui::drawing::DrawContext& ioContext, const zkocore::UTF16String& inText, const zkoui::RectF& inRect,
                int inColorID = zkoui::ui::kColor_Text);

/// The bold font of captions and group headers.
zkoui::drawing::FontP MakeCaptionFont(const zkoui::drawing::SupplierInterface* inSupplier);

/// As DrawUIText, in the caption font.
void DrawCaption(zkoui::drawing::DrawContext& ioContext, const zkocore::UTF16String& inText, const zkoui::RectF& inRect,
                 int inColorID = zkoui::ui::kColor_Text);

} // namespace VNTUI

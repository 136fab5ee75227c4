#pragma once

#include <zkoui/UI_Control.h>

namespace zkoui::controls {

/// Text in the accent colour, which tells the user that it can be clicked.
class UI_HotText : public UI_Control {
public:
    void SetText(const UTF16String& inText);
    const UTF16String& GetText() const { return mText; }
    void SetAlignment(int inAlignment);

    /// Draws a hot text; inState holds ControlState flags.
    static void Draw(drawing::DrawContext& ioContext, const RectF& inRect, const UTF16String& inText,
                     const drawing::FontP& inFont, std::uint32_t inState, int inAlignment, int inTruncation);

    void UI_Draw(drawing::DrawContext& ioContext) override;
    bool UI_InvalidateOnMouseOverChange() const override { return true; }
    PointF UI_GetRecommendedSize(const drawing::DrawContext& inContext) const override;
    UTF16String UI_GetDisplayText() const override { return mText; }

protected:
    UI_HotText();

    int GetTextAlignment() const { return mAlignment; }

private:
    UTF16String mText;
    int mAlignment = kAlign_Left;
};

} // namespace zkoui::controls

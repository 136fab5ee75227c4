#pragma once

#include <zkoui/UI_Button.h>

namespace zkoui::controls {

/// A push button with a caption; Enter presses it while it has the focus.
class UI_TextButton : public UI_Button {
public:
    explicit UI_TextButton(const UTF16String& inText = {});

    /// Draws it in the accent colour, as the dialog's OK button.
    void SetDefault(bool inDefault);

    /// Draws a button's face and caption; inState holds ControlState flags and inIndent is the margin of the text.
    static void Draw(drawing::DrawContext& ioContext, const RectF& inRect, const UTF16String& inText,
                     std::uint32_t inState, float inFontSize, int inAlignment, float inIndent);

    void UI_Draw(drawing::DrawContext& ioContext) override;
    bool UI_DoKeyboardEvent(ui::UI_Node* inTarget, const ui::KeyboardEvent& inEvent) override;
    PointF UI_GetRecommendedSize(const drawing::DrawContext& inContext) const override;

private:
    bool mIsDefault = false;
};

} // namespace zkoui::controls

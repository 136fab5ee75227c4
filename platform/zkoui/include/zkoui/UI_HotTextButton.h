#pragma once

#include <zkoui/UI_HotText.h>
#include <zkoui/UI_TextButton.h>

namespace zkoui::controls {

/// A button that looks like a hot text.
class UI_HotTextButton : public UI_TextButton {
public:
    using UI_TextButton::UI_TextButton;

    void UI_Draw(drawing::DrawContext& ioContext) override;
    bool UI_DoCursor(ui::UI_Node* inTarget, const PointF& inPosition) override;
};

} // namespace zkoui::controls

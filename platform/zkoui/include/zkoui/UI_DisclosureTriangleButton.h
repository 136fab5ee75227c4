#pragma once

#include <zkoui/UI_Button.h>

namespace zkoui::controls {

/// A triangle in the leftmost 14 pixels that points down while the value is true (expanded). The rest of a wider
/// button is transparent and takes clicks too. Its text is not drawn; it names the button.
class UI_DisclosureTriangleButton : public UI_Button {
public:
    UI_DisclosureTriangleButton();

    void UI_Draw(drawing::DrawContext& ioContext) override;
};

} // namespace zkoui::controls

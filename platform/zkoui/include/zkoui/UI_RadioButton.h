#pragma once

#include <zkoui/UI_Button.h>

namespace zkoui::controls {

/// A click turns it on and the other radio buttons of its container off; the arrow keys click its neighbours. SetValue
/// changes this button alone.
class UI_RadioButton : public UI_Button {
public:
    explicit UI_RadioButton(const UTF16String& inText = {});

    void UI_Draw(drawing::DrawContext& ioContext) override;
    bool UI_DoKeyboardEvent(ui::UI_Node* inTarget, const ui::KeyboardEvent& inEvent) override;
    PointF UI_GetRecommendedSize(const drawing::DrawContext& inContext) const override;

protected:
    void Clicked() override;

private:
    std::vector<UI_RadioButton*> GetGroup();
};

/// The container of radio buttons that exclude each other; add them with ChildPushBack.
class UI_RadioGroup : public UI_Control {
public:
    UI_RadioGroup() { UI_SetAccessibleRole(ui::AccessibleRole::kGroup); }

    /// Tab stops at the buttons.
    bool UI_IsTabStop() const override { return false; }
};

} // namespace zkoui::controls

#pragma once

#include <zkoui/UI_NodeManager.h>
#include <zkoui/UI_StaticText.h>

namespace VNTUI {

/// A static text that a click, F2, Enter or Space opens for editing in place. NotifyWhenChanged hears of each edit that
/// is not cancelled; an empty one leaves the text as it was.
class EditableStaticText : public zkoui::controls::UI_StaticText {
public:
    explicit EditableStaticText(zkoui::UTF16String inText = {});

    /// Drops an edit that is going on, without reporting it.
    void RemoveEditor();

    bool UI_DoMouseEvent(zkoui::ui::UI_Node* inTarget, const zkoui::ui::MouseEvent& inEvent) override;
    bool UI_DoKeyboardEvent(zkoui::ui::UI_Node* inTarget, const zkoui::ui::KeyboardEvent& inEvent) override;
    bool UI_DoTimerNotify(zkoui::ui::TimerID inID) override;
    void UI_SizeChanged(const zkoui::RectF& inBounds) override;

private:
    void StartEditing();
    void OnEditChanged(const zkoui::controls::UI_InteractiveControlChangedMessage& inMessage);

    const zkoui::ui::TimerID mTimerID = zkoui::ui::UI_NodeManager::Get().GetUniqueTimerID();
    bool mEditing = false;
};

} // namespace VNTUI

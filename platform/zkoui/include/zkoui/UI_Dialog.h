#pragma once

#include <zkoui/OS_Dialog.h>
#include <zkoui/UI_TextButton.h>

namespace zkoui::ui {

/// A dialog with OK and Cancel buttons. Enter, unless a control takes it, presses OK.
class UI_Dialog : public OS_Dialog {
public:
    using ButtonPtr = boost::intrusive_ptr<controls::UI_TextButton>;

    using OS_Dialog::OS_Dialog;

    /// From now on a click on the button closes the dialog that it is in.
    void SetOkButton(const ButtonPtr& inOK);
    void SetButtons(const ButtonPtr& inOK, const ButtonPtr& inCancel);

    bool UI_DoKeyboardEvent(UI_Node* inTarget, const KeyboardEvent& inEvent) override;

private:
    ButtonPtr mOkButton;
};

} // namespace zkoui::ui

/*
 * Connects a dialog's buttons to the responses it closes with, and Enter to the OK button.
 */
#include <zkoui/UI_Dialog.h>

namespace zkoui::ui {

namespace {

void CloseOnClick(controls::UI_TextButton& ioButton, DialogResponse inResponse)
{
    // Finds the dialog at the time of the click, so the handler keeps no pointer to it.
    ioButton.NotifyWhenChanged([inResponse](const controls::UI_ControlChangedMessage& inMessage) {
        if (auto* dialog = dynamic_cast<OS_Dialog*>(inMessage.GetSource()->UI_GetRootNode()))
            dialog->Close(inResponse);
    });
}

} // namespace

void UI_Dialog::SetOkButton(const ButtonPtr& inOK)
{
    mOkButton = inOK;
    mOkButton->SetDefault(true);
    CloseOnClick(*mOkButton, kResponse_OK);
}

void UI_Dialog::SetButtons(const ButtonPtr& inOK, const ButtonPtr& inCancel)
{
    SetOkButton(inOK);
    CloseOnClick(*inCancel, kResponse_Cancel);
}

bool UI_Dialog::UI_DoKeyboardEvent(UI_Node* inTarget, const KeyboardEvent& inEvent)
{
    if (!inEvent.IsKeyDown(kKey_Enter) || inEvent.isRepeat || !mOkButton || !mOkButton->UI_IsVisible())
        return OS_Dialog::UI_DoKeyboardEvent(inTarget, inEvent);
    // Going through the button runs its other handlers too, just as a mouse click does.
    mOkButton->Click();
    return true;
}

} // namespace zkoui::ui

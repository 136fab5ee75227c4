#include <zkoui/UI_Button.h>

#include "ButtonPeer.h"
#include "InputDispatch.h"

#include <QPushButton>

namespace zkoui::controls {

UI_Button::UI_Button() : UI_Button(ui::MakePeer<ui::ButtonPeer<QPushButton>>) {}

UI_Button::UI_Button(PeerFactory inMakePeer) : UI_Control(inMakePeer)
{
    UI_SetWantsKeyboardFocus(true);
    GetPeer().Connect(&GetButton(), &QAbstractButton::clicked, [this] {
        Clicked();
        ReportCompleteChange();
    });
}

QAbstractButton& UI_Button::GetButton() const
{
    return *static_cast<QAbstractButton*>(UI_GetPlatformView());
}

void UI_Button::SetText(const UTF16String& inText)
{
    mText = inText;
    AccessibleNameChanged();
    UI_Invalidate();
}

void UI_Button::SetValue(bool inOn)
{
    GetButton().setChecked(inOn);
}

bool UI_Button::GetValue() const
{
    return GetButton().isChecked();
}

void UI_Button::SetSpringLoaded(bool inSpringLoaded)
{
    GetButton().setCheckable(!inSpringLoaded);
}

void UI_Button::Click()
{
    GetButton().click();
}

std::uint32_t UI_Button::GetControlState() const
{
    return UI_Control::GetControlState() | (GetValue() ? kState_On : 0U) | (GetButton().isDown() ? kState_Pressed : 0U);
}

void UI_Button::FinishedUserChange()
{
    SendChangedMessage(UI_ButtonChangedMessage(this, ui::GetModifierKeys()));
}

bool UI_Button::UI_DoKeyboardEvent(ui::UI_Node* inTarget, const ui::KeyboardEvent& inEvent)
{
    // Enter must not close the dialog while a push button is marked as the place for keys. With modifiers it also
    // stands in for the clicks that a window manager keeps to itself.
    if (inEvent.IsKeyDown(ui::kKey_Enter, inEvent.modifiers) && !inEvent.isRepeat && UI_ShowsKeyboardFocus() &&
        qobject_cast<QPushButton*>(&GetButton())) {
        Click();
        return true;
    }
    // Qt's buttons would swallow the arrow keys too.
    return inEvent.key == ui::kKey_Space && UI_Control::UI_DoKeyboardEvent(inTarget, inEvent);
}

UTF16String UI_Button::GetDefaultAccessibleName() const
{
    return mText.empty() ? UI_GetToolTip() : mText;
}

void UI_Button::Clicked() {}

} // namespace zkoui::controls

/*
 * Sends a control's messages in a fixed order: a change begins, may continue, and finishes or is
 * cancelled; the final changed message is separate and follows a finish. mChanging remembers
 * whether a beginning was sent. Handlers may release the control, so the senders hold a reference
 * to it while they run.
 */
#include <zkoui/UI_Control.h>

#include "OSSupplier.h"
#include "Peer.h"

namespace zkoui::controls {

void UI_Control::NotifyWhenChanged(ChangeHandler inHandler)
{
    mChangeHandlers.push_back(std::move(inHandler));
}

void UI_Control::NotifyWhenChangedInteractively(InteractiveChangeHandler inHandler)
{
    mInteractiveHandlers.push_back(std::move(inHandler));
}

void UI_Control::SetFontSize(float inSize)
{
    // Stores the size in any case, but sets the widget's font only if it differs.
    if (std::exchange(mFontSize, inSize) != inSize)
        ApplyFont();
}

void UI_Control::SetFontStyleName(const UTF16String& inStyle)
{
    if (std::exchange(mFontStyle, inStyle) != inStyle)
        ApplyFont();
}

drawing::FontP UI_Control::GetFont() const
{
    return ui::MakeUIFont(Toolkit::Get().GetSupplier(), mFontSize, mFontStyle.c_str());
}

void UI_Control::ApplyFont()
{
    UI_GetPlatformView()->setFont(drawing::ToQt(GetFont()));
}

std::uint32_t UI_Control::GetControlState() const
{
    // A disabled control reports neither hover nor focus.
    if (UI_IsDisabled())
        return kState_Disabled;
    return (UI_IsMouseOver() ? kState_Hover : 0U) | (UI_ShowsKeyboardFocus() ? kState_Focused : 0U);
}

void UI_Control::BeginInteractiveChange()
{
    // Repeated calls within one change send a single beginning.
    if (!std::exchange(mChanging, true))
        SendInteractiveMessage(kChange_Begin);
}

void UI_Control::ContinueInteractiveChange()
{
    // Handlers of the beginning may drop the last other reference before the second message is
    // sent.
    const ui::UI_NodePtr hold = ui::Hold(this);
    BeginInteractiveChange();
    SendInteractiveMessage(kChange_Continue);
}

void UI_Control::FinishInteractiveChange()
{
    // Cleared before the handlers run, so that a change begun by one of them gets its own
    // beginning.
    mChanging = false;
    SendInteractiveMessage(kChange_Finish);
}

void UI_Control::CancelInteractiveChange()
{
    mChanging = false;
    SendInteractiveMessage(kChange_Cancel);
}

void UI_Control::FinishedUserChange()
{
    SendValueChangedMessage();
}

void UI_Control::SendValueChangedMessage()
{
    SendChangedMessage(UI_ControlChangedMessage(this));
}

// For changes done in one step, such as a click. UI_Button has its own FinishedUserChange, which
// adds the modifier keys to the message.
void UI_Control::ReportCompleteChange()
{
    const ui::UI_NodePtr hold = ui::Hold(this);
    BeginInteractiveChange();
    FinishInteractiveChange();
    FinishedUserChange();
}

void UI_Control::SendChangedMessage(const UI_ControlChangedMessage& inMessage)
{
    const ui::UI_NodePtr hold = ui::Hold(this);
    // A handler may subscribe another.
    for (const ChangeHandler& handler : std::vector(mChangeHandlers))
        handler(inMessage);
}

void UI_Control::SendInteractiveMessage(ChangeKind inKind)
{
    const ui::UI_NodePtr hold = ui::Hold(this);
    for (const InteractiveChangeHandler& handler : std::vector(mInteractiveHandlers))
        handler(UI_InteractiveControlChangedMessage(this, inKind));
}

} // namespace zkoui::controls

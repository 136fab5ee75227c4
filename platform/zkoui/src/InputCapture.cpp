/*
 * Supplies the default behaviour of an input capture, which lets events pass unhandled and ends
 * with its button's release.
 */
#include <zkoui/InputCapture.h>

namespace zkoui::ui {

InputCapture::InputCapture(UI_Node* inNode, const MouseEvent& inFirstEvent)
    : mNode(inNode), mStartPosition(inFirstEvent.position), mButton(inFirstEvent.button)
{
}

void InputCapture::OnBegin() {}

void InputCapture::OnEnd() {}

bool InputCapture::OnKeyboardEvent(const KeyboardEvent&)
{
    return false;
}

bool InputCapture::OnCursor()
{
    return false;
}

bool InputCapture::DoTimerNotify(TimerID)
{
    return false;
}

bool InputCapture::IsEndDragEvent(const MouseEvent& inEvent) const
{
    // Only the button that began the drag ends it; releasing another one meanwhile does not.
    return inEvent.IsAction(kMouse_Release) && inEvent.IsButton(mButton);
}

} // namespace zkoui::ui

#pragma once

#include <zkoui/UI_Node.h>

namespace zkoui::ui {

/// A drag: from UI_NodeManager::BeginInputCapture on it gets all input. It ends when the button is released, whether
/// or not it calls EndInputCapture itself; Escape, a modal window or the loss of its node cancels it. Pointer moves
/// that pile up while a step is being handled are reduced to the latest.
class InputCapture : public zkocore::utility::RefCountedObject {
public:
    /// inNode is held; all positions are in its coordinates, as that of inFirstEvent (the press) is.
    InputCapture(UI_Node* inNode, const MouseEvent& inFirstEvent);

    virtual void OnBegin();
    /// Called once, however the capture ends; IsCancelled tells how.
    virtual void OnEnd();
    virtual bool OnMouseEvent(const MouseEvent& inEvent) = 0;
    virtual bool OnKeyboardEvent(const KeyboardEvent& inEvent);
    /// Show the drag's cursor and answer true. Asked at the start and at every move.
    virtual bool OnCursor();
    /// Is offered the timers of its node first.
    virtual bool DoTimerNotify(TimerID inID);

    UI_Node* GetNode() const { return mNode.get(); }
    PointF GetStartPosition() const { return mStartPosition; }
    /// The release of the button that began the drag.
    bool IsEndDragEvent(const MouseEvent& inEvent) const;
    bool IsCancelled() const { return mCancelled; }

private:
    friend class UI_NodeManager;

    UI_NodePtr mNode;
    PointF mStartPosition;
    MouseButton mButton;
    bool mCancelled = false;
};

using InputCapturePtr = boost::intrusive_ptr<InputCapture>;

} // namespace zkoui::ui

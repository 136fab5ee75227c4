/*
 * Converts Qt's pointer and key events into the toolkit's own and runs their handlers through
 * Deliver. While there is an input capture, pointer and key events go to it; otherwise they are
 * offered to the target and then to its containers until one accepts. Moves during a capture are
 * held back and merged, and whatever other pointer event follows first sends the waiting one, so
 * the order is kept. The pointer position, the wheel remainder and the waiting move are shared
 * between events.
 */
#include "InputDispatch.h"

#include "Peer.h"
#include "QtConversions.h"

#include <zkoui/UI_Container.h>
#include <zkoui/UI_NodeManager.h>

#include <QGuiApplication>
#include <QMouseEvent>

namespace zkoui::ui {

namespace {

QPointF sPointerPosition;
// The part of a wheel turn that has not made up a whole notch yet, with its sign.
int sWheelRemainder = 0;

/// The latest move of a drag, waiting for the events queued behind it.
std::optional<MouseEvent> sPendingMove;

std::uint32_t ToModifierKeys(Qt::KeyboardModifiers inModifiers)
{
    return (inModifiers.testFlag(Qt::ShiftModifier) ? kModifier_Shift : kModifier_None) |
           (inModifiers.testFlag(Qt::ControlModifier) ? kModifier_Control : kModifier_None) |
           (inModifiers.testFlag(Qt::AltModifier) ? kModifier_Alt : kModifier_None);
}

MouseButton ToMouseButton(Qt::MouseButton inButton)
{
    switch (inButton) {
    case Qt::LeftButton:
        return kButton_Primary;
    case Qt::RightButton:
        return kButton_Secondary;
    case Qt::MiddleButton:
        return kButton_Middle;
    default:
        return kButton_None;
    }
}

int TakeWheelNotches(const QWheelEvent& inEvent)
{
    // A notch is 120 units, so fine-grained wheels add up: three turns of 50 give 0, 0 and then 1
    // notch, with 30 left over. Division rounds towards zero, so it works alike in both
    // directions.
    const int turned = sWheelRemainder + inEvent.angleDelta().y();
    sWheelRemainder = turned % QWheelEvent::DefaultDeltasPerStep;
    return turned / QWheelEvent::DefaultDeltasPerStep;
}

MouseEvent ToMouseEvent(QSinglePointEvent& inEvent)
{
    MouseEvent event;
    event.button = ToMouseButton(inEvent.button());
    event.modifiers = ToModifierKeys(inEvent.modifiers());
    event.platformEvent = &inEvent;
    switch (inEvent.type()) {
    case QEvent::MouseButtonDblClick:
        // Qt sends a double click in place of the second press, so it has to count as a press too.
        event.clickCount = 2;
        [[fallthrough]];
    case QEvent::MouseButtonPress:
        event.action = kMouse_Press;
        break;
    case QEvent::MouseButtonRelease:
        event.action = kMouse_Release;
        break;
    case QEvent::Wheel:
        event.action = kMouse_Wheel;
        event.wheelDelta = TakeWheelNotches(static_cast<QWheelEvent&>(inEvent));
        break;
    default:
        event.action = kMouse_Move;
    }
    return event;
}

KeyboardEvent ToKeyboardEvent(QKeyEvent& inEvent)
{
    static constexpr std::pair<int, KeyCode> kNamedKeys[] = {
        {Qt::Key_Space, kKey_Space},
        {Qt::Key_Return, kKey_Enter},
        {Qt::Key_Enter, kKey_Enter},
        {Qt::Key_Escape, kKey_Escape},
        {Qt::Key_Tab, kKey_Tab},
        {Qt::Key_Backtab, kKey_Tab},
        {Qt::Key_Backspace, kKey_Backspace},
        {Qt::Key_Delete, kKey_Delete},
        {Qt::Key_F2, kKey_F2},
        {Qt::Key_Home, kKey_Home},
        {Qt::Key_End, kKey_End},
        {Qt::Key_PageUp, kKey_PageUp},
        {Qt::Key_PageDown, kKey_PageDown},
        {Qt::Key_Left, kKey_Left},
        {Qt::Key_Right, kKey_Right},
        {Qt::Key_Up, kKey_Up},
        {Qt::Key_Down, kKey_Down},
    };

    KeyboardEvent event;
    event.type = inEvent.type() == QEvent::KeyPress ? kKeyEvent_Down : kKeyEvent_Up;
    event.modifiers = ToModifierKeys(inEvent.modifiers());
    event.platformEvent = &inEvent;
    event.isRepeat = inEvent.isAutoRepeat();
    for (const auto& [qtKey, code] : kNamedKeys) {
        if (qtKey == inEvent.key())
            event.key = code;
    }
    // Keys outside the table are known by their character. Qt's codes for other special keys lie
    // above this range and stay kKey_Other.
    if (event.key == kKey_Other && inEvent.key() > 0 && inEvent.key() <= std::numeric_limits<char16_t>::max()) {
        const auto character = static_cast<char16_t>(inEvent.key());
        event.key = CharacterKey(character);
        // Shift has already gone into choosing such a character: on a US keyboard Shift+1 arrives
        // as an exclamation mark. Letters have the same code with and without Shift, so they keep
        // the modifier.
        if (!QChar(character).isLetter())
            event.modifiers &= ~kModifier_Shift;
    }
    return event;
}

/// Offers something to inTarget and then to its containers, each held meanwhile, until one takes it.
bool Bubble(UI_Node& inTarget, const std::function<bool(UI_Node&)>& inOffer)
{
    // The target is not held here; the caller must do that. The container is read before the
    // previous hold is replaced, as that may release the node it is read from.
    UI_Node* node = &inTarget;
    UI_NodePtr hold;
    while (node && !inOffer(*node)) {
        node = node->UI_GetContainer();
        hold = Hold(node);
    }
    return node != nullptr;
}

void ShowDefaultCursor()
{
    UI_NodeManager::Get().GetResourceManager().ShowCursor(utility::kCursor_Default);
}

void UpdateCursor(UI_Node& inTarget)
{
    // Each node gets the pointer in its own coordinates, along with the node the pointer is really
    // over.
    if (!Bubble(inTarget, [&](UI_Node& inNode) { return inNode.UI_DoCursor(&inTarget, inNode.UI_GetMousePosition()); }))
        ShowDefaultCursor();
}

void SendToCapture(const InputCapturePtr& inCapture, const MouseEvent& inEvent)
{
    UI_NodeManager& manager = UI_NodeManager::Get();
    // A waiting move sent just before may have ended or replaced the capture, in which case this
    // event is no longer its business. The same goes for the handler below, hence the second
    // check.
    if (manager.GetInputCapture() != inCapture)
        return;
    inCapture->OnMouseEvent(inEvent);
    if (manager.GetInputCapture() != inCapture)
        return;
    if (inCapture->IsEndDragEvent(inEvent))
        manager.EndInputCapture(false);
    else
        inCapture->OnCursor();
}

void FlushPendingMove()
{
    // The move is taken out before it is sent, so a handler that runs an event loop cannot cause
    // it to be sent twice.
    if (const std::optional<MouseEvent> move = std::exchange(sPendingMove, std::nullopt))
        SendToCapture(UI_NodeManager::Get().GetInputCapture(), *move);
}

void DispatchToCapture(const InputCapturePtr& inCapture, MouseEvent inEvent)
{
    UI_Node& node = *inCapture->GetNode();
    // Whichever node the event arrived at, the capture gets positions relative to its own node.
    inEvent.position = node.UI_GetMousePosition();
    if (!inEvent.IsAction(kMouse_Move)) {
        // The capture must see the last move before the press, release or wheel turn that followed
        // it.
        FlushPendingMove();
        SendToCapture(inCapture, inEvent);
    } else if (inEvent.platformEvent->buttons() == Qt::NoButton) {
        // The release went elsewhere.
        UI_NodeManager::Get().EndInputCapture(true);
    } else {
        // Qt's event is gone by the time the stored move is sent.
        inEvent.platformEvent = nullptr;
        // Only the first move schedules a flush; later ones replace it. Of three moves in a row
        // the capture sees just the third.
        if (!std::exchange(sPendingMove, inEvent))
            Peer::Of(node).Defer(FlushPendingMove);
    }
}

void DispatchToNodes(UI_Node& inTarget, MouseEvent inEvent)
{
    if (inEvent.IsAction(kMouse_Move))
        UpdateCursor(inTarget);

    Peer& peer = Peer::Of(inTarget);
    // Copied, because a handler may run an event loop in which the pointer moves on.
    const QPointF screenPosition = sPointerPosition;
    Bubble(inTarget, [&](UI_Node& inNode) {
        inEvent.position = FromQt(inNode.UI_GetPlatformView()->mapFromGlobal(screenPosition));
        if (inNode.UI_DoMouseEvent(&inTarget, inEvent))
            return true;
        // Native handling comes after the target's own handler has declined and before its
        // containers are asked; the containers themselves get no such offer.
        return &inNode == &inTarget && peer.OwnsPointer() && peer.HandleNatively(*inEvent.platformEvent);
    });
}

} // namespace

void DispatchPointer(UI_Node& inTarget, QSinglePointEvent& ioEvent)
{
    sPointerPosition = ioEvent.globalPosition();
    const MouseEvent event = ToMouseEvent(ioEvent);
    // Qt moves the focus before it delivers a press. When that commits a text and opens a message box, the press
    // arrives after its own release and would leave a button stuck down.
    if (event.IsAction(kMouse_Press) && ioEvent.spontaneous() && QGuiApplication::mouseButtons() == Qt::NoButton)
        return;
    Deliver(inTarget, [&] {
        if (const InputCapturePtr capture = UI_NodeManager::Get().GetInputCapture())
            DispatchToCapture(capture, event);
        else
            DispatchToNodes(inTarget, event);
    });
}

void DispatchCrossing(UI_Node& inTarget, const QEvent& inEvent)
{
    MouseEvent event;
    event.action = inEvent.type() == QEvent::Enter ? kMouse_Enter : kMouse_Leave;
    if (event.IsAction(kMouse_Enter))
        sPointerPosition = static_cast<const QEnterEvent&>(inEvent).globalPosition();
    // Leaving brings no position of its own, so the one from the latest event stays in use.
    event.position = inTarget.UI_GetMousePosition();

    Deliver(inTarget, [&] {
        // Qt makes up crossings while views are rebuilt, which is just when the busy cursor is wanted.
        if (event.IsAction(kMouse_Leave) && !UI_NodeManager::Get().GetInputCapture() &&
            utility::OS_ResourceManager::GetShownCursor() != utility::kCursor_Busy)
            ShowDefaultCursor();
        if (inTarget.UI_InvalidateOnMouseOverChange())
            inTarget.UI_Invalidate();
        // A crossing concerns this node alone: it neither goes to a capture nor climbs to the
        // containers.
        inTarget.UI_DoMouseEvent(&inTarget, event);
    });
}

void DispatchKey(UI_Node& inTarget, QKeyEvent& ioEvent)
{
    const KeyboardEvent event = ToKeyboardEvent(ioEvent);
    Deliver(inTarget, [&] {
        if (const InputCapturePtr capture = UI_NodeManager::Get().GetInputCapture()) {
            // Escape cancels whatever modifiers are held, unless the capture uses the key itself.
            // No key reaches the nodes during a capture, so Tab does not move the focus then.
            if (!capture->OnKeyboardEvent(event) && event.IsKeyDown(kKey_Escape, event.modifiers))
                UI_NodeManager::Get().EndInputCapture(true);
        } else if (event.IsKeyDown(kKey_Tab) || event.IsKeyDown(kKey_Tab, kModifier_Shift)) {
            // Shift+Tab may arrive as Backtab or as Tab with Shift; both go backwards.
            MoveKeyboardFocus(inTarget, ioEvent.key() == Qt::Key_Tab && event.modifiers == kModifier_None);
        } else {
            Bubble(inTarget, [&](UI_Node& inNode) { return inNode.UI_DoKeyboardEvent(&inTarget, event); });
        }
    });
}

void DropPendingMove()
{
    sPendingMove.reset();
}

void CancelInputCapture()
{
    if (const InputCapturePtr capture = UI_NodeManager::Get().GetInputCapture())
        Deliver(*capture->GetNode(), [] { UI_NodeManager::Get().EndInputCapture(true); });
}

QPointF GetPointerPosition()
{
    return sPointerPosition;
}

std::uint32_t GetModifierKeys()
{
    return ToModifierKeys(QGuiApplication::keyboardModifiers());
}

} // namespace zkoui::ui

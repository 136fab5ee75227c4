/*
 * Feeds mouse, key, input method and drag events to Qt in the order a window system would send
 * them. The mouse has state: MoveTo picks the window and position, and the press, wheel and
 * release that follow go there. The keyboard has none and goes to whatever has the focus, throwing
 * when nothing does. Handlers may destroy the receiver, so windows and drop targets are held in
 * guarded pointers.
 */
#include "InputDevices.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <QWidget>

#include <map>

namespace test {

using namespace zkoui::ui;

namespace {

/// Longer than any double click.
constexpr int kPause = 10000;

Qt::KeyboardModifiers ToQtModifiers(std::uint32_t inModifiers)
{
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, (inModifiers & kModifier_Shift) != 0);
    modifiers.setFlag(Qt::ControlModifier, (inModifiers & kModifier_Control) != 0);
    modifiers.setFlag(Qt::AltModifier, (inModifiers & kModifier_Alt) != 0);
    return modifiers;
}

} // namespace

void InputDevices::SendKey(int inKey, Qt::KeyboardModifiers inModifiers, const QString& inText)
{
    const QPointer<QWindow> window = QGuiApplication::focusWindow();
    if (!window)
        throw std::runtime_error("no window has the keyboard");
    qt_handleKeyEvent(window, QEvent::KeyPress, inKey, inModifiers, inText);
    // The press may have closed or destroyed the window, as Escape does to a dialog; the release
    // is then not sent.
    if (window && window->isVisible())
        qt_handleKeyEvent(window, QEvent::KeyRelease, inKey, inModifiers, inText);
}

void InputDevices::Compose(const QString& inPreedit, const QString& inCommit)
{
    QObject* const focus = QGuiApplication::focusObject();
    if (!focus)
        throw std::runtime_error("nothing has the keyboard");
    QInputMethodEvent composing(inPreedit, {});
    QCoreApplication::sendEvent(focus, &composing);
    // This event has no preedit text, so it ends the composition as it commits.
    QInputMethodEvent committed;
    committed.setCommitString(inCommit);
    QCoreApplication::sendEvent(focus, &committed);
}

void InputDevices::Commit(const QString& inText, int inStart, int inLength)
{
    QObject* const focus = QGuiApplication::focusObject();
    if (!focus)
        throw std::runtime_error("nothing has the keyboard");
    QInputMethodEvent committed;
    committed.setCommitString(inText, inStart, inLength);
    QCoreApplication::sendEvent(focus, &committed);
}

Qt::DropAction InputDevices::Drop(QWidget& inTarget, const QPoint& inPoint, const QString& inText)
{
    QMimeData data;
    data.setText(inText);
    return Drop(inTarget, inPoint, data);
}

Qt::DropAction InputDevices::Drop(QWidget& inTarget, const QPoint& inPoint, const QMimeData& inData)
{
    const QPointer<QWidget> target = &inTarget;
    constexpr Qt::DropActions kActions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(inPoint, kActions, &inData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(inPoint, kActions, &inData, Qt::LeftButton, Qt::NoModifier);
    // The enter handler may have destroyed the target. The move event was then never sent, which
    // is why the next check looks at the target first.
    if (target)
        QCoreApplication::sendEvent(target, &move);
    if (!target || !move.isAccepted())
        return Qt::IgnoreAction;
    QDropEvent drop(inPoint, kActions, &inData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

void InputDevices::MoveTo(QWindow& ioWindow, const QPointF& inPosition)
{
    mPosition = inPosition;
    if (mWindow != &ioWindow) {
        // This also forgets a held button without sending a release, so a drag has to keep naming
        // the window in which it was pressed.
        LeaveWindow();
        mWindow = &ioWindow;
        const QPointF local = ioWindow.mapFromGlobal(mPosition);
        QEnterEvent enter(local, local, mPosition);
        QCoreApplication::sendEvent(&ioWindow, &enter);
    }
    SendMouse(QEvent::MouseMove, Qt::NoButton);
}

void InputDevices::Press(std::uint32_t inModifiers, bool inSecondClick, Qt::MouseButton inButton)
{
    mModifiers = ToQtModifiers(inModifiers);
    mButton = inButton;
    // Qt tells a double click by the time between presses. From 0, a press is stamped 10001 and
    // its release 10002; a second click then comes at 10003, a separate one at 20003.
    if (!inSecondClick)
        mTimestamp += kPause;
    SendMouse(QEvent::MouseButtonPress, inButton);
}

void InputDevices::Release()
{
    // The exchange clears mButton before SendMouse reads it, so the event names the released
    // button but no longer counts it as held. The modifiers are cleared afterwards, so the release
    // still carries those of the press.
    SendMouse(QEvent::MouseButtonRelease, std::exchange(mButton, Qt::NoButton));
    mModifiers = Qt::NoModifier;
}

void InputDevices::LeaveWindow()
{
    mButton = Qt::NoButton;
    QEvent leave(QEvent::Leave);
    // mWindow is already null when the handlers run, and a window that has been destroyed gets no
    // event.
    if (const QPointer<QWindow> window = std::exchange(mWindow, nullptr))
        QCoreApplication::sendEvent(window, &leave);
}

void InputDevices::Wheel(int inNotches)
{
    // Needs a window from an earlier MoveTo. One notch is 120 units, so -2 gives -240.
    QWheelEvent wheel(mWindow->mapFromGlobal(mPosition), mPosition, {},
                      {0, inNotches * QWheelEvent::DefaultDeltasPerStep}, mButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    // Only a wheel event from the window system goes on from a disabled widget to its parent.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // sendEvent would clear the spontaneous flag again, so notify is called directly.
    QCoreApplication::instance()->notify(mWindow, &wheel);
}

void InputDevices::SendMouse(QEvent::Type inType, Qt::MouseButton inButton)
{
    // Without a window, or once it is destroyed, nothing is sent and the clock stands still.
    if (mWindow)
        qt_handleMouseEvent(mWindow, mWindow->mapFromGlobal(mPosition), mPosition, mButton, inButton, inType,
                            mModifiers, ++mTimestamp);
}

void InputDevices::PressKey(KeyCode inKey, std::uint32_t inModifiers)
{
    static const std::map<KeyCode, Qt::Key> kNamedKeys = {
        {kKey_Enter, Qt::Key_Return},  {kKey_Escape, Qt::Key_Escape},
        {kKey_Tab, Qt::Key_Tab},       {kKey_Backspace, Qt::Key_Backspace},
        {kKey_Delete, Qt::Key_Delete}, {kKey_F2, Qt::Key_F2},
        {kKey_Home, Qt::Key_Home},     {kKey_End, Qt::Key_End},
        {kKey_PageUp, Qt::Key_PageUp}, {kKey_PageDown, Qt::Key_PageDown},
        {kKey_Left, Qt::Key_Left},     {kKey_Right, Qt::Key_Right},
        {kKey_Up, Qt::Key_Up},         {kKey_Down, Qt::Key_Down},
    };

    const Qt::KeyboardModifiers modifiers = ToQtModifiers(inModifiers);
    if (const auto named = kNamedKeys.find(inKey); named != kNamedKeys.end())
        return SendKey(named->second, modifiers, {});
    // Qt's codes for letters are those of the capitals, while the text keeps its case: 'a' sends
    // key 65 with the text "a". With Control held the text is empty.
    const QChar character(inKey == kKey_Space ? u' ' : static_cast<char16_t>(inKey));
    SendKey(character.toUpper().unicode(), modifiers,
            modifiers.testFlag(Qt::ControlModifier) ? QString() : QString(character));
}

void InputDevices::TypeCharacter(QChar inCharacter)
{
    // No Shift is reported for a capital: 'a' and 'A' both send key 65 and differ only in their
    // text.
    SendKey(inCharacter == u'\n' ? int{Qt::Key_Return} : inCharacter.toUpper().unicode(), Qt::NoModifier, inCharacter);
}

} // namespace test

#pragma once

#include <zkoui/Events.h>

#include <QPointer>
#include <QWindow>

class QMimeData;

namespace test {

/// A mouse and a keyboard. Their events enter where the window system's do, so Qt finds the widget, moves the focus
/// and keeps blocked windows deaf. Positions are on the screen; modifiers are zkoui::ui::ModifierKeys.
class InputDevices {
public:
    /// While the button is held the pointer stays with the window in which it was pressed.
    void MoveTo(QWindow& ioWindow, const QPointF& inPosition);
    void Press(std::uint32_t inModifiers, bool inSecondClick, Qt::MouseButton inButton = Qt::LeftButton);
    void Release();
    void LeaveWindow();
    void Wheel(int inNotches);
    bool IsButtonHeld() const { return mButton != Qt::NoButton; }

    static void PressKey(zkoui::ui::KeyCode inKey, std::uint32_t inModifiers);
    static void TypeCharacter(QChar inCharacter);
    /// A key as the window system reports it, with the text that it carries (Ctrl+1 carries "1" on X11).
    static void SendKey(int inQtKey, Qt::KeyboardModifiers inModifiers, const QString& inText);
    /// What an input method hands the focus: text being composed, then text committed.
    static void Compose(const QString& inPreedit, const QString& inCommit);
    /// A commit that replaces inLength characters from inStart, which is relative to the cursor.
    static void Commit(const QString& inText, int inStart, int inLength);
    /// A drag from another program that ends over inTarget at inPoint, in inTarget's coordinates. Answers the action
    /// that the drop was accepted with, or Qt::IgnoreAction.
    static Qt::DropAction Drop(QWidget& inTarget, const QPoint& inPoint, const QString& inText);
    static Qt::DropAction Drop(QWidget& inTarget, const QPoint& inPoint, const QMimeData& inData);

private:
    void SendMouse(QEvent::Type inType, Qt::MouseButton inButton);

    QPointer<QWindow> mWindow;
    QPointF mPosition;
    Qt::MouseButton mButton = Qt::NoButton; ///< the one held
    Qt::KeyboardModifiers mModifiers;
    int mTimestamp = 0;
};

} // namespace test

/*
 * Ties an OS_Window node to a top-level Qt widget, passing size, activation, close requests and
 * posted messages on to the node. The difficulty is the frame: its margins are known only while
 * the window is on screen, so a frame asked for earlier is placed by a first guess and kept in
 * mWantedFrame. KeepWantedFrame corrects it after showing or on a later move or resize, once the
 * margins are no longer null. TakeOffScreen saves the margins and position for use while hidden.
 */
#include "WindowPeer.h"

#include "InputDispatch.h"
#include "QtConversions.h"
#include "Toolkit.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>

namespace zkoui::ui {

namespace {

class PostedMessage : public QEvent {
public:
    explicit PostedMessage(const OSEvent& inEvent) : QEvent(QEvent::User), message(inEvent) {}

    OSEvent message;
};

} // namespace

WindowPeer::WindowPeer()
{
    setWindowFlags(Qt::Dialog);
    // Qt leaves this window out when it decides whether the last window has closed and the
    // application should quit.
    setAttribute(Qt::WA_QuitOnClose, false);
    Toolkit::Get().ApplyWindowTheme(*this);
}

void WindowPeer::PutOnScreen()
{
    if (!focusWidget())
        setFocus();
    // Used once and cleared, since the window system keeps the position from here on.
    if (mPosition)
        move(*std::exchange(mPosition, std::nullopt));
    // Not a Qt parent, which would delete this window and pass its disabled state on.
    if (const QWidget* covered = FindWindowToCover(GetOwner()); covered && covered != this) {
        // Forces the native window into being; windowHandle() may be null before that.
        winId();
        windowHandle()->setTransientParent(covered->windowHandle());
    }
    show();
    activateWindow();
    KeepWantedFrame();
}

void WindowPeer::TakeOffScreen()
{
    if (!isVisible())
        return;
    CancelInputCapture();
    // Margins and position must be read before hide(), as both are asked of the native window only
    // while it is visible.
    mFrameMargins = GetFrameMargins();
    mPosition = GetStructureRect().topLeft();
    mWantedFrame.reset();
    hide();
}

QRect WindowPeer::GetStructureRect() const
{
    if (isVisible())
        return windowHandle()->frameGeometry();
    // With a saved corner of 100, 100, content of 400 by 300 and margins of 1, 30 at the top, 1
    // and 1, the result is 402 by 331 at that corner.
    return mWantedFrame.value_or(QRect(mPosition.value_or(pos()), size().grownBy(mFrameMargins)));
}

void WindowPeer::SetStructureRect(const QRect& inFrame)
{
    const QMargins margins = GetFrameMargins();
    // Cleared first, because the resize in PlaceFrame can lead back to KeepWantedFrame, which
    // would apply the old frame.
    mWantedFrame.reset();
    PlaceFrame(inFrame, margins);
    // Stored only after PlaceFrame, whose call to SetPosition would otherwise move the frame that
    // was asked for.
    if (!isVisible() || margins.isNull())
        mWantedFrame = inFrame;
}

void WindowPeer::SetPosition(const QPoint& inPosition)
{
    if (mWantedFrame)
        mWantedFrame->moveTopLeft(inPosition);
    if (isVisible())
        move(inPosition);
    else
        mPosition = inPosition;
}

void WindowPeer::SetContentSize(const QSize& inSize)
{
    mWantedFrame.reset();
    ResizeContent(inSize);
    SyncSize();
}

QMargins WindowPeer::GetFrameMargins() const
{
    return isVisible() ? windowHandle()->frameMargins() : mFrameMargins;
}

void WindowPeer::ResizeContent(const QSize& inSize)
{
    // Equal limits mean a fixed size, which resize() could not get past; setFixedSize moves both
    // limits along.
    if (minimumSize() == maximumSize())
        setFixedSize(inSize);
    else
        resize(inSize);
}

void WindowPeer::KeepWantedFrame()
{
    const QMargins margins = GetFrameMargins();
    if (!mWantedFrame || !isVisible() || margins.isNull())
        return;
    // The window system may have pushed the larger first guess elsewhere.
    PlaceFrame(*std::exchange(mWantedFrame, std::nullopt), margins);
}

void WindowPeer::PlaceFrame(const QRect& inFrame, const QMargins& inMargins)
{
    // A frame of 400 by 300 with margins of 1, 30 at the top, 1 and 1 leaves content of 398 by
    // 269.
    ResizeContent(inFrame.size().shrunkBy(inMargins));
    SyncSize();
    // The minimum size may make the frame larger than asked; it then grows so that it stays on its screen.
    QPoint corner = inFrame.topLeft();
    const QSize frameSize = size().grownBy(inMargins);
    if (const QScreen* screen = QGuiApplication::screenAt(inFrame.center()); screen && frameSize != inFrame.size()) {
        corner = ToQt(BringOntoScreen(ToScreenRect({corner, frameSize}), {ToScreenRect(screen->availableGeometry())}))
                     .topLeft();
    }
    SetPosition(corner);
}

void WindowPeer::SyncSize()
{
    GetNode()->UI_SetLocalRectF({0, 0, static_cast<float>(width()), static_cast<float>(height())});
}

void WindowPeer::Post(const OSEvent& inEvent)
{
    // Qt takes ownership of the event and delivers it later through event(), so the message is
    // copied into it.
    QCoreApplication::postEvent(this, new PostedMessage(inEvent));
}

bool WindowPeer::event(QEvent* ioEvent)
{
    // Without a node, or while closing down, events get only the base class's handling.
    if (!GetNode() || IsClosingDown())
        return PlainPeer::event(ioEvent);

    auto& node = static_cast<OS_Window&>(*GetNode());
    switch (ioEvent->type()) {
    case QEvent::Move:
        Deliver(node, [&] { KeepWantedFrame(); });
        break;
    case QEvent::Resize:
        Deliver(node, [&] {
            KeepWantedFrame();
            SyncSize();
        });
        break;
    case QEvent::WindowActivate:
        Deliver(node, [&] { node.UI_ActivationChanged(kActivation_Activated); });
        break;
    case QEvent::WindowDeactivate:
        Deliver(node, [&] { node.UI_ActivationChanged(kActivation_Deactivated); });
        break;
    case QEvent::Close:
        // The close is refused and only passed on as a request, so Qt does not hide the window and
        // the node decides.
        ioEvent->ignore();
        Deliver(node, [&] { node.UI_CloseRequested(); });
        return true;
    case QEvent::User:
        if (const auto* posted = dynamic_cast<PostedMessage*>(ioEvent))
            Deliver(node, [&] { node.UI_HandleOSEvent(posted->message); });
        return true;
    default:
        break;
    }
    return PlainPeer::event(ioEvent);
}

QWidget* FindWindowToCover(const UI_Node* inNode)
{
    QWidget* window = inNode ? inNode->UI_GetPlatformView()->window() : nullptr;
    if (window && window->isVisible())
        return window;
    // A modal window goes before the active one; the result is null when there is neither.
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

} // namespace zkoui::ui

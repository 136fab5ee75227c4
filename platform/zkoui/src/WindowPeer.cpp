#include "WindowPeer.h"

#include "InputDispatch.h"
#include "Toolkit.h"

#include <QApplication>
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
    setAttribute(Qt::WA_QuitOnClose, false);
    Toolkit::Get().ApplyWindowTheme(*this);
}

void WindowPeer::PutOnScreen()
{
    if (!focusWidget())
        setFocus();
    if (mPosition)
        move(*std::exchange(mPosition, std::nullopt));
    // Not a Qt parent, which would delete this window and pass its disabled state on.
    if (const QWidget* covered = FindWindowToCover(GetOwner()); covered && covered != this) {
        winId();
        windowHandle()->setTransientParent(covered->windowHandle());
    }
    show();
    activateWindow();
}

void WindowPeer::TakeOffScreen()
{
    if (!isVisible())
        return;
    CancelInputCapture();
    mPosition = pos();
    hide();
}

QRect WindowPeer::GetStructureRect() const
{
    return {mPosition.value_or(pos()), size()};
}

void WindowPeer::SetPosition(const QPoint& inPosition)
{
    if (isVisible())
        move(inPosition);
    else
        mPosition = inPosition;
}

void WindowPeer::SyncSize()
{
    GetNode()->UI_SetLocalRectF({0, 0, static_cast<float>(width()), static_cast<float>(height())});
}

void WindowPeer::Post(const OSEvent& inEvent)
{
    QCoreApplication::postEvent(this, new PostedMessage(inEvent));
}

bool WindowPeer::event(QEvent* ioEvent)
{
    if (!GetNode() || IsClosingDown())
        return PlainPeer::event(ioEvent);

    auto& node = static_cast<OS_Window&>(*GetNode());
    switch (ioEvent->type()) {
    case QEvent::Resize:
        Deliver(node, [&] { SyncSize(); });
        break;
    case QEvent::WindowActivate:
        Deliver(node, [&] { node.UI_ActivationChanged(kActivation_Activated); });
        break;
    case QEvent::WindowDeactivate:
        Deliver(node, [&] { node.UI_ActivationChanged(kActivation_Deactivated); });
        break;
    case QEvent::Close:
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
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

} // namespace zkoui::ui

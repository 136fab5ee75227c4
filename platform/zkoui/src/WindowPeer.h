#pragma once

#include "Peer.h"

#include <zkoui/OS_Window.h>

#include <QPointer>

#include <optional>

namespace zkoui::ui {

/// The top-level widget of an OS_Window.
class WindowPeer : public PlainPeer {
public:
    WindowPeer();

    static WindowPeer& Of(const OS_Window& inWindow) { return static_cast<WindowPeer&>(Peer::Of(inWindow)); }

    void SetOwner(const UI_Node* inOwner) { mOwner = inOwner ? inOwner->UI_GetPlatformView() : nullptr; }
    UI_Node* GetOwner() const { return NodeOf(mOwner); }

    void PutOnScreen();
    void TakeOffScreen();
    QRect GetStructureRect() const;
    void SetPosition(const QPoint& inPosition);
    /// Gives the node the widget's size; a window that is not on screen gets no resize events.
    void SyncSize();
    void Post(const OSEvent& inEvent);

    void Place(const QRect& inRect) override { resize(inRect.size()); }

protected:
    bool event(QEvent* ioEvent) override;

private:
    QPointer<QWidget> mOwner;
    /// The frame's corner while the window is off the screen, when the window system no longer knows it.
    std::optional<QPoint> mPosition;
};

/// The window over which to open one for inNode: its own when that is on screen, else the active one, if any.
QWidget* FindWindowToCover(const UI_Node* inNode);

} // namespace zkoui::ui

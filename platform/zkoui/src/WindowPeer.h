#pragma once

#include "Peer.h"

#include <zkoui/OS_Window.h>

#include <QMargins>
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
    /// The frame, the window system's decoration included; while the window is off the screen, where it last was.
    QRect GetStructureRect() const;
    /// Until the window system tells how wide the frame is, the content gets the frame's size less the frame the
    /// window had when it was last on screen, if ever; the size is made good once the window is on screen.
    void SetStructureRect(const QRect& inFrame);
    void SetPosition(const QPoint& inPosition);
    void SetContentSize(const QSize& inSize);
    /// Gives the node the widget's size; a window that is not on screen gets no resize events.
    void SyncSize();
    void Post(const OSEvent& inEvent);

    void Place(const QRect& inRect) override { resize(inRect.size()); }

protected:
    bool event(QEvent* ioEvent) override;

private:
    QMargins GetFrameMargins() const;
    void ResizeContent(const QSize& inSize);
    void PlaceFrame(const QRect& inFrame, const QMargins& inMargins);
    /// Gives the content the size that leaves the frame as asked for, once the frame's width is known.
    void KeepWantedFrame();

    QPointer<QWidget> mOwner;
    /// The frame's corner while the window is off the screen, when the window system no longer knows it.
    std::optional<QPoint> mPosition;
    /// A frame asked for before the window system told the frame's width.
    std::optional<QRect> mWantedFrame;
    /// Those of the frame when the window was last on screen.
    QMargins mFrameMargins;
};

/// The window over which to open one for inNode: its own when that is on screen, else the active one, if any.
QWidget* FindWindowToCover(const UI_Node* inNode);

} // namespace zkoui::ui

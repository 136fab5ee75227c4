#pragma once

#include "Delivery.h"

#include <QEvent>
#include <QWidget>

#include <map>

class QFocusEvent;
class QHelpEvent;
class QPaintEvent;

namespace zkoui::ui {

/// The half of a node's widget that speaks to the node. The widget may outlive its node for a moment, retired: Qt is
/// not done with a widget whose handler has just removed it.
class Peer {
public:
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    virtual ~Peer();

    static Peer& Of(const UI_Node& inNode);
    /// Null unless inObject is the widget of a living node.
    static UI_Node* NodeOf(const QObject* inObject);
    static void DeleteRetiredPeers();

    QWidget& GetWidget() const { return mWidget; }
    UI_Node* GetNode() const { return mNode; }

    void Attach(UI_Node& inNode);
    /// The node's destruction has begun: nothing is delivered to it or its descendants any more.
    void CloseDown();
    bool IsClosingDown() const { return mClosingDown; }
    /// Deletes the widget, as soon as that is safe.
    void Retire();

    /// The focus came by a key, or was handed on while the user was working with the keyboard.
    bool ShowsFocus() const { return mShowsFocus && mWidget.hasFocus(); }
    /// Pointer events that the node's hook declines still go to the widget.
    bool OwnsPointer() const { return mOwnsPointer; }

    virtual void Place(const QRect& inRect);
    /// The widget's own handling of an input event; answers whether it took it.
    virtual bool HandleNatively(QEvent& ioEvent) = 0;

    /// Delivers a signal to the node for as long as that lives.
    template <typename Sender, typename Signal>
    void Connect(Sender* inSender, Signal inSignal, std::function<void()> inHandler)
    {
        QObject::connect(inSender, inSignal, &GetContext(),
                         [this, handler = std::move(inHandler)] { Deliver(*mNode, handler); });
    }

    /// Delivers a call to the node when the event loop next runs, unless the node has gone by then.
    void Defer(std::function<void()> inHandler);
    void InstallTimer(TimerID inID, int inMilliseconds);
    void RemoveTimer(TimerID inID);

protected:
    explicit Peer(QWidget& inWidget) : mWidget(inWidget) {}

    /// Hands the event to the node; true when nothing is left for the widget to do.
    bool Intercept(QEvent& ioEvent);

    bool mPaintsNatively = false;
    bool mOwnsPointer = false;

private:
    QObject& GetContext();
    bool InterceptInput(QEvent& ioEvent);
    void Paint(QPaintEvent& ioEvent);
    void FocusChanged(QFocusEvent& ioEvent);
    void ShowToolTip(const QHelpEvent& inEvent) const;

    QWidget& mWidget;
    UI_Node* mNode = nullptr;
    /// Owns the timers and receives the signals, so that all of them end with the node.
    std::unique_ptr<QObject> mContext;
    std::map<TimerID, QObject*> mTimers;
    bool mClosingDown = false;
    bool mShowsFocus = false;
    bool mDrawingFailed = false;
};

/// Moves the focus to the next or previous Tab stop of inNode's window.
void MoveKeyboardFocus(UI_Node& inNode, bool inForward);

template <typename Widget>
class PeerOf : public Widget, public Peer {
public:
    PeerOf() : Peer(static_cast<QWidget&>(*this)) {}

    bool HandleNatively(QEvent& ioEvent) override
    {
        ioEvent.accept();
        return Widget::event(&ioEvent) && ioEvent.isAccepted();
    }

protected:
    bool event(QEvent* ioEvent) override { return Intercept(*ioEvent) || Widget::event(ioEvent); }

    /// The order of Qt's own focus chain means nothing here.
    bool focusNextPrevChild(bool) override { return false; }
};

template <typename P>
Peer* MakePeer()
{
    return new P;
}

/// The widget of a node that does all its drawing and event handling itself.
using PlainPeer = PeerOf<QWidget>;

} // namespace zkoui::ui

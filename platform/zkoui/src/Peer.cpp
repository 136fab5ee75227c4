#include "Peer.h"

#include "Canvas.h"
#include "InputDispatch.h"
#include "QtConversions.h"
#include "Toolkit.h"

#include <zkoui/UI_NodeManager.h>

#include <QKeyEvent>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

#include <unordered_set>

namespace zkoui::ui {

namespace {

/// The user's latest press was a key's, not a mouse button's.
bool sUsesKeyboard = false;

std::unordered_set<Peer*>& RetiredPeers()
{
    static std::unordered_set<Peer*> peers;
    return peers;
}

} // namespace

Peer::~Peer()
{
    RetiredPeers().erase(this);
}

Peer& Peer::Of(const UI_Node& inNode)
{
    return *inNode.mPeer;
}

UI_Node* Peer::NodeOf(const QObject* inObject)
{
    const auto* peer = dynamic_cast<const Peer*>(inObject);
    return peer ? peer->mNode : nullptr;
}

void Peer::DeleteRetiredPeers()
{
    while (!RetiredPeers().empty())
        delete *RetiredPeers().begin();
}

void Peer::Attach(UI_Node& inNode)
{
    // Made now, the set outlives a node that a static object holds.
    RetiredPeers();
    mWidget.setMouseTracking(true);
    mWidget.setFocusPolicy(Qt::NoFocus);
    mWidget.setGeometry(0, 0, 0, 0);
    Toolkit::Get().ApplyStyle(mWidget);
    mNode = &inNode;
}

void Peer::CloseDown()
{
    if (std::exchange(mClosingDown, true))
        return;
    if (QWidget* focus = mWidget.focusWidget())
        focus->clearFocus();
    if (mWidget.isVisible())
        mWidget.hide();
}

void Peer::Retire()
{
    CloseDown();
    mNode = nullptr;
    mContext.reset();

    // Taking a widget from its parent costs time in the size of the window, so a removed node's widget stays until it
    // is needed elsewhere or, as here, would be deleted with its former parent.
    const QObjectList children = mWidget.children();
    for (QObject* child : children) {
        if (NodeOf(child))
            static_cast<QWidget*>(child)->setParent(nullptr);
    }

    if (DeliveryScope::IsOpen()) {
        RetiredPeers().insert(this);
        mWidget.deleteLater();
    } else {
        delete this;
    }
}

void Peer::Place(const QRect& inRect)
{
    mWidget.setGeometry(inRect);
}

QObject& Peer::GetContext()
{
    if (!mContext)
        mContext = std::make_unique<QObject>();
    return *mContext;
}

void Peer::Defer(std::function<void()> inHandler)
{
    QTimer::singleShot(0, &GetContext(), [this, handler = std::move(inHandler)] { Deliver(*mNode, handler); });
}

void Peer::InstallTimer(TimerID inID, int inMilliseconds)
{
    RemoveTimer(inID);
    auto* timer = new QTimer(&GetContext());
    mTimers[inID] = timer;
    Connect(timer, &QTimer::timeout, [this, inID] {
        try {
            const InputCapturePtr capture = UI_NodeManager::Get().GetInputCapture();
            if (!capture || capture->GetNode() != mNode || !capture->DoTimerNotify(inID))
                mNode->UI_DoTimerNotify(inID);
        } catch (...) {
            // It would bring the message box back at every tick.
            RemoveTimer(inID);
            throw;
        }
    });
    timer->start(inMilliseconds);
}

void Peer::RemoveTimer(TimerID inID)
{
    if (const auto entry = mTimers.extract(inID))
        delete entry.mapped();
}

bool Peer::Intercept(QEvent& ioEvent)
{
    if (!mNode)
        return ioEvent.isInputEvent();

    switch (ioEvent.type()) {
    case QEvent::Paint:
        Paint(static_cast<QPaintEvent&>(ioEvent));
        return true;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        FocusChanged(static_cast<QFocusEvent&>(ioEvent));
        return true;
    case QEvent::ToolTip:
        ShowToolTip(static_cast<QHelpEvent&>(ioEvent));
        ioEvent.setAccepted(!mNode->UI_GetToolTip().empty());
        return true;
    case QEvent::Enter:
    case QEvent::Leave:
        HandleNatively(ioEvent);
        DispatchCrossing(*mNode, ioEvent);
        return true;
    default:
        return mWidget.isEnabled() && InterceptInput(ioEvent);
    }
}

bool Peer::InterceptInput(QEvent& ioEvent)
{
    switch (ioEvent.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        mShowsFocus = sUsesKeyboard = false;
        [[fallthrough]];
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        DispatchPointer(*mNode, static_cast<QSinglePointEvent&>(ioEvent));
        break;
    case QEvent::KeyPress:
        sUsesKeyboard = true;
        [[fallthrough]];
    case QEvent::KeyRelease:
        DispatchKey(*mNode, static_cast<QKeyEvent&>(ioEvent));
        break;
    default:
        return false;
    }
    // The event has been up the node tree; Qt must not take it up the widget tree as well.
    ioEvent.accept();
    return true;
}

void Peer::Paint(QPaintEvent& ioEvent)
{
    if (mPaintsNatively)
        HandleNatively(ioEvent);

    const DrawingScope drawing;
    Deliver(*mNode, [&] {
        if (!mNode->UI_SupportsDrawContext())
            return;
        drawing::DrawContext context(mNode->UI_GetDrawSupplier(),
                                     std::make_unique<drawing::Canvas>(mWidget, ioEvent.rect()));
        try {
            mNode->UI_Draw(context);
            mDrawingFailed = false;
        } catch (...) {
            // Closing the message box repaints, so a lasting failure is told only once.
            if (!std::exchange(mDrawingFailed, true))
                throw;
        }
    });
}

void Peer::FocusChanged(QFocusEvent& ioEvent)
{
    // Qt moves the focus before it delivers the press.
    if (ioEvent.reason() == Qt::MouseFocusReason)
        sUsesKeyboard = false;
    mShowsFocus = ioEvent.gotFocus() && sUsesKeyboard;
    HandleNatively(ioEvent);
    if (mNode)
        Deliver(*mNode, [this] { mNode->UI_NodeChanged(kNodeChange_Focus); });
}

void Peer::ShowToolTip(const QHelpEvent& inEvent) const
{
    const QString text = ToQt(mNode->UI_GetToolTip());
    if (text.isEmpty() || UI_SuspendToolTips::IsActive())
        return;
    // Tool tips show file names and comments, which must not be taken for markup. Only a long one is wrapped.
    constexpr int kLongestLine = 80;
    const Qt::WhiteSpaceMode mode = text.size() > kLongestLine ? Qt::WhiteSpaceNormal : Qt::WhiteSpacePre;
    QToolTip::showText(inEvent.globalPos(), Qt::convertFromPlainText(text, mode), &mWidget, mWidget.rect());
}

} // namespace zkoui::ui

/*
 * Ties each node to a platform widget through its peer: the node keeps the frame, the shown,
 * disabled and focus flags and the names, and pushes every change to the widget. A setter for the
 * shown or disabled flag returns at once when nothing changes; otherwise it moves the keyboard
 * focus away if need be, updates the widget and only then notifies. What holds for a node in its
 * place, such as being visible or disabled, is not stored but asked of the containers upwards.
 * Most event methods are defaults that report the event as not handled.
 */
#include <zkoui/UI_Node.h>

#include "InputDispatch.h"
#include "Peer.h"
#include "QtConversions.h"
#include "Toolkit.h"

#include <zkoui/UI_Container.h>
#include <zkoui/UI_NodeManager.h>

#include <QMouseEvent>

#include <cmath>

namespace zkoui::ui {

namespace {

int ToPixel(float inCoordinate)
{
    constexpr float kLimit = QWIDGETSIZE_MAX;
    // Adding a half and taking the floor rounds halves upwards on both sides of zero: 10.5 gives
    // 11 and -10.5 gives -10. Clamping comes before the cast because converting a float outside
    // the range of int is undefined, and NaN, which passes through a clamp, is caught first.
    return std::isnan(inCoordinate) ? 0
                                    : static_cast<int>(std::floor(std::clamp(inCoordinate, -kLimit, kLimit) + 0.5f));
}

/// Edges are rounded, not sizes, so that neighbours neither overlap nor part.
QRect ToPixels(const RectF& inRect)
{
    const QPoint origin(ToPixel(inRect.left), ToPixel(inRect.top));
    // A node from 0.4 to 10.8 covers pixels 0 to 11, and a neighbour that starts at 10.8 starts at
    // pixel 11. Rounding the width of 10.4 by itself would give 10 and leave a gap of one pixel.
    const QSize size(ToPixel(inRect.Right()) - origin.x(), ToPixel(inRect.Bottom()) - origin.y());
    return {origin, size.expandedTo({0, 0})};
}

} // namespace

UI_Node::UI_Node(PeerFactory inMakePeer) : mPeer(inMakePeer())
{
    mPeer->Attach(*this);
}

UI_Node::~UI_Node()
{
    mPeer->Retire();
}

QWidget* UI_Node::UI_GetPlatformView() const
{
    return &mPeer->GetWidget();
}

UI_Node* UI_Node::FromPlatformView(const QWidget* inView)
{
    return Peer::NodeOf(inView);
}

UI_Node* UI_Node::UI_GetParentNode() const
{
    return mContainer;
}

UI_Node* UI_Node::UI_GetRootNode() const
{
    // The topmost node is fetched from its peer because this is const here and cannot be returned
    // as a mutable node.
    return mContainer ? mContainer->UI_GetRootNode() : mPeer->GetNode();
}

void UI_Node::UI_RemoveFromParent()
{
    if (mContainer)
        mContainer->ChildRemove(this);
}

void UI_Node::UI_SetLocalRectF(const RectF& inRect)
{
    // The new frame is stored before anything else runs, so the overrides called below already
    // read it. Sizes are compared unrounded: a change too small to move a pixel still triggers
    // layout, while a mere move stops after placing the widget.
    const RectF previous = std::exchange(mRect, inRect);
    mPeer->Place(ToPixels(mRect));
    if (mRect.Size() == previous.Size())
        return;

    const LayoutScope layout;
    // Keeps the node alive to the end of the method, even if an override below drops the last
    // other reference to it.
    const UI_NodePtr hold = Hold(this);
    // The bindings receive the growth, not the new size: going from 100 x 50 to 120 x 50 passes
    // (20, 0). They run before UI_SizeChanged, which can therefore rely on their result.
    ApplyLayoutBindings(mRect.Size() - previous.Size());
    UI_SizeChanged(UI_GetBoundsF());
}

RectF UI_Node::UI_GetBoundsF() const
{
    return {PointF(), mRect.Size()};
}

zkocore::geom::ScaleMatrixF UI_Node::UI_GetMatrix() const
{
    return {mRect.Origin(), {1.0f, 1.0f}};
}

zkocore::geom::ScaleMatrixF UI_Node::UI_GetSelfToSpecificParentMatrix(const UI_Node* inAncestor) const
{
    zkocore::geom::ScaleMatrixF matrix(true);
    // The ancestor's own matrix is left out. With null, or a node that is not above this one, the
    // walk runs through the root and includes its matrix too.
    for (const UI_Node* node = this; node && node != inAncestor; node = node->mContainer)
        matrix *= node->UI_GetMatrix();
    return matrix;
}

PointF UI_Node::UI_GetMousePosition() const
{
    return FromQt(UI_GetPlatformView()->mapFromGlobal(GetPointerPosition()));
}

void UI_Node::UI_Show(bool inShow)
{
    if (std::exchange(mShown, inShow) == inShow)
        return;

    const UI_NodePtr hold = Hold(this);
    // The focus has to move before the widget is hidden, as Qt would otherwise pass it to a widget
    // of its own choice.
    if (!inShow)
        YieldKeyboardFocus(mContainer);
    // Without a container the widget would appear as a window of its own.
    if (mContainer)
        UI_GetPlatformView()->setVisible(mShown);
    // Inside a hidden container the flag changes but nothing on screen does, so no notification is
    // sent.
    if (!mContainer || mContainer->UI_IsVisible())
        NotifyTree(mShown ? kNodeChange_Shown : kNodeChange_Hidden);
}

bool UI_Node::UI_IsVisible() const
{
    return mShown && (!mContainer || mContainer->UI_IsVisible());
}

void UI_Node::UI_SetDisabled(bool inDisabled)
{
    if (std::exchange(mDisabled, inDisabled) == inDisabled)
        return;

    const UI_NodePtr hold = Hold(this);
    if (inDisabled)
        YieldKeyboardFocus(mContainer);
    UI_GetPlatformView()->setEnabled(!mDisabled);
    NotifyTree(kNodeChange_Enablement);
}

bool UI_Node::UI_IsDisabled() const
{
    return mDisabled || (mContainer && mContainer->UI_IsDisabled());
}

bool UI_Node::UI_IsMouseOver() const
{
    return UI_GetPlatformView()->underMouse();
}

void UI_Node::UI_SetToolTip(const UTF16String& inToolTip)
{
    mToolTip = inToolTip;
    // The tool tip stands in for a missing accessible name, so the widget's name may have changed
    // as well.
    AccessibleNameChanged();
}

void UI_Node::UI_SetAccessibleName(const UTF16String& inName)
{
    mAccessibleName = inName;
    AccessibleNameChanged();
}

UTF16String UI_Node::UI_GetAccessibleName() const
{
    return mAccessibleName.empty() ? GetDefaultAccessibleName() : mAccessibleName;
}

UTF16String UI_Node::GetDefaultAccessibleName() const
{
    return mToolTip;
}

void UI_Node::AccessibleNameChanged()
{
    UI_GetPlatformView()->setAccessibleName(ToQt(UI_GetAccessibleName()));
}

UTF16String UI_Node::UI_GetDisplayText() const
{
    return {};
}

void UI_Node::UI_SetWantsKeyboardFocus(bool inWants)
{
    mWantsFocus = inWants;
    SyncFocusPolicy();
}

bool UI_Node::UI_WantsKeyboardFocus() const
{
    return mWantsFocus;
}

bool UI_Node::UI_IsTabStop() const
{
    return mWantsFocus;
}

void UI_Node::SyncFocusPolicy()
{
    UI_GetPlatformView()->setFocusPolicy(UI_WantsKeyboardFocus() ? Qt::StrongFocus : Qt::NoFocus);
}

void UI_Node::UI_SetKeyboardFocus()
{
    if (UI_IsVisible())
        UI_GetPlatformView()->setFocus();
}

bool UI_Node::UI_HasKeyboardFocus() const
{
    const QWidget* widget = UI_GetPlatformView();
    // Asks for the focus widget of the window, which stays set while the window is inactive;
    // hasFocus() would then be false.
    return widget->window()->focusWidget() == widget;
}

bool UI_Node::UI_ShowsKeyboardFocus() const
{
    return mPeer->ShowsFocus();
}

void UI_Node::YieldKeyboardFocus(UI_Node* inHeir)
{
    const QWidget* widget = UI_GetPlatformView();
    // isAncestorOf also accepts the widget itself, so focus on this node or anywhere below it
    // counts. Focus elsewhere in the window is left alone.
    if (!inHeir || !widget->isAncestorOf(widget->window()->focusWidget()))
        return;
    // Climbs to the first container that wants the focus and is enabled. The topmost one gets it
    // even if it meets neither condition.
    while (inHeir->mContainer && (!inHeir->UI_WantsKeyboardFocus() || inHeir->UI_IsDisabled()))
        inHeir = inHeir->mContainer;
    inHeir->UI_GetPlatformView()->setFocus();
}

void UI_Node::UI_Invalidate()
{
    UI_GetPlatformView()->update();
}

void UI_Node::UI_Invalidate(const RectF& inRect)
{
    UI_GetPlatformView()->update(ToQt(inRect).toAlignedRect());
}

void UI_Node::UI_UpdateNow()
{
    // An immediate repaint during layout would show nodes that are only partly placed, and during
    // drawing it would start painting within painting, so both cases settle for a later update.
    if (LayoutScope::IsOpen() || DrawingScope::IsOpen())
        UI_Invalidate();
    else
        UI_GetPlatformView()->repaint();
}

void UI_Node::UI_InstallTimer(TimerID inID, int inMilliseconds)
{
    mPeer->InstallTimer(inID, inMilliseconds);
}

void UI_Node::UI_RemoveTimer(TimerID inID)
{
    mPeer->RemoveTimer(inID);
}

const drawing::SupplierInterface* UI_Node::UI_GetDrawSupplier() const
{
    return mContainer ? mContainer->UI_GetDrawSupplier() : Toolkit::Get().GetSupplier();
}

PointF UI_Node::UI_GetRecommendedSize(const drawing::DrawContext&) const
{
    return mRect.Size();
}

void UI_Node::UI_Draw(drawing::DrawContext&) {}

bool UI_Node::UI_SupportsDrawContext() const
{
    return true;
}

bool UI_Node::UI_InvalidateOnMouseOverChange() const
{
    return false;
}

bool UI_Node::UI_DoMouseEvent(UI_Node* inTarget, const MouseEvent& inEvent)
{
    return inTarget == this && inEvent.platformEvent && !mPeer->OwnsPointer() &&
           mPeer->HandleNatively(*inEvent.platformEvent);
}

bool UI_Node::UI_DoKeyboardEvent(UI_Node* inTarget, const KeyboardEvent& inEvent)
{
    return inTarget == this && inEvent.platformEvent && mPeer->HandleNatively(*inEvent.platformEvent);
}

bool UI_Node::UI_DoCursor(UI_Node*, const PointF&)
{
    return false;
}

bool UI_Node::UI_DoTimerNotify(TimerID)
{
    return false;
}

void UI_Node::UI_SizeChanged(const RectF&) {}

void UI_Node::UI_NodeChanged(NodeChange) {}

void UI_Node::ApplyLayoutBindings(const PointF&) {}

void UI_Node::NotifyTree(NodeChange inChange)
{
    UI_NodeManager& manager = UI_NodeManager::Get();
    const InputCapture* capture = manager.GetInputCapture();
    // A captured node that is detached, hidden or disabled can no longer follow the input. Its
    // capture is cancelled before UI_NodeChanged runs, so that the override does not find it still
    // in progress.
    const bool outOfReach = inChange == kNodeChange_Detached || inChange == kNodeChange_Hidden || UI_IsDisabled();
    if (capture && capture->GetNode() == this && outOfReach)
        manager.EndInputCapture(true);
    UI_NodeChanged(inChange);
}

} // namespace zkoui::ui

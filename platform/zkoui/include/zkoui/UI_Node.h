#pragma once

#include <zkoui/Application.h>
#include <zkoui/DrawContext.h>
#include <zkoui/Events.h>

#include <string>

class QWidget;

namespace zkoui::ui {

class Peer;
class UI_Container;
class UI_Node;

using UI_NodePtr = boost::intrusive_ptr<UI_Node>;
using TimerID = std::int32_t;

enum NodeChange : int {
    kNodeChange_Attached = 0,
    kNodeChange_Detached = 1,
    kNodeChange_Enablement = 2,
    kNodeChange_Shown = 3, ///< UI_IsVisible became true, through the node's own flag or an ancestor's
    kNodeChange_Hidden = 4,
    kNodeChange_Focus = 5, ///< the node got or lost the keyboard focus
};

/// Which edges of a node follow the right and bottom edges of a parent that lays out its children.
enum LayoutBinding : std::uint32_t {
    kBind_LeftEdge = 0x1,
    kBind_TopEdge = 0x2,
    kBind_RightEdge = 0x4,  ///< alone: the node stretches in width; with kBind_LeftEdge: it keeps to the right
    kBind_BottomEdge = 0x8, ///< alone: the node stretches in height; with kBind_TopEdge: it keeps to the bottom
    kBind_Fill = kBind_RightEdge | kBind_BottomEdge,
};

/// What a node that draws itself is to a screen reader.
enum class AccessibleRole { kPane, kText, kImage, kNumber, kSlider, kList, kGroup };

/// An element of a window. Nodes are counted and used on the UI thread only. A new node is shown, enabled and has an
/// empty rectangle. A node is held while an event or callback is delivered to it, so a handler may remove its own
/// node; an exception that leaves a handler is shown in a message box.
class UI_Node : public zkocore::utility::RefCountedObject {
public:
    ~UI_Node() override;

    /// Null when detached. A window's parent is the node that it was opened over, for as long as that lives.
    virtual UI_Node* UI_GetParentNode() const;
    /// Null when detached, and for a window.
    UI_Container* UI_GetContainer() const { return mContainer; }
    /// The window that the node is in; outside a window, its topmost ancestor.
    UI_Node* UI_GetRootNode() const;
    /// The container may have held the last reference.
    void UI_RemoveFromParent();

    void UI_SetNodeID(std::string inID) { mNodeID = std::move(inID); }
    const std::string& UI_GetNodeID() const { return mNodeID; }

    /// The rectangle in the parent's coordinates. A new size is passed to UI_SizeChanged at once.
    void UI_SetLocalRectF(const RectF& inRect);
    RectF UI_GetLocalRectF() const { return mRect; }
    /// (0, 0, width, height): the rectangle in the node's own coordinates, in which it draws and gets mouse events.
    RectF UI_GetBoundsF() const;
    void UI_SetLayoutBinding(std::uint32_t inBinding) { mLayoutBinding = inBinding; }
    /// From the node's coordinates to its parent's.
    zkocore::geom::ScaleMatrixT<float> UI_GetMatrix() const;
    /// From the node's coordinates to those of an ancestor.
    zkocore::geom::ScaleMatrixT<float> UI_GetSelfToSpecificParentMatrix(const UI_Node* inAncestor) const;
    /// Where the pointer is now, in the node's coordinates.
    PointF UI_GetMousePosition() const;

    void UI_Show(bool inShow = true);
    void UI_Hide() { UI_Show(false); }
    /// The node's own flag.
    bool UI_IsShown() const { return mShown; }
    /// The node and all its containers are shown; the window need not be on screen yet.
    bool UI_IsVisible() const;
    void UI_SetDisabled(bool inDisabled);
    /// The node or one of its containers is disabled.
    bool UI_IsDisabled() const;
    bool UI_IsMouseOver() const;

    void UI_SetToolTip(const UTF16String& inToolTip);
    const UTF16String& UI_GetToolTip() const { return mToolTip; }
    /// For a control whose label is another node. Without one the name is the caption, else the tool tip.
    void UI_SetAccessibleName(const UTF16String& inName);
    UTF16String UI_GetAccessibleName() const;
    void UI_SetAccessibleRole(AccessibleRole inRole) { mAccessibleRole = inRole; }
    AccessibleRole UI_GetAccessibleRole() const { return mAccessibleRole; }
    /// The caption or value that the node shows, for screen readers and tests.
    virtual UTF16String UI_GetDisplayText() const;

    /// Makes the node a stop of the Tab key, which follows child order. Interactive controls start as stops.
    void UI_SetWantsKeyboardFocus(bool inWants);
    /// A click on the node, or on a child that wants no focus, gives it the focus. Overriding this makes no Tab stop.
    virtual bool UI_WantsKeyboardFocus() const;
    virtual bool UI_IsTabStop() const;
    void UI_SetKeyboardFocus();
    /// The node has the focus whenever its window is active.
    bool UI_HasKeyboardFocus() const;
    /// The node has the focus and should draw that: it got it while the user was working with the keyboard.
    bool UI_ShowsKeyboardFocus() const;

    void UI_Invalidate();
    void UI_Invalidate(const RectF& inRect);
    /// Repaints before returning; in the middle of a layout or of drawing it only invalidates.
    void UI_UpdateNow();

    /// UI_DoTimerNotify is called every inMilliseconds until the timer is removed or the node goes.
    void UI_InstallTimer(TimerID inID, int inMilliseconds);
    void UI_RemoveTimer(TimerID inID);

    /// Never null: the container's supplier, in the end the toolkit's own.
    virtual const drawing::SupplierInterface* UI_GetDrawSupplier() const;
    /// The size (x = width, y = height) that shows the whole content.
    virtual PointF UI_GetRecommendedSize(const drawing::DrawContext& inContext) const;

    /// A node is transparent. Its children are drawn after it, clipped to it, whether or not an override calls this.
    virtual void UI_Draw(drawing::DrawContext& ioContext);
    /// False skips UI_Draw.
    virtual bool UI_SupportsDrawContext() const;
    virtual bool UI_InvalidateOnMouseOverChange() const;
    /// Input hooks answer true for handled. An event starts at inTarget and goes up through the containers until one
    /// handles it; only kMouse_Enter and kMouse_Leave stay with their target.
    virtual bool UI_DoMouseEvent(UI_Node* inTarget, const MouseEvent& inEvent);
    virtual bool UI_DoKeyboardEvent(UI_Node* inTarget, const KeyboardEvent& inEvent);
    /// Asked at every pointer move: show a cursor and answer true, or the default cursor appears.
    virtual bool UI_DoCursor(UI_Node* inTarget, const PointF& inPosition);
    virtual bool UI_DoTimerNotify(TimerID inID);
    virtual void UI_SizeChanged(const RectF& inBounds);
    virtual void UI_NodeChanged(NodeChange inChange);

    /// The node's widget, for the platform libraries and test drivers. The node owns it.
    QWidget* UI_GetPlatformView() const;
    /// The node whose widget this is, or null.
    static UI_Node* FromPlatformView(const QWidget* inView);

protected:
    /// Makes the node's widget; called once the toolkit is running.
    using PeerFactory = Peer* (*)();

    explicit UI_Node(PeerFactory inMakePeer);

    Peer& GetPeer() const { return *mPeer; }
    /// The accessible name of a node that was given none.
    virtual UTF16String GetDefaultAccessibleName() const;
    void AccessibleNameChanged();

private:
    friend class Peer;
    friend class UI_Container;

    virtual void ApplyLayoutBindings(const PointF& inGrowth);
    virtual void NotifyTree(NodeChange inChange);
    /// Hands a focus that lies in this node to inHeir, or the nearest of its ancestors that wants it.
    void YieldKeyboardFocus(UI_Node* inHeir);
    void SyncFocusPolicy();

    Application mApplication;
    Peer* mPeer;
    UI_Container* mContainer = nullptr;
    std::string mNodeID;
    UTF16String mToolTip;
    UTF16String mAccessibleName;
    RectF mRect;
    std::uint32_t mLayoutBinding = 0;
    AccessibleRole mAccessibleRole = AccessibleRole::kPane;
    bool mShown = true;
    bool mDisabled = false;
    bool mWantsFocus = false;
};

using zkocore::config::CheckedCast;

} // namespace zkoui::ui

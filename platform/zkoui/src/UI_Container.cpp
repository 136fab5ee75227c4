/*
 * Keeps a node's children in order and holds three things together: the list that owns them, each
 * child's plain pointer back to its container, and the parents of the Qt widgets. Inserting and
 * removing update these before they notify the child's tree. Hooks may change the tree, so loops
 * that call them run over a copy of the list.
 */
#include <zkoui/UI_Container.h>

#include "Peer.h"

#include <algorithm>

namespace zkoui::ui {

UI_Container::UI_Container(PeerFactory inMakePeer) : UI_Node(inMakePeer) {}

UI_Container::~UI_Container()
{
    GetPeer().CloseDown();
    // Others may still hold a child, so its pointer back must not outlive the container.
    const std::vector<UI_NodePtr> children = std::exchange(mChildren, {});
    for (const UI_NodePtr& child : children)
        child->mContainer = nullptr;
}

void UI_Container::ChildPushBack(const UI_NodePtr& inChild)
{
    ChildInsert(mChildren.size(), inChild);
}

// The index counts the list without the child, which leaves its old place first: moving A to 2 in
// A, B, C gives B, C, A. Larger indices append.
void UI_Container::ChildInsert(std::size_t inIndex, const UI_NodePtr& inChild)
{
    ZKO_REQUIRE(inChild, "inChild!=NULL");
    inChild->UI_RemoveFromParent();
    mChildren.insert(mChildren.begin() + static_cast<std::ptrdiff_t>(std::min(inIndex, mChildren.size())), inChild);
    inChild->mContainer = this;
    inChild->SyncFocusPolicy();

    QWidget* widget = inChild->UI_GetPlatformView();
    // ChildRemove leaves the Qt parent in place, so a child that returns here only needs raising.
    if (widget->parentWidget() == UI_GetPlatformView())
        widget->raise();
    else
        widget->setParent(UI_GetPlatformView());
    // Qt hides a widget when its parent changes.
    widget->setVisible(inChild->mShown);
    inChild->NotifyTree(kNodeChange_Attached);
}

void UI_Container::ChildRemove(UI_Node* inChild)
{
    if (!inChild || inChild->mContainer != this)
        return;

    // The list may hold the last reference, and the child is needed until it has been notified.
    const UI_NodePtr child = inChild;
    mChildren.erase(std::find(mChildren.begin(), mChildren.end(), child));
    child->mContainer = nullptr;
    child->YieldKeyboardFocus(this);
    child->UI_GetPlatformView()->hide();
    child->NotifyTree(kNodeChange_Detached);
}

void UI_Container::DeleteChildren()
{
    while (!mChildren.empty())
        ChildRemove(mChildren.front().get());
}

UI_Node* UI_Container::ChildGet(std::size_t inIndex) const
{
    return inIndex < mChildren.size() ? mChildren[inIndex].get() : nullptr;
}

void UI_Container::SortChildren(const std::function<bool(const UI_Node&, const UI_Node&)>& inComesBefore)
{
    std::stable_sort(mChildren.begin(), mChildren.end(),
                     [&](const UI_NodePtr& inA, const UI_NodePtr& inB) { return inComesBefore(*inA, *inB); });
}

// Searches depth first, so of several nodes with the same ID the first in that order wins.
UI_Node* UI_Container::GetNodeForID(std::string_view inID)
{
    if (UI_GetNodeID() == inID)
        return this;
    for (const UI_NodePtr& child : mChildren) {
        if (child->UI_GetNodeID() == inID)
            return child.get();
        if (auto* container = dynamic_cast<UI_Container*>(child.get())) {
            if (UI_Node* found = container->GetNodeForID(inID))
                return found;
        }
    }
    return nullptr;
}

void UI_Container::ApplyLayoutBindings(const PointF& inGrowth)
{
    if (!mLaysOutChildren)
        return;

    // Hooks may change the list.
    for (const UI_NodePtr& child : std::vector(mChildren)) {
        // A bound edge moves by the whole growth, others stay. With a growth of 20, a child from
        // 10 to 50 becomes 10 to 70 if only its right edge is bound, and 30 to 70 if both are.
        const auto shift = [&](LayoutBinding inEdge, float inDistance) {
            return (child->mLayoutBinding & inEdge) != 0 ? inDistance : 0.0f;
        };
        const RectF rect = child->mRect;
        child->UI_SetLocalRectF(RectF::FromEdges(
            rect.left + shift(kBind_LeftEdge, inGrowth.x), rect.top + shift(kBind_TopEdge, inGrowth.y),
            rect.Right() + shift(kBind_RightEdge, inGrowth.x), rect.Bottom() + shift(kBind_BottomEdge, inGrowth.y)));
    }
}

void UI_Container::NotifyTree(NodeChange inChange)
{
    UI_Node::NotifyTree(inChange);
    const bool concernsVisibility = inChange == kNodeChange_Shown || inChange == kNodeChange_Hidden;
    for (const UI_NodePtr& child : std::vector(mChildren)) {
        // An earlier hook may have removed the child. A child that is itself hidden does not
        // change visibility along with its container, so its subtree is skipped.
        if (child->mContainer == this && (child->mShown || !concernsVisibility))
            child->NotifyTree(inChange);
    }
}

} // namespace zkoui::ui

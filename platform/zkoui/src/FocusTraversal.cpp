/*
 * Moves the keyboard focus to the next or previous stop in the node tree, starting again at the
 * other end when it runs out. The stops are gathered afresh from the root on each move, so changes
 * to the tree need no bookkeeping. The new focus is then scrolled into view.
 */
#include "Peer.h"

#include <zkoui/UI_ScrollView.h>

#include <algorithm>

namespace zkoui::ui {

namespace {

/// The stops in Tab order, with inCurrent in its place among them whether or not it is one.
void CollectStops(const UI_Container& inContainer, const UI_Node& inCurrent, std::vector<UI_Node*>& ioStops)
{
    for (std::size_t i = 0; i < inContainer.ChildSize(); ++i) {
        UI_Node* child = inContainer.ChildGet(i);
        // A hidden or disabled container takes its whole subtree out, even when the current node
        // is in it.
        if (!child->UI_IsShown() || child->UI_IsDisabled())
            continue;
        if (child == &inCurrent || (child->UI_IsTabStop() && !child->UI_GetLocalRectF().IsEmpty()))
            ioStops.push_back(child);
        // A container comes before its children.
        if (const auto* container = dynamic_cast<const UI_Container*>(child))
            CollectStops(*container, inCurrent, ioStops);
    }
}

void ScrollIntoView(const UI_Node& inNode)
{
    constexpr float kMargin = 8.0f;
    for (UI_Container* ancestor = inNode.UI_GetContainer(); ancestor; ancestor = ancestor->UI_GetContainer()) {
        if (auto* scrollView = dynamic_cast<controls::UI_ScrollView*>(ancestor)) {
            // The scroll position turns view coordinates into content coordinates, and the
            // negative inset adds a margin. Nested scroll views are served from the inside out.
            RectF rect = inNode.UI_GetBoundsF();
            inNode.UI_GetSelfToSpecificParentMatrix(scrollView).TransformRect(rect);
            const PointF position = scrollView->GetScrollPosition();
            scrollView->ScrollIntoView(rect.Offset(position.x, position.y).Inset(-kMargin));
        }
    }
}

} // namespace

void MoveKeyboardFocus(UI_Node& inNode, bool inForward)
{
    std::vector<UI_Node*> stops;
    if (const auto* root = dynamic_cast<const UI_Container*>(inNode.UI_GetRootNode()))
        CollectStops(*root, inNode, stops);
    if (stops.empty())
        return;

    if (!inForward)
        std::reverse(stops.begin(), stops.end());
    const auto current = std::find(stops.begin(), stops.end(), &inNode);
    // After A, B, C comes A again; so does a current node that was not collected. The reference
    // keeps the node alive through focus handlers.
    const UI_NodePtr next = current == stops.end() || current + 1 == stops.end() ? stops.front() : *(current + 1);
    next->UI_GetPlatformView()->setFocus(inForward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    ScrollIntoView(*next);
}

} // namespace zkoui::ui

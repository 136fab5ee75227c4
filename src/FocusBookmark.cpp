#include "FocusBookmark.h"

#include <algorithm>

namespace VNTUI {

using zkoui::ui::UI_Container;
using zkoui::ui::UI_Node;

namespace {

void CollectTabStops(UI_Node& inNode, std::vector<UI_Node*>& ioStops)
{
    if (!inNode.UI_IsShown())
        return;
    if (inNode.UI_IsTabStop()) {
        ioStops.push_back(&inNode);
    } else if (const auto* container = dynamic_cast<const UI_Container*>(&inNode)) {
        for (std::size_t index = 0; index < container->ChildSize(); ++index)
            CollectTabStops(*container->ChildGet(index), ioStops);
    }
}

std::vector<UI_Node*> ListTabStops(UI_Container& inView)
{
    std::vector<UI_Node*> stops;
    CollectTabStops(inView, stops);
    return stops;
}

/// The control has the focus, or its in-place editor has.
bool HoldsFocus(const UI_Node* inControl)
{
    const auto* container = dynamic_cast<const UI_Container*>(inControl);
    const UI_Node* editor = container != nullptr ? container->ChildGet(0) : nullptr;
    return inControl->UI_HasKeyboardFocus() || (editor != nullptr && editor->UI_HasKeyboardFocus());
}

} // namespace

FocusBookmark::FocusBookmark(UI_Container& inView) : mView(inView)
{
    const std::vector<UI_Node*> nodes = ListTabStops(inView);
    const auto focus = std::find_if(nodes.begin(), nodes.end(), HoldsFocus);
    if (focus == nodes.end())
        return;

    const UI_Node& control = **focus;
    mClass = &typeid(control);
    mName = control.UI_GetAccessibleName();
    mPlace = std::count_if(nodes.begin(), focus, [this](const UI_Node* inNode) { return Resembles(*inNode); });
}

void FocusBookmark::Restore() const
{
    if (mClass == nullptr)
        return;
    std::ptrdiff_t place = 0;
    for (UI_Node* node : ListTabStops(mView)) {
        if (Resembles(*node) && place++ == mPlace) {
            if (!HoldsFocus(node))
                node->UI_SetKeyboardFocus();
            return;
        }
    }
}

bool FocusBookmark::Resembles(const UI_Node& inControl) const
{
    return typeid(inControl) == *mClass && inControl.UI_GetAccessibleName() == mName;
}

} // namespace VNTUI

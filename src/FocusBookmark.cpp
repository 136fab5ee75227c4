#include "FocusBookmark.h"

#include <algorithm>

namespace VNTUI {

using zkoui::ui::UI_Container;
using zkoui::ui::UI_Node;

namespace {

void CollectShownNodes(const UI_Container& inView, std::vector<UI_Node*>& ioNodes)
{
    for (std::size_t index = 0; index < inView.ChildSize(); ++index) {
        UI_Node* node = inView.ChildGet(index);
        if (!node->UI_IsShown())
            continue;
        ioNodes.push_back(node);
        if (const auto* container = dynamic_cast<const UI_Container*>(node))
            CollectShownNodes(*container, ioNodes);
    }
}

std::vector<UI_Node*> ListShownNodes(const UI_Container& inView)
{
    std::vector<UI_Node*> nodes;
    CollectShownNodes(inView, nodes);
    return nodes;
}

} // namespace

FocusBookmark::FocusBookmark(UI_Container& inView) : mView(inView)
{
    const std::vector<UI_Node*> nodes = ListShownNodes(inView);
    const auto focus =
        std::find_if(nodes.begin(), nodes.end(), [](const UI_Node* inNode) { return inNode->UI_HasKeyboardFocus(); });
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
    for (UI_Node* node : ListShownNodes(mView)) {
        if (Resembles(*node) && place++ == mPlace) {
            if (!node->UI_HasKeyboardFocus())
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

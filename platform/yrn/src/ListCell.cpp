#include "ListCell.h"

namespace yrn {

using namespace zkoui::ui;

namespace {

bool ContainsFocus(const UI_Node& inNode)
{
    if (const auto* container = dynamic_cast<const UI_Container*>(&inNode)) {
        for (std::size_t i = 0; i < container->ChildSize(); ++i) {
            if (ContainsFocus(*container->ChildGet(i)))
                return true;
        }
    }
    return inNode.UI_HasKeyboardFocus();
}

} // namespace

ListCell::ListCell(const UI_NodePtr& inView, std::function<void()> inOnControlClicked)
    : mHoldsControl(inView->UI_IsTabStop()), mOnControlClicked(std::move(inOnControlClicked))
{
    ChildPushBack(inView);
}

bool ListCell::HoldsFocus() const
{
    return ContainsFocus(*this);
}

void ListCell::SetSelected(bool inSelected)
{
    GetView().UI_SetWantsKeyboardFocus(mHoldsControl && inSelected);
}

void ListCell::UI_NodeChanged(NodeChange inChange)
{
    if (inChange != kNodeChange_Focus || !UI_HasKeyboardFocus() || !UI_GetContainer())
        return;
    mOnControlClicked();
    if (UI_HasKeyboardFocus())
        GetView().UI_SetKeyboardFocus();
}

} // namespace yrn

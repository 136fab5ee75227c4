#pragma once

#include <VNT/ControlWindows.h>

namespace VNTUI {

/// Has the owner's handler called with the value of each item that the user picks. The owner must outlive the pop-up.
template <auto Handler, class Owner>
void FollowSelection(VNT::VNTPopUpWindow& ioPopUp, Owner& inOwner)
{
    const auto onSelection = [](VNT::VNTWindow* inWindow, VNT::UserData inUserData) {
        if (const VNT::PopUpItem* item = static_cast<VNT::VNTPopUpWindow*>(inWindow)->GetSelectedItem())
            (reinterpret_cast<Owner*>(inUserData)->*Handler)(static_cast<int>(item->value));
        return VNT::kSuccess;
    };
    ioPopUp.SetSelectionCallback(onSelection, reinterpret_cast<VNT::UserData>(&inOwner));
}

} // namespace VNTUI

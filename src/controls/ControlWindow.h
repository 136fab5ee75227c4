#pragma once

#include "WindowCore.h"

#include <VNT/ControlWindows.h>
#include <VNT/IVUnknown.h>
#include <zkoui/UI_Control.h>

#include <type_traits>

namespace VNT {

/// The height of a check box, a slider and a radio button.
inline constexpr float kControlHeight = 14.0f;

/// A WindowChangeCallback, which may be null, with its user's word.
struct ChangeCallback {
    WindowChangeCallback function = nullptr;
    UserData userData = 0;

    Result Set(WindowChangeCallback inFunction, UserData inUserData)
    {
        *this = {inFunction, inUserData};
        return kSuccess;
    }

    void operator()(VNTWindow* inWindow) const
    {
        if (function != nullptr)
            function(inWindow, userData);
    }
};

/// Base of the eight control windows: one object that is both the window and its toolkit control.
///
/// It lives while it has a window reference or a node reference, so it may outlive its parent view, and may be
/// released from inside its own callback. From the last Release on it reacts to no input.
template <class Interface, class Control>
class ControlWindow : public WindowCore<Interface>, public Control {
public:
    /// Appends the control to the view; for MakeControlWindow.
    void Attach(zkoui::ui::UI_SubView& ioParent)
    {
        ioParent.ChildPushBack(this);
        mSelf = this;
    }

    zkoui::ui::UI_Node* GetNode() override { return this; }

    bool UI_DoMouseEvent(zkoui::ui::UI_Node* inTarget, const zkoui::ui::MouseEvent& inEvent) override
    {
        if (IsDetached())
            return true;
        const bool handled = Control::UI_DoMouseEvent(inTarget, inEvent);
        if (!IsDetached())
            TrackPointer(inEvent);
        return handled;
    }

    bool UI_DoKeyboardEvent(zkoui::ui::UI_Node* inTarget, const zkoui::ui::KeyboardEvent& inEvent) override
    {
        return IsDetached() || Control::UI_DoKeyboardEvent(inTarget, inEvent);
    }

protected:
    template <class... ControlArguments>
    explicit ControlWindow(std::int32_t inID, ControlArguments... inArguments)
        : WindowCore<Interface>(inID), Control(inArguments...)
    {
    }

    bool IsDetached() const { return this->IsReleased() || this->UI_GetParentNode() == nullptr; }

    /// Calls the kind's handler for each step of a change by the user.
    template <class Kind>
    void FollowChanges(void (Kind::*inHandler)(zkoui::controls::ChangeKind))
    {
        this->NotifyWhenChangedInteractively([this, inHandler](const auto& inMessage) {
            if (!IsDetached())
                (static_cast<Kind*>(this)->*inHandler)(inMessage.GetChangeMessage());
        });
    }

    /// The SetText of the kinds whose control has a text.
    Result SetControlText(const zkocore::UTF16Char* inText)
    {
        if (inText == nullptr)
            return kErrNullArgument;
        Control::SetText(inText);
        return kSuccess;
    }

private:
    void OnLastRelease() override
    {
        const zkoui::ui::UI_NodePtr self = std::move(mSelf);
        this->UI_RemoveFromParent();
    }

    void TrackPointer(const zkoui::ui::MouseEvent& inEvent)
    {
        // A disabled control gets no moves, yet its description is wanted as much as any other's.
        const int entering = this->UI_IsDisabled() ? zkoui::ui::kMouse_Enter : zkoui::ui::kMouse_Move;
        if (inEvent.IsAction(entering) && !mPointerInside) {
            mPointerInside = true;
            this->SendEvent(kPointerEntered);
        } else if (inEvent.IsAction(zkoui::ui::kMouse_Leave)) {
            mPointerInside = false;
            this->SendEvent(kPointerLeft);
        }
    }

    zkoui::ui::UI_NodePtr mSelf; ///< the node reference that all window references share
    bool mPointerInside = false;
};

/// Makes a control window in the view. It stays there while the reference, or a copy of it, lives.
template <class Window, class... Arguments>
IVUnknownRef<Window> MakeControlWindow(std::int32_t inID, zkoui::ui::UI_SubView& ioParent, Arguments... inArguments)
{
    const auto window = zkocore::utility::MakeCounted<Window>(inID, inArguments...);
    window->Attach(ioParent);
    return IVUnknownRef<Window>::Adopt(window.get());
}

/// The body of the kinds' factories. A failed construction throws Failure, or answers kErrException for void.
template <class Window, class Failure = void, class Interface, class... Arguments>
Result CreateControlWindow(Interface** outWindow, std::int32_t inID, zkoui::ui::UI_SubView* inParent,
                           Arguments... inArguments)
{
    if (outWindow == nullptr)
        return kErrNullArgument;
    *outWindow = nullptr;
    if (inParent == nullptr)
        return kErrNullArgument;

    try {
        *outWindow = MakeControlWindow<Window>(inID, *inParent, inArguments...).Detach();
        return kSuccess;
    } catch (const std::exception&) {
        if constexpr (std::is_void_v<Failure>)
            return kErrException;
        else
            throw Failure();
    }
}

} // namespace VNT

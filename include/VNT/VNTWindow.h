#pragma once

#include <VNT/Export.h>
#include <VNT/ResultCodes.h>
#include <zkocore/String.h>

#include <cstdint>

namespace zkoui::ui {
class UI_Node;
class UI_SubView;
} // namespace zkoui::ui

namespace VNT {

class VNTWindow;

/// A word of the caller's that is handed back unchanged. It can carry a pointer.
using UserData = std::intptr_t;

/// The edges of a window or widget, in its parent view's coordinates.
struct WidgetRect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr float Width() const { return right - left; }
    constexpr float Height() const { return bottom - top; }
    constexpr bool operator==(const WidgetRect&) const = default;
};

using StateFlags = std::uint32_t;
inline constexpr StateFlags kStateHidden = 0;
inline constexpr StateFlags kStateVisible = 1;
inline constexpr StateFlags kStateDisabled = 2;

inline constexpr std::int32_t kPointerEntered = 0;
inline constexpr std::int32_t kPointerLeft = 1;

/// Callbacks hear of the user's own actions only, never of a setter's. They may release the window that calls
/// them. Their results are ignored.
using WindowEventCallback = ZUP::Result (*)(std::int32_t inEvent, UserData inUserData, VNTWindow* inWindow);
using WindowChangeCallback = ZUP::Result (*)(VNTWindow* inWindow, UserData inUserData);

class VNTOSWindow {
public:
    virtual zkoui::ui::UI_Node* GetNode() = 0;

protected:
    ~VNTOSWindow() = default;
};

/// A counted wrapper round one toolkit node, for the UI thread only. A new window holds one reference for its
/// creator; the last Release takes the node off the screen.
///
/// A null pointer argument answers kErrNullArgument and changes nothing. A text that a getter returns is valid
/// until it next changes.
class VNTWindow : public VNTOSWindow {
public:
    /// The owner word is only stored. It must not be 0.
    virtual ZUP::Result SetOwner(UserData inOwner) = 0;
    virtual UserData GetOwner() const = 0;

    /// Does nothing: a window stays in the view that it was created in.
    virtual ZUP::Result SetParent(zkoui::ui::UI_SubView* inParent) = 0;

    virtual std::intptr_t ReservedA() = 0;
    virtual ZUP::Result ReservedB(std::intptr_t inFirst, std::intptr_t inSecond) = 0;

    virtual ZUP::Result SetRect(const WidgetRect* inRect) = 0;
    /// Returns outRect.
    virtual WidgetRect* GetRect(WidgetRect* outRect) const = 0;

    virtual std::int32_t GetID() const = 0;
    virtual std::int32_t ReservedC() = 0;

    virtual ZUP::Result SetState(StateFlags inState) = 0;
    virtual StateFlags GetState() const = 0;

    /// Both return the new count.
    virtual std::int32_t AddRef() = 0;
    virtual std::int32_t Release() = 0;

    /// The callback hears kPointerEntered and kPointerLeft.
    virtual ZUP::Result SetCallback(WindowEventCallback inCallback, UserData inUserData) = 0;

    virtual ZUP::Result SetTooltip(const zkocore::UTF16Char* inText) = 0;
    virtual const zkocore::UTF16Char* GetTooltip() const = 0;

protected:
    ~VNTWindow() = default;
};

} // namespace VNT

/// Makes a window over a new, empty, hidden sub-view. The view joins no parent: inParent is not used.
VNT_EXPORT ZUP::Result VNTCreateWindow(VNT::VNTWindow** outWindow, zkoui::ui::UI_SubView* inParent, std::int32_t inID);

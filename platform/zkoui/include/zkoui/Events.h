#pragma once

#include <zkoui/Types.h>

class QKeyEvent;
class QSinglePointEvent;

namespace zkoui::ui {

enum ModifierKeys : std::uint32_t {
    kModifier_None = 0,
    kModifier_Shift = 0x01,
    kModifier_Control = 0x04,
    kModifier_Alt = 0x10,
};

enum MouseAction : int {
    kMouse_Enter = 0,
    kMouse_Press = 1,
    kMouse_Release = 2,
    kMouse_Move = 3, ///< with or without a button held
    kMouse_Wheel = 4,
    kMouse_Leave = 5,
};

enum MouseButton : int { kButton_None = 0, kButton_Primary = 1, kButton_Secondary = 2, kButton_Middle = 3 };

struct MouseEvent {
    MouseAction action = kMouse_Move;
    MouseButton button = kButton_None; ///< the one pressed or released
    PointF position;                   ///< in the coordinates of the node whose hook receives the event
    std::uint32_t modifiers = kModifier_None;
    int clickCount = 1; ///< 2 for the second press of a double click
    int wheelDelta = 0; ///< whole notches, positive away from the user; 0 until a fine-grained wheel has made one
    QSinglePointEvent* platformEvent = nullptr;

    bool IsAction(int inAction) const { return action == inAction; }
    bool IsButton(int inButton) const { return button == inButton; }
    bool IsPrimaryPress() const { return action == kMouse_Press && button == kButton_Primary; }
    PointF GetPosition() const { return position; }
};

using KeyCode = std::uint32_t;

enum : KeyCode {
    kKey_Other = 0,
    kKey_Space = 1,
    kKey_Enter = 2,
    kKey_Escape = 3,
    kKey_Tab = 4,
    kKey_Backspace = 5,
    kKey_Delete = 6,
    kKey_F2 = 8,
    kKey_Home = 36,
    kKey_End = 37,
    kKey_PageUp = 38,
    kKey_PageDown = 39,
    kKey_Left = 42,
    kKey_Right = 43,
    kKey_Up = 44,
    kKey_Down = 45,
};

inline constexpr KeyCode kCharacterKeyFlag = 0x80000000;

/// The code of a key that types a character; letters are upper case.
constexpr KeyCode CharacterKey(char16_t inCharacter)
{
    return kCharacterKeyFlag | inCharacter;
}

enum KeyEventType : int { kKeyEvent_Down = 1, kKeyEvent_Up = 2 };

struct KeyboardEvent {
    KeyEventType type = kKeyEvent_Down;
    KeyCode key = kKey_Other;
    /// Shift is left out when it only serves to reach a sign, such as "^".
    std::uint32_t modifiers = kModifier_None;
    QKeyEvent* platformEvent = nullptr;
    bool isRepeat = false; ///< the key is being held down

    /// The key went down, or repeats, with exactly these modifiers.
    bool IsKeyDown(KeyCode inKey, std::uint32_t inModifiers = kModifier_None) const
    {
        return type == kKeyEvent_Down && key == inKey && modifiers == inModifiers;
    }
};

/// The first message number that is free for a window's own use.
inline constexpr std::uint32_t kOSMessage_User = 0x400;

/// A message posted to a window.
struct OSEvent {
    std::uint32_t message = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

} // namespace zkoui::ui

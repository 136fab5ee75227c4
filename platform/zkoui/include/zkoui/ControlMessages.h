#pragma once

#include <zkoui/Drawing.h>

namespace zkoui::controls {

class UI_Control;

/// The steps of a change that the user makes. After kChange_Cancel the control has its earlier value again.
enum ChangeKind : int { kChange_Begin = 0, kChange_Continue = 1, kChange_Finish = 2, kChange_Cancel = 3 };

enum ControlState : std::uint32_t {
    kState_On = 0x01,
    kState_Pressed = 0x02,
    kState_Disabled = 0x04,
    kState_Hover = 0x08,
    kState_Focused = 0x10, ///< only when the focus came by keyboard, and so should be shown
};

/// The user changed a control's value or clicked it.
class UI_ControlChangedMessage {
public:
    explicit UI_ControlChangedMessage(UI_Control* inSource) : mSource(inSource) {}
    virtual ~UI_ControlChangedMessage() = default;

    UI_Control* GetSource() const { return mSource; }

private:
    UI_Control* mSource;
};

/// What every button sends to NotifyWhenChanged; reach it with ui::CheckedCast.
class UI_ButtonChangedMessage : public UI_ControlChangedMessage {
public:
    UI_ButtonChangedMessage(UI_Control* inSource, std::uint32_t inModKeys)
        : UI_ControlChangedMessage(inSource), mModKeys(inModKeys)
    {
    }

    /// The ui::ModifierKeys held at the click.
    std::uint32_t GetModKeys() const { return mModKeys; }

private:
    std::uint32_t mModKeys;
};

class UI_InteractiveControlChangedMessage : public UI_ControlChangedMessage {
public:
    UI_InteractiveControlChangedMessage(UI_Control* inSource, ChangeKind inKind)
        : UI_ControlChangedMessage(inSource), mKind(inKind)
    {
    }

    ChangeKind GetChangeMessage() const { return mKind; }

private:
    ChangeKind mKind;
};

/// Asks for the picture of a control that is about to be drawn.
class UI_PictureSupplyMessage {
public:
    UI_PictureSupplyMessage(UI_Control* inSource, std::uint32_t inState) : mSource(inSource), mState(inState) {}

    UI_Control* GetSource() const { return mSource; }
    /// ControlState flags.
    std::uint32_t GetStateFlags() const { return mState; }

    void SetImage(const drawing::ImageP& inImage) { mImage = inImage; }
    const drawing::ImageP& GetImage() const { return mImage; }

private:
    UI_Control* mSource;
    std::uint32_t mState;
    drawing::ImageP mImage;
};

} // namespace zkoui::controls

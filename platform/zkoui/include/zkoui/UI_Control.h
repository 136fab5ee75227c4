#pragma once

#include <zkoui/ControlMessages.h>
#include <zkoui/Theme.h>
#include <zkoui/UI_SubView.h>

namespace zkoui::controls {

/// A view with a value. Only the user's changes are reported, never what a setter does. Subscriptions last as long as
/// the control, so a handler must not hold a reference to the control or one of its containers.
class UI_Control : public ui::UI_SubView {
public:
    using ChangeHandler = std::function<void(const UI_ControlChangedMessage&)>;
    using InteractiveChangeHandler = std::function<void(const UI_InteractiveControlChangedMessage&)>;

    /// Once for each change that was made final, after the interactive messages.
    void NotifyWhenChanged(ChangeHandler inHandler);
    /// For each step: begin, any number of continues, then finish or cancel. A click is a begin and a finish.
    void NotifyWhenChangedInteractively(InteractiveChangeHandler inHandler);

    /// ui::kUIFontSize at first.
    void SetFontSize(float inSize);
    void SetFontStyleName(const UTF16String& inStyle);
    drawing::FontP GetFont() const;

    /// ControlState flags.
    virtual std::uint32_t GetControlState() const;

    void BeginInteractiveChange();
    /// Begins the change when none is under way.
    void ContinueInteractiveChange();
    void FinishInteractiveChange();
    void CancelInteractiveChange();
    bool IsChangingInteractively() const { return mChanging; }
    /// Ends a change that the user made final: the base sends the value-changed message.
    virtual void FinishedUserChange();
    void SendValueChangedMessage();

protected:
    UI_Control() = default;
    explicit UI_Control(PeerFactory inMakePeer) : UI_SubView(inMakePeer) {}

    void SendChangedMessage(const UI_ControlChangedMessage& inMessage);
    /// Reports a change that is made in one step, as by a click or a key.
    void ReportCompleteChange();
    bool HasInteractiveHandlers() const { return !mInteractiveHandlers.empty(); }

private:
    void SendInteractiveMessage(ChangeKind inKind);
    void ApplyFont();

    std::vector<ChangeHandler> mChangeHandlers;
    std::vector<InteractiveChangeHandler> mInteractiveHandlers;
    UTF16String mFontStyle;
    float mFontSize = ui::kUIFontSize;
    bool mChanging = false;
};

} // namespace zkoui::controls

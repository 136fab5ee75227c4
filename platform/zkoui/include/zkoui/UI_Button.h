#pragma once

#include <zkoui/UI_Control.h>

class QAbstractButton;

namespace zkoui::controls {

/// What is clicked, or pressed with Space. A spring-loaded button comes up again; any other flips its value before it
/// reports the click. NotifyWhenChanged delivers a UI_ButtonChangedMessage.
class UI_Button : public UI_Control {
public:
    void SetText(const UTF16String& inText);
    const UTF16String& GetText() const { return mText; }
    void SetValue(bool inOn);
    bool GetValue() const;
    void SetSpringLoaded(bool inSpringLoaded);

    /// Acts as a click of the user's does, unless the button is disabled.
    void Click();

    std::uint32_t GetControlState() const override;
    void FinishedUserChange() override;
    bool UI_DoKeyboardEvent(ui::UI_Node* inTarget, const ui::KeyboardEvent& inEvent) override;
    bool UI_InvalidateOnMouseOverChange() const override { return true; }
    UTF16String UI_GetDisplayText() const override { return mText; }

protected:
    /// A push button.
    UI_Button();
    explicit UI_Button(PeerFactory inMakePeer);

    QAbstractButton& GetButton() const;
    UTF16String GetDefaultAccessibleName() const override;
    /// Called after a click has flipped the value, before anything is reported.
    virtual void Clicked();

private:
    UTF16String mText;
};

} // namespace zkoui::controls

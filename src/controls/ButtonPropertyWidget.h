#pragma once

#include "PropertyWidget.h"

#include <zkoui/DrawContext.h>

#include <algorithm>

namespace VNT {

/// Base of the command-button and path kinds: a row, and a push button as wide as its caption needs.
template <class Interface>
class ButtonPropertyWidget : public PropertyWidget<Interface> {
public:
    Result SetState(StateFlags inState) final
    {
        mButton->SetState(inState & (kStateVisible | kStateDisabled));
        return PropertyWidget<Interface>::SetState(inState);
    }

    Result SetButtonText(const zkocore::UTF16Char* inText) final { return mButton->SetText(inText); }
    const zkocore::UTF16Char* GetButtonText() const final { return mButton->GetText(); }

protected:
    using PropertyWidget<Interface>::PropertyWidget;

    /// To be called after the row's control is created, so that the Tab key reaches the button last. A click
    /// arrives in OnWindowChanged.
    void AddButton(const WidgetSetup& inSetup)
    {
        mButton = AddWindow(CreateButtonWindow, inSetup);
        mButton->SetClickCallback(this->ForwardChangeEvent, this->Self());
        mButton->SetCallback(this->ForwardHoverEvent, this->Self());
    }

    float GetButtonWidth() const
    {
        constexpr float kMinWidth = 70.0f;
        const zkoui::ui::UI_Node& node = *mButton->GetNode();
        const zkoui::drawing::DrawContext context(node.UI_GetDrawSupplier());
        return std::max(kMinWidth, node.UI_GetRecommendedSize(context).x + 1.0f);
    }

    IVUnknownRef<VNTButtonWindow> mButton;
};

} // namespace VNT

/*
 * Shows a description with a push button below it at the right, and runs a command callback when
 * the button is clicked. GetFixedHeight estimates the room for the wrapped description plus the
 * button; Layout then cuts the button from the bottom and leaves the rest to the description's
 * row. The click calls the callback directly and sends no change notification from here.
 */
#include "ButtonPropertyWidget.h"
#include "PixelSnapping.h"

namespace VNT {
namespace {

class IVNTCmdButtonPropertyWidgetImpl final : public ButtonPropertyWidget<IVNTCmdButtonPropertyWidget> {
public:
    // The description window is made in the initialiser list, ahead of AddButton, which keeps the
    // button last in the Tab order.
    explicit IVNTCmdButtonPropertyWidgetImpl(const WidgetSetup& inSetup)
        : ButtonPropertyWidget(inSetup), mDescription(AddWindow(CreateStaticTextWindow, inSetup))
    {
        mRect = *inSetup.rect;
        mDescription->SetMultiline(true);
        AddButton(inSetup);
        AddRow(*mDescription, inSetup).SetShowLabel(false);
    }

    Result SetDescription(const zkocore::UTF16Char* inText) override { return mDescription->SetText(inText); }
    const zkocore::UTF16Char* GetDescription() const override { return mDescription->GetText(); }

    // Answers the callback it replaces, so a caller can put it back later. The old user data is
    // not answered and must be remembered by whoever set it.
    CommandCallback SetCommandCallback(CommandCallback inCallback, UserData inUserData) override
    {
        const CommandCallback previous = GetCommandCallback();
        mCommand = inCallback;
        mCommandUserData = inUserData;
        return previous;
    }

    CommandCallback GetCommandCallback() const { return mCommand; }

private:
    static constexpr float kButtonHeight = 22.0f;
    static constexpr float kDefaultTextHeight = 51.0f;
    static constexpr float kTextMargin = 5.0f;

    float GetFixedHeight(float inWidth) const override
    {
        // Also keeps the division below from a zero width; the answer is then 51 + 22 = 73.
        if (inWidth <= 0.0f)
            return kDefaultTextHeight + kButtonHeight;
        // One line to spare, for what breaking at word boundaries wastes.
        const float lines = std::ceil(mDescription->GetPreferredWidth() / inWidth) + 1.0f;
        // The preferred height counts as that of one line. A text 500 wide and 14 high in a width
        // of 200 gives ceil(2.5) + 1 = 4 lines, so 56 + 5 + 22 = 83.
        return mDescription->GetPreferredHeight() * lines + kTextMargin + kButtonHeight;
    }

    Result Layout(const WidgetRect& inRect) override
    {
        const float width = VNTUI::RoundToNearest(GetButtonWidth());
        // Refuses before anything is moved, so a rectangle that is too small leaves the old layout
        // in place.
        if (width > inRect.Width() || inRect.Height() < kButtonHeight)
            return kErrNotFound;
        // In a rectangle of 300 by 83 at the origin, a button 100 wide takes 200 to 300 across and
        // 61 to 83 down, and the row gets the upper 61.
        const WidgetRect button{inRect.right - width, inRect.bottom - kButtonHeight, inRect.right, inRect.bottom};
        mButton->SetRect(&button);
        return mRow->Layout({inRect.left, inRect.top, inRect.right, button.top});
    }

    // The sender is not looked at, since the button is the only window this class connects to the
    // change event.
    void OnWindowChanged(VNTWindow&) override
    {
        if (mCommand != nullptr)
            mCommand(this, mCommandUserData);
    }

    const IVUnknownRef<VNTStaticTextWindow> mDescription;
    CommandCallback mCommand = nullptr;
    UserData mCommandUserData = 0;
};

} // namespace
} // namespace VNT

ZUP::Result CreateCmdButtonPropertyWidget(VNT::IVNTCmdButtonPropertyWidget** outWidget, zkoui::ui::UI_SubView* inParent,
                                          VNT::WidgetRect* ioRect, std::int32_t inID, bool inFixedHeight,
                                          const zkocore::UTF16Char* inTooltip,
                                          VNT::IVNTPropertyWidgetNotification* inNotification, VNT::UserData inUserData)
{
    // The label is empty because the row does not show one.
    return VNT::CreatePropertyWidget<VNT::IVNTCmdButtonPropertyWidgetImpl>(
        outWidget, {inParent, ioRect, inID, inFixedHeight, u"", inTooltip, inNotification, inUserData});
}

/*
 * Shows a yes-or-no property as a single check box that carries the label itself. The check box
 * holds both value and text, so the getters and setters pass straight through to it and the widget
 * keeps no copy. A click goes through ForwardChangeEvent to the base class.
 */
#include "PropertyWidget.h"

namespace VNT {
namespace {

class IVNTBoolPropertyWidgetImpl final : public PropertyWidget<IVNTBoolPropertyWidget> {
public:
    // The check box is made in the initialiser list, after the base that AddWindow belongs to and
    // before AddRow needs it. The row's own label is switched off, as the text would otherwise
    // appear twice.
    explicit IVNTBoolPropertyWidgetImpl(const WidgetSetup& inSetup)
        : PropertyWidget(inSetup), mCheckBox(AddWindow(CreateCheckBoxWindow, inSetup))
    {
        mCheckBox->SetChangeCallback(ForwardChangeEvent, Self());
        mCheckBox->SetText(inSetup.label);
        mCheckBox->SetTooltip(inSetup.label);
        AddRow(*mCheckBox, inSetup).SetShowLabel(false);
    }

    Result QueryInterface(const ZUP::Guid& inInterfaceID, void** outInterface) override
    {
        // Only kErrNotSupported is replaced, by 1; success and other errors pass unchanged.
        // Callers of this widget therefore can't test for kErrNotSupported.
        const Result result = PropertyWidget::QueryInterface(inInterfaceID, outInterface);
        return result == kErrNotSupported ? kRefused : result;
    }

    // Zero, because the row shows no label and so needs no room for one.
    float GetLabelPreferredWidth() const override { return 0.0f; }
    Result SetValue(bool inValue) override { return mCheckBox->SetValue(inValue); }
    bool GetValue() const override { return mCheckBox->GetValue(); }
    Result SetText(const zkocore::UTF16Char* inText) override { return mCheckBox->SetText(inText); }
    const zkocore::UTF16Char* GetText() const override { return mCheckBox->GetText(); }

private:
    static constexpr float kHeight = 17.0f;
    static constexpr Result kRefused = 1;

    // The text is not wrapped to the width here, so the height is the same for any width.
    float GetFixedHeight(float) const override { return kHeight; }

    const IVUnknownRef<VNTCheckBoxWindow> mCheckBox;
};

} // namespace
} // namespace VNT

ZUP::Result CreateBoolPropertyWidget(VNT::IVNTBoolPropertyWidget** outWidget, zkoui::ui::UI_SubView* inParent,
                                     VNT::WidgetRect* ioRect, std::int32_t inID, bool inFixedHeight,
                                     const zkocore::UTF16Char* inLabel, const zkocore::UTF16Char* inTooltip,
                                     VNT::IVNTPropertyWidgetNotification* inNotification, VNT::UserData inUserData)
{
    return VNT::CreatePropertyWidget<VNT::IVNTBoolPropertyWidgetImpl>(
        outWidget, {inParent, ioRect, inID, inFixedHeight, inLabel, inTooltip, inNotification, inUserData});
}

#include "PropertyWidget.h"

namespace VNT {
namespace {

class IVNTStringPropertyWidgetImpl final : public PropertyWidget<IVNTStringPropertyWidget> {
public:
    IVNTStringPropertyWidgetImpl(const WidgetSetup& inSetup, bool inPassword, bool inMultiline)
        : PropertyWidget(inSetup), mEdit(AddWindow(CreateEditWindow, inSetup, inMultiline))
    {
        mEdit->SetPasswordMode(inPassword);
        mEdit->SetChangeCallback(ForwardChangeEvent, Self());
        AddRow(*mEdit, inSetup);
    }

    Result SetValue(const zkocore::UTF16Char* inValue) override { return mEdit->SetText(inValue); }
    const zkocore::UTF16Char* GetValue() const override { return mEdit->GetText(); }
    bool IsMultiline() const override { return mEdit->IsMultiline(); }
    bool IsPassword() const override { return mEdit->IsPasswordMode(); }

private:
    static constexpr float kHeight = 20.0f;
    static constexpr float kMultilineHeight = 60.0f;

    float GetFixedHeight(float) const override { return IsMultiline() ? kMultilineHeight : kHeight; }

    const IVUnknownRef<VNTEditWindow> mEdit;
};

} // namespace
} // namespace VNT

ZUP::Result CreateStringPropertyWidget(VNT::IVNTStringPropertyWidget** outWidget, zkoui::ui::UI_SubView* inParent,
                                       VNT::WidgetRect* ioRect, std::int32_t inID, bool inFixedHeight,
                                       const zkocore::UTF16Char* inLabel, const zkocore::UTF16Char* inTooltip,
                                       VNT::IVNTPropertyWidgetNotification* inNotification, VNT::UserData inUserData,
                                       bool inPassword, bool inMultiline)
{
    return VNT::CreatePropertyWidget<VNT::IVNTStringPropertyWidgetImpl>(
        outWidget, {inParent, ioRect, inID, inFixedHeight, inLabel, inTooltip, inNotification, inUserData}, inPassword,
        inMultiline);
}

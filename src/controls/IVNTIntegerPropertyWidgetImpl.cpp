#include "NumberPropertyWidget.h"

namespace VNT {
namespace {

class IVNTIntegerPropertyWidgetImpl final : public NumberPropertyWidget<IVNTIntegerPropertyWidget, std::int32_t> {
public:
    IVNTIntegerPropertyWidgetImpl(const WidgetSetup& inSetup, bool inWithSlider)
        : NumberPropertyWidget(inSetup, inWithSlider)
    {
        mField->SetDecimalPlaces(0);
    }

    float GetControlRight() const override { return mRow->GetControlRight(); }

private:
    static constexpr float kHeight = 17.0f;

    float GetFixedHeight(float) const override { return kHeight; }
};

} // namespace
} // namespace VNT

ZUP::Result CreateIntegerPropertyWidget(VNT::IVNTIntegerPropertyWidget** outWidget, zkoui::ui::UI_SubView* inParent,
                                        VNT::WidgetRect* ioRect, std::int32_t inID, bool inFixedHeight,
                                        bool inWithSlider, const zkocore::UTF16Char* inLabel,
                                        const zkocore::UTF16Char* inTooltip,
                                        VNT::IVNTPropertyWidgetNotification* inNotification, VNT::UserData inUserData)
{
    return VNT::CreatePropertyWidget<VNT::IVNTIntegerPropertyWidgetImpl>(
        outWidget, {inParent, ioRect, inID, inFixedHeight, inLabel, inTooltip, inNotification, inUserData},
        inWithSlider);
}

#include "NumberPropertyWidget.h"

namespace VNT {
namespace {

class IVNTFloatingPropertyWidgetImpl final : public NumberPropertyWidget<IVNTFloatingPropertyWidget, double> {
public:
    IVNTFloatingPropertyWidgetImpl(const WidgetSetup& inSetup, bool inWithSlider)
        : NumberPropertyWidget(inSetup, inWithSlider)
    {
        mField->SetCallback(ForwardHoverEvent, Self());
    }

    Result SetDecimalPlaces(std::int32_t inPlaces) override { return mField->SetDecimalPlaces(inPlaces); }
    std::int32_t GetDecimalPlaces() const override { return mField->GetDecimalPlaces(); }
    Result SetIncrement(double inIncrement) override { return mField->SetIncrement(inIncrement); }
    double GetIncrement() const override { return mField->GetIncrement(); }

private:
    static constexpr float kHeight = 20.0f;

    float GetFixedHeight(float) const override { return kHeight; }
};

} // namespace
} // namespace VNT

ZUP::Result CreateFloatingPropertyWidget(VNT::IVNTFloatingPropertyWidget** outWidget, zkoui::ui::UI_SubView* inParent,
                                         VNT::WidgetRect* ioRect, std::int32_t inID, bool inFixedHeight,
                                         bool inWithSlider, const zkocore::UTF16Char* inLabel,
                                         const zkocore::UTF16Char* inTooltip,
                                         VNT::IVNTPropertyWidgetNotification* inNotification, VNT::UserData inUserData)
{
    return VNT::CreatePropertyWidget<VNT::IVNTFloatingPropertyWidgetImpl>(
        outWidget, {inParent, ioRect, inID, inFixedHeight, inLabel, inTooltip, inNotification, inUserData},
        inWithSlider);
}

#pragma once

#include "CustomItemPropertyWidget.h"

namespace VNT {

/// A pop-up of ratios, with a numerator and a denominator field for its custom item.
class IVNTRatioPropertyWidgetImpl final : public CustomItemPropertyWidget<IVNTRatioPropertyWidget, RatioItem> {
public:
    explicit IVNTRatioPropertyWidgetImpl(const WidgetSetup& inSetup);

    Result SetRatio(std::int32_t inNumerator, std::int32_t inDenominator) override;

    /// Without a custom item these answer kErrNotAvailable and kErrNotFound. The setter leaves the fields alone.
    Result GetCustomRatio(std::int32_t* outNumerator, std::int32_t* outDenominator) const;
    Result SetCustomRatio(std::int32_t inNumerator, std::int32_t inDenominator);

private:
    IVUnknownRef<VNTFloatEditWindow> AddTermField(WidgetSetup inSetup, std::int32_t inID);

    float GetFixedHeight(float inWidth) const override;
    void LayoutFields(const WidgetRect& inRect) override;
    void ShowInFields(const RatioItem& inItem) override;
    void StoreField(VNTWindow& inField) override;

    const IVUnknownRef<VNTFloatEditWindow> mNumerator;
    const IVUnknownRef<VNTFloatEditWindow> mDenominator;
    const IVUnknownRef<VNTStaticTextWindow> mSeparator;
};

} // namespace VNT

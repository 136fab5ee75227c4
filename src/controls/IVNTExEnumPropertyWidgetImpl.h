#pragma once

#include "CustomItemPropertyWidget.h"

namespace VNT {

/// A pop-up with a number field for its custom item.
class IVNTExEnumPropertyWidgetImpl final : public CustomItemPropertyWidget<IVNTExEnumPropertyWidget, ExEnumItem> {
public:
    /// How the numbers of one value kind are shown and stored.
    struct ValueKind;

    IVNTExEnumPropertyWidgetImpl(const WidgetSetup& inSetup, const ValueKind* inKind);

    Result SetCustomItemValue(std::int32_t inValue) override;
    Result SetCustomValue(const void* inBytes, std::int32_t inCount) override;

    /// outBytes may be null, to learn the count first. Without a custom item nothing is written.
    Result GetCustomValue(void* outBytes, std::int32_t* outCount) const;
    /// As SetCustomValue, but it leaves the field alone and answers kErrNotFound without a custom item.
    Result StoreCustomValue(const void* inBytes, std::int32_t inCount);

private:
    float GetFixedHeight(float inWidth) const override;
    void LayoutFields(const WidgetRect& inRect) override;
    void ShowInFields(const ExEnumItem& inItem) override;
    void StoreField(VNTWindow& inField) override;

    const ValueKind& mKind;
    const IVUnknownRef<VNTFloatEditWindow> mField;
};

} // namespace VNT

/*
 * Holds the settings of a number field in one struct next to the toolkit control. The setters
 * write the struct before they turn to the control, and the getters read only the struct. A change
 * made by the user enters it through OnChanged.
 */
#pragma once

#include "ControlWindow.h"

#include <zkoui/UI_HotTextNumber.h>

namespace VNT {

/// The number field. Its getters answer what was set, even where the control has clamped or rounded that.
class VNTFloatEditWindowImpl final : public ControlWindow<VNTFloatEditWindow, zkoui::controls::UI_HotTextNumber> {
public:
    explicit VNTFloatEditWindowImpl(std::int32_t inID);

    Result SetMin(double inMin) override;
    double GetMin() const override { return mStored.min; }
    Result SetMax(double inMax) override;
    double GetMax() const override { return mStored.max; }
    Result SetValue(double inValue) override;
    // Already the new value inside either callback, as OnChanged stores it before the call.
    double GetValue() const override { return mStored.value; }
    Result SetDecimalPlaces(std::int32_t inPlaces) override;
    std::int32_t GetDecimalPlaces() const override { return mStored.decimalPlaces; }
    Result SetIncrement(double inIncrement) override;
    double GetIncrement() const override { return mStored.increment; }
    Result SetChangedCallback(WindowChangeCallback inCallback, UserData inUserData) override;
    Result SetChangingCallback(WindowChangeCallback inCallback, UserData inUserData) override;
    Result SetAlignment(std::int32_t inAlignment) override;
    std::int32_t GetAlignment() const override { return mStored.alignment; }

    /// The counterpart of VNTEditWindow::GetKind.
    std::int32_t GetKind() const { return kEditKindNumber; }

private:
    // A new window answers these until a setter or the user changes them. The constructor hands
    // both limits, the value and the decimal places to the control, so editing one of those
    // defaults changes the control as well.
    struct StoredValues {
        double min = 0.0;
        double max = 100.0;
        double value = 50.0;
        double increment = 1.0;
        std::int32_t decimalPlaces = 2;
        std::int32_t alignment = kAlignLeft;
    };

    void Place(const WidgetRect& inRect) override;
    void OnChanged(zkoui::controls::ChangeKind inKind);

    StoredValues mStored;
    ChangeCallback mChangedCallback;
    // Called for the steps of a drag, while mChangedCallback gets its end.
    ChangeCallback mChangingCallback;
};

} // namespace VNT

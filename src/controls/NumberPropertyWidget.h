#pragma once

#include "PropertyWidget.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace VNT {

/// Base of the integer and floating-point kinds: a number field and, if wanted, a slider, each following the other.
template <class Interface, class Number>
class NumberPropertyWidget : public PropertyWidget<Interface> {
    using Base = PropertyWidget<Interface>;

public:
    Result SetState(StateFlags inState) final
    {
        mField->SetState(inState & (kStateVisible | kStateDisabled));
        return Base::SetState(inState);
    }

    WidgetRect* GetRect(WidgetRect* outRect) const final { return this->mRow->GetRect(outRect); }

    Result SetMin(Number inMin) final
    {
        if (mSlider)
            mSlider->SetMin(inMin);
        return mField->SetMin(inMin);
    }

    Result SetMax(Number inMax) final
    {
        if (mSlider)
            mSlider->SetMax(inMax);
        return mField->SetMax(inMax);
    }

    Result SetValue(Number inValue) final
    {
        if (mSlider)
            mSlider->SetValue(inValue);
        return mField->SetValue(inValue);
    }

    Number GetMin() const final { return static_cast<Number>(mField->GetMin()); }
    Number GetMax() const final { return static_cast<Number>(mField->GetMax()); }
    Number GetValue() const final { return static_cast<Number>(mField->GetValue()); }

protected:
    // The slider is created first so that the Tab key goes from left to right.
    NumberPropertyWidget(const WidgetSetup& inSetup, bool inWithSlider)
        : Base(inSetup), mSlider(inWithSlider ? AddWindow(CreateSliderWindow, inSetup) : nullptr),
          mField(AddWindow(CreateFloatEditWindow, inSetup))
    {
        mField->SetChangedCallback(this->ForwardChangeEvent, this->Self());
        mField->SetChangingCallback(OnWindowChanging, this->Self());
        if (mSlider) {
            mSlider->SetChangedCallback(this->ForwardChangeEvent, this->Self());
            mSlider->SetChangingCallback(OnWindowChanging, this->Self());
            this->AddRow(*mSlider, inSetup);
            this->NameAfterLabel(*mField);
        } else {
            this->AddRow(*mField, inSetup);
        }

        // For double, min() is the smallest positive number.
        SetMin(std::numeric_limits<Number>::min());
        SetMax(std::numeric_limits<Number>::max());
    }

    const IVUnknownRef<VNTSliderWindow> mSlider; ///< may be empty
    const IVUnknownRef<VNTFloatEditWindow> mField;

private:
    static constexpr float kMinWidth = 60.0f;
    static constexpr float kFieldWidth = 50.0f;
    static constexpr float kFieldGap = 1.0f;

    /// Without a slider the field is the row's control, and the row moves it next to the label.
    Result Layout(const WidgetRect& inRect) final
    {
        if (inRect.Width() < kMinWidth)
            return kErrNotFound;
        const WidgetRect field{inRect.right - kFieldWidth, inRect.top, inRect.right, inRect.bottom};
        if (mSlider)
            mField->SetRect(&field);
        return Base::Layout({inRect.left, inRect.top, field.left - kFieldGap, inRect.bottom});
    }

    void Follow(const VNTWindow& inLeader)
    {
        if (&inLeader == mSlider.Get()) {
            // Unrounded, 7.9 would show as 8 and read as 7.
            mField->SetValue(std::is_integral_v<Number> ? std::round(mSlider->GetValue()) : mSlider->GetValue());
        } else if (mSlider) {
            mSlider->SetValue(mField->GetValue());
        }
    }

    static Result OnWindowChanging(VNTWindow* inWindow, UserData inSelf)
    {
        if (const auto self = Base::Hold(inSelf))
            static_cast<NumberPropertyWidget&>(*self).Follow(*inWindow);
        return kSuccess;
    }

    void OnWindowChanged(VNTWindow& inWindow) final
    {
        Follow(inWindow);
        this->NotifyChanged();
    }
};

} // namespace VNT

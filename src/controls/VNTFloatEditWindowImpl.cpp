#include "ControlWindow.h"
#include "WindowFactories.h"

#include <zkoui/UI_HotTextNumber.h>

namespace VNT {
namespace {

using namespace zkoui::controls;

class VNTFloatEditWindowImpl final : public ControlWindow<VNTFloatEditWindow, UI_HotTextNumber> {
public:
    explicit VNTFloatEditWindowImpl(std::int32_t inID) : ControlWindow(inID)
    {
        SetMinValue(mStored.min);
        SetMaxValue(mStored.max);
        UI_HotTextNumber::SetValue(mStored.value);
        UI_HotTextNumber::SetDecimalPlaces(mStored.decimalPlaces);
        SetFormatFlags(GetFormatFlags() | kFormat_FixedDecimals);
        FollowChanges(&VNTFloatEditWindowImpl::OnChanged);
    }

    Result SetMin(double inMin) override
    {
        mStored.min = inMin;
        SetMinValue(inMin);
        return kSuccess;
    }

    Result SetMax(double inMax) override
    {
        mStored.max = inMax;
        if (inMax != 0.0)
            SetMaxValue(inMax);
        return kSuccess;
    }

    Result SetValue(double inValue) override
    {
        mStored.value = inValue;
        UI_HotTextNumber::SetValue(inValue);
        return kSuccess;
    }

    Result SetDecimalPlaces(std::int32_t inPlaces) override
    {
        mStored.decimalPlaces = inPlaces;
        UI_HotTextNumber::SetDecimalPlaces(inPlaces);
        return kSuccess;
    }

    Result SetIncrement(double inIncrement) override
    {
        mStored.increment = inIncrement;
        UI_HotTextNumber::SetIncrement(inIncrement);
        return kSuccess;
    }

    Result SetAlignment(std::int32_t inAlignment) override
    {
        mStored.alignment = inAlignment;
        if (inAlignment >= kAlignLeft && inAlignment <= kAlignRight)
            UI_HotTextNumber::SetAlignment(inAlignment);
        return kSuccess;
    }

    double GetMin() const override { return mStored.min; }
    double GetMax() const override { return mStored.max; }
    double GetValue() const override { return mStored.value; }
    std::int32_t GetDecimalPlaces() const override { return mStored.decimalPlaces; }
    double GetIncrement() const override { return mStored.increment; }
    std::int32_t GetAlignment() const override { return mStored.alignment; }

    Result SetChangedCallback(WindowChangeCallback inCallback, UserData inUserData) override
    {
        return mChangedCallback.Set(inCallback, inUserData);
    }

    Result SetChangingCallback(WindowChangeCallback inCallback, UserData inUserData) override
    {
        return mChangingCallback.Set(inCallback, inUserData);
    }

private:
    static constexpr float kMaxWidth = 60.0f;

    struct StoredValues {
        double min = 0.0;
        double max = 100.0;
        double value = 50.0;
        double increment = 1.0;
        std::int32_t decimalPlaces = 2;
        std::int32_t alignment = kAlignLeft;
    };

    void Place(const WidgetRect& inRect) override
    {
        ControlWindow::Place({inRect.left, inRect.top, std::min(inRect.right, inRect.left + kMaxWidth), inRect.bottom});
    }

    void OnChanged(ChangeKind inKind)
    {
        const double value = UI_HotTextNumber::GetValue();
        const bool differs = value != mStored.value;
        const bool ended = inKind == kChange_Finish || inKind == kChange_Cancel;

        // The end of a drag counts even without a difference: its steps have already been stored.
        if (ended && (differs || !IsEditingInPlace())) {
            mStored.value = value;
            mChangedCallback(this);
        } else if (inKind == kChange_Continue && differs && !IsEditingInPlace()) {
            mStored.value = value;
            mChangingCallback(this);
        }
    }

    StoredValues mStored;
    ChangeCallback mChangedCallback;
    ChangeCallback mChangingCallback;
};

} // namespace

Result CreateFloatEditWindow(VNTFloatEditWindow** outWindow, std::int32_t inID, zkoui::ui::UI_SubView* inParent)
{
    return CreateControlWindow<VNTFloatEditWindowImpl>(outWindow, inID, inParent);
}

} // namespace VNT

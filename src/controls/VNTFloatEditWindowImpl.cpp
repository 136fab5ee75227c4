/*
 * Couples a number control with mStored, which holds the values that the getters answer. The
 * setters write mStored first and then turn to the control. Changes by the user come the other way
 * through OnChanged, which stores the control's value and calls one callback for the steps of a
 * drag and another for the end of a change.
 */
#include "VNTFloatEditWindowImpl.h"

#include "WindowFactories.h"

namespace VNT {

using namespace zkoui::controls;

VNTFloatEditWindowImpl::VNTFloatEditWindowImpl(std::int32_t inID) : ControlWindow(inID)
{
    // The control starts from the defaults in mStored. The limits go in before the value, so that
    // 50 is held against 0 to 100 and not against the control's own range.
    SetMinValue(mStored.min);
    SetMaxValue(mStored.max);
    UI_HotTextNumber::SetValue(mStored.value);
    UI_HotTextNumber::SetDecimalPlaces(mStored.decimalPlaces);
    SetFormatFlags(GetFormatFlags() | kFormat_FixedDecimals);
    FollowChanges(&VNTFloatEditWindowImpl::OnChanged);
}

Result VNTFloatEditWindowImpl::SetMin(double inMin)
{
    mStored.min = inMin;
    SetMinValue(inMin);
    return kSuccess;
}

Result VNTFloatEditWindowImpl::SetMax(double inMax)
{
    mStored.max = inMax;
    // A maximum of zero is stored and answered by GetMax, but the control keeps the limit it had.
    if (inMax != 0.0)
        SetMaxValue(inMax);
    return kSuccess;
}

Result VNTFloatEditWindowImpl::SetValue(double inValue)
{
    mStored.value = inValue;
    UI_HotTextNumber::SetValue(inValue);
    return kSuccess;
}

Result VNTFloatEditWindowImpl::SetDecimalPlaces(std::int32_t inPlaces)
{
    mStored.decimalPlaces = inPlaces;
    UI_HotTextNumber::SetDecimalPlaces(inPlaces);
    return kSuccess;
}

Result VNTFloatEditWindowImpl::SetIncrement(double inIncrement)
{
    mStored.increment = inIncrement;
    UI_HotTextNumber::SetIncrement(inIncrement);
    return kSuccess;
}

Result VNTFloatEditWindowImpl::SetAlignment(std::int32_t inAlignment)
{
    mStored.alignment = inAlignment;
    // A number outside the range is stored and answered just the same; the control then keeps its
    // alignment.
    if (inAlignment >= kAlignLeft && inAlignment <= kAlignRight)
        UI_HotTextNumber::SetAlignment(inAlignment);
    return kSuccess;
}

Result VNTFloatEditWindowImpl::SetChangedCallback(WindowChangeCallback inCallback, UserData inUserData)
{
    return mChangedCallback.Set(inCallback, inUserData);
}

Result VNTFloatEditWindowImpl::SetChangingCallback(WindowChangeCallback inCallback, UserData inUserData)
{
    return mChangingCallback.Set(inCallback, inUserData);
}

void VNTFloatEditWindowImpl::Place(const WidgetRect& inRect)
{
    constexpr float kMaxWidth = 60.0f;
    // Narrows the field to 60 units from its left edge: 10 to 200 becomes 10 to 70, while 10 to 50
    // is kept.
    ControlWindow::Place({inRect.left, inRect.top, std::min(inRect.right, inRect.left + kMaxWidth), inRect.bottom});
}

void VNTFloatEditWindowImpl::OnChanged(ChangeKind inKind)
{
    // A drag from 50 to 52 stores each step and calls mChangingCallback; its finish then calls
    // mChangedCallback. Typing in place skips the steps and reports its end only if the value
    // differs. A cancel is handled like a finish, with the value that the control has by then.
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

Result CreateFloatEditWindow(VNTFloatEditWindow** outWindow, std::int32_t inID, zkoui::ui::UI_SubView* inParent)
{
    return CreateControlWindow<VNTFloatEditWindowImpl>(outWindow, inID, inParent);
}

} // namespace VNT

#include "ControlWindow.h"
#include "WindowFactories.h"

#include <zkoui/UI_Slider.h>

namespace VNT {
namespace {

using namespace zkoui;
using namespace zkoui::controls;

class VNTSliderWindowImpl final : public ControlWindow<VNTSliderWindow, UI_Slider> {
public:
    explicit VNTSliderWindowImpl(std::int32_t inID) : ControlWindow(inID)
    {
        UI_Slider::SetValue(mStoredValue);
        FollowChanges(&VNTSliderWindowImpl::OnChanged);
    }

    Result SetMin(double inMin) override { return SetRange(inMin, mStoredMax); }
    double GetMin() const override { return mStoredMin; }
    Result SetMax(double inMax) override { return SetRange(mStoredMin, inMax); }
    double GetMax() const override { return mStoredMax; }

    Result SetValue(double inValue) override
    {
        UI_Slider::SetValue(inValue);
        mStoredValue = UI_Slider::GetValue();
        return kSuccess;
    }

    double GetValue() const override { return mStoredValue; }

    Result SetChangedCallback(WindowChangeCallback inCallback, UserData inUserData) override
    {
        return mChangedCallback.Set(inCallback, inUserData);
    }

    Result SetChangingCallback(WindowChangeCallback inCallback, UserData inUserData) override
    {
        return mChangingCallback.Set(inCallback, inUserData);
    }

    bool UI_DoKeyboardEvent(UI_Node* inTarget, const ui::KeyboardEvent& inEvent) override
    {
        if (inEvent.type == ui::kKeyEvent_Down && (inEvent.key == ui::kKey_Up || inEvent.key == ui::kKey_Down))
            return true;
        return ControlWindow::UI_DoKeyboardEvent(inTarget, inEvent);
    }

    RectF GetSlideableRect() const override
    {
        RectF rect = UI_GetBoundsF();
        rect.width -= kRightMargin;
        return rect;
    }

private:
    /// Keeps track and thumb clear of the number that follows the slider.
    static constexpr float kRightMargin = 6.0f;

    Result SetRange(double inMin, double inMax)
    {
        mStoredMin = inMin;
        mStoredMax = inMax;
        SetExtent(inMin, inMax);
        return kSuccess;
    }

    void Place(const WidgetRect& inRect) override
    {
        const float top = inRect.top + (inRect.Height() - kControlHeight) / 2;
        ControlWindow::Place({inRect.left, top, inRect.right, top + kControlHeight});
    }

    /// A cancelled drag is one more step, back to the start, so that whatever followed the drag goes back too.
    void OnChanged(ChangeKind inKind)
    {
        if (inKind == kChange_Begin)
            return;
        mStoredValue = UI_Slider::GetValue();
        (inKind == kChange_Finish ? mChangedCallback : mChangingCallback)(this);
    }

    double mStoredMin = 0.0;
    double mStoredMax = 100.0;
    double mStoredValue = 50.0;
    ChangeCallback mChangedCallback;
    ChangeCallback mChangingCallback;
};

} // namespace

Result CreateSliderWindow(VNTSliderWindow** outWindow, std::int32_t inID, zkoui::ui::UI_SubView* inParent)
{
    return CreateControlWindow<VNTSliderWindowImpl, SliderException>(outWindow, inID, inParent);
}

} // namespace VNT

/*
 * Puts a toolkit check box behind the VNTCheckBoxWindow interface. Value and text live in the
 * control itself, so the getters read it back instead of a copy. A change passes from the control
 * through OnChanged to the callback given to SetChangeCallback.
 */
#include "ControlWindow.h"
#include "WindowFactories.h"

#include <zkoui/UI_Checkbox.h>

namespace VNT {
namespace {

using namespace zkoui::controls;

class VNTCheckBoxWindowImpl final : public ControlWindow<VNTCheckBoxWindow, UI_Checkbox> {
public:
    explicit VNTCheckBoxWindowImpl(std::int32_t inID) : ControlWindow(inID)
    {
        FollowChanges(&VNTCheckBoxWindowImpl::OnChanged);
    }

    Result SetValue(bool inValue) override
    {
        UI_Checkbox::SetValue(inValue);
        return kSuccess;
    }

    bool GetValue() const override { return UI_Checkbox::GetValue(); }
    Result SetText(const zkocore::UTF16Char* inText) override { return SetControlText(inText); }
    const zkocore::UTF16Char* GetText() const override { return UI_Checkbox::GetText().c_str(); }

    Result SetChangeCallback(WindowChangeCallback inCallback, UserData inUserData) override
    {
        return mChangeCallback.Set(inCallback, inUserData);
    }

private:
    void Place(const WidgetRect& inRect) override
    {
        // The full rectangle is kept, while the box gets at most kControlHeight of it, measured
        // from the top; a taller rectangle leaves the rest unused.
        mWindowRect = inRect;
        UI_SetLocalRectF({inRect.left, inRect.top, inRect.Width(), std::min(inRect.Height(), kControlHeight)});
    }

    void OnChanged(ChangeKind inKind)
    {
        // Other kinds of change are dropped, so the callback runs only for a completed one.
        if (inKind == kChange_Finish)
            mChangeCallback(this);
    }

    ChangeCallback mChangeCallback;
};

} // namespace

Result CreateCheckBoxWindow(VNTCheckBoxWindow** outWindow, std::int32_t inID, zkoui::ui::UI_SubView* inParent)
{
    return CreateControlWindow<VNTCheckBoxWindowImpl>(outWindow, inID, inParent);
}

} // namespace VNT

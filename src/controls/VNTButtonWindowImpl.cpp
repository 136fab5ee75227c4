#include "ControlWindow.h"
#include "ScopedCursor.h"
#include "WindowFactories.h"

#include <zkoui/UI_TextButton.h>

namespace VNT {
namespace {

using namespace zkoui::controls;

class VNTButtonWindowImpl final : public ControlWindow<VNTButtonWindow, UI_TextButton> {
public:
    explicit VNTButtonWindowImpl(std::int32_t inID) : ControlWindow(inID)
    {
        FollowChanges(&VNTButtonWindowImpl::OnChanged);
    }

    Result SetText(const zkocore::UTF16Char* inText) override { return SetControlText(inText); }
    const zkocore::UTF16Char* GetText() const override { return UI_TextButton::GetText().c_str(); }

    Result SetClickCallback(WindowChangeCallback inCallback, UserData inUserData) override
    {
        return mClickCallback.Set(inCallback, inUserData);
    }

private:
    void OnChanged(ChangeKind inKind)
    {
        if (inKind != kChange_Finish)
            return;
        const ScopedCursor busy;
        mClickCallback(this);
    }

    ChangeCallback mClickCallback;
};

} // namespace

Result CreateButtonWindow(VNTButtonWindow** outWindow, std::int32_t inID, zkoui::ui::UI_SubView* inParent)
{
    return CreateControlWindow<VNTButtonWindowImpl>(outWindow, inID, inParent);
}

} // namespace VNT

#include "WindowCore.h"

#include <zkoui/UI_SubView.h>

namespace VNT {
namespace {

/// The generic window: it owns an empty sub-view, which leaves any parent that it was given when the window goes.
class VNTWindowImpl final : public WindowCore<VNTWindow> {
public:
    explicit VNTWindowImpl(std::int32_t inID) : WindowCore(inID) { SetState(kStateHidden); }
    ~VNTWindowImpl() override { mView->UI_RemoveFromParent(); }

    zkoui::ui::UI_Node* GetNode() override { return mView.get(); }

private:
    const zkoui::ui::UI_SubViewPtr mView = zkocore::utility::MakeCounted<zkoui::ui::UI_SubView>();
};

} // namespace
} // namespace VNT

ZUP::Result VNTCreateWindow(VNT::VNTWindow** outWindow, zkoui::ui::UI_SubView*, std::int32_t inID)
{
    if (outWindow == nullptr)
        return VNT::kErrNullArgument;
    *outWindow = new VNT::VNTWindowImpl(inID);
    return VNT::kSuccess;
}

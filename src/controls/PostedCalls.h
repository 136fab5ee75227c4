#pragma once

#include <boost/function.hpp>

#include <cstdint>
#include <memory>

namespace zkoui::ui {
class OS_Window;
}

/// Work that must wait until the callback that asks for it has returned. Each call is stored under a number, which
/// travels to the target window as the wParam of a kOSMessage_User.
namespace VNT {

/// Any thread may post. Returns the call's number. While there is no target the call is dropped.
std::uint32_t PostCallToUIThread(boost::function<void()> inCall);

/// For the target's UI_HandleOSEvent. A call runs once and under no lock, so it may post, throw or open a modal
/// window. An unknown number does nothing.
void RunPostedCall(std::uint32_t inNumber);

struct PostedCallTargetRemover {
    void operator()(zkoui::ui::OS_Window* inWindow) const;
};

/// Must not outlive its window: keep it as a member. When it ends, the window's pending calls are dropped and the
/// target before it takes over again.
using PostedCallRegistration = std::unique_ptr<zkoui::ui::OS_Window, PostedCallTargetRemover>;

[[nodiscard]] PostedCallRegistration SetPostedCallTarget(zkoui::ui::OS_Window& ioWindow);

} // namespace VNT

#include "PostedCalls.h"

#include <ZUP/CriticalSection.h>
#include <zkoui/OS_Window.h>

#include <algorithm>
#include <map>
#include <vector>

namespace VNT {
namespace {

using zkoui::ui::OS_Window;

struct PostedCall {
    const OS_Window* target;
    boost::function<void()> function;
};

using CallTable = std::map<std::uint32_t, PostedCall>;

ZUP::CriticalSection gLock;
CallTable gCalls;
std::uint32_t gNextNumber = 0;
std::vector<OS_Window*> gTargets; // the first one gets the calls

CallTable::node_type TakeCall(std::uint32_t inNumber)
{
    const std::lock_guard lock(gLock);
    return gCalls.extract(inNumber);
}

} // namespace

std::uint32_t PostCallToUIThread(boost::function<void()> inCall)
{
    const std::lock_guard lock(gLock);
    const std::uint32_t number = gNextNumber++;
    if (!gTargets.empty()) {
        gCalls.insert_or_assign(number, PostedCall{gTargets.front(), std::move(inCall)});
        gTargets.front()->PostMessageW(zkoui::ui::kOSMessage_User, number);
    }
    return number;
}

void RunPostedCall(std::uint32_t inNumber)
{
    if (const CallTable::node_type call = TakeCall(inNumber))
        call.mapped().function();
}

PostedCallRegistration SetPostedCallTarget(OS_Window& ioWindow)
{
    const std::lock_guard lock(gLock);
    gTargets.insert(gTargets.begin(), &ioWindow);
    return PostedCallRegistration(&ioWindow);
}

void PostedCallTargetRemover::operator()(OS_Window* inWindow) const
{
    // Destroyed last, outside the lock: what a call holds may post as it goes.
    CallTable dropped;

    const std::lock_guard lock(gLock);
    // A window that registered again keeps its newer place.
    gTargets.erase(std::find(gTargets.rbegin(), gTargets.rend(), inWindow).base() - 1);
    if (std::find(gTargets.begin(), gTargets.end(), inWindow) != gTargets.end())
        return;
    for (auto next = gCalls.begin(); next != gCalls.end();) {
        const auto call = next++;
        if (call->second.target == inWindow)
            dropped.insert(gCalls.extract(call));
    }
}

} // namespace VNT

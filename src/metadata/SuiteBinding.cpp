/*
 * Shares one GRV binding and one panel library among several users by counting them: the first
 * start does the work and the last stop undoes it. The panel library needs a binding, so callers
 * acquire that first and release it last. The counters are plain statics without a lock.
 */
#include "SuiteBinding.h"

#include "GRVClient.h"

#include <Metafold/Metafold.h>

namespace VNT {

namespace {

GRV::Core sBinding = nullptr;
int sBindingUsers = 0;
bool sRegisteredAsClient = false;
int sPanelLibraryUsers = 0;

GRV::Core StartBinding()
{
    try {
        const GRV::Core existing = GRV::GetExistingCore();
        // Remembered for ReleaseSuiteBinding, because a client registered here is shut down, while
        // a core that was already running only has its suites released.
        sRegisteredAsClient = existing == nullptr;
        if (sRegisteredAsClient)
            return GRV_T_NMT::RegisterGRVClient(nullptr, nullptr);
        return GRV_T_NMT::InitGRVCore(existing) ? existing : nullptr;
    } catch (...) {
        return nullptr;
    }
}

} // namespace

bool AcquireSuiteBinding()
{
    if (sBinding == nullptr)
        sBinding = StartBinding();
    if (sBinding == nullptr)
        return false;
    ++sBindingUsers;
    return true;
}

void ReleaseSuiteBinding()
{
    // A surplus release is ignored. With two users the count goes from 2 to 1 and the binding
    // stays; the next release reaches 0 and ends it.
    if (sBindingUsers == 0 || --sBindingUsers > 0)
        return;
    sBinding = nullptr;
    if (sRegisteredAsClient)
        GRV_T_NMT::ShutdownGRVClient();
    else
        GRV_T_NMT::ReleaseGRVSuites();
}

GRV::Core GetSuiteBinding()
{
    return sBinding;
}

bool InitMetadataPanelLibrary(GRV::Core inBinding)
{
    using namespace corvane::metafold;
    if (inBinding == nullptr)
        return false;
    if (sPanelLibraryUsers == 0) {
        const Status status = MetafoldInitializeMetafoldLibraryWithGRV(inBinding);
        if (status != kStatusOK && status != kStatusAlreadyStarted)
            return false;
    }
    // Counted only after a successful start, so a failed one needs no matching terminate.
    ++sPanelLibraryUsers;
    return true;
}

void TerminateMetadataPanelLibrary()
{
    if (sPanelLibraryUsers > 0 && --sPanelLibraryUsers == 0)
        corvane::metafold::MetafoldTerminateMetafoldLibrary();
}

} // namespace VNT

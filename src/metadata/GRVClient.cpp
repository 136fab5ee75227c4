#include "GRVClient.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace GRV_T_NMT {

namespace {

constexpr GRV::ProcName kContainerNames[] = {GRV::kAddRef, GRV::kRelease};
constexpr GRV::ProcName kErrorNames[] = {GRV::kNewError, GRV::kGetErrorComponent, GRV::kGetErrorMessage};
constexpr GRV::ProcName kStringNames[] = {GRV::kMakeAtom, GRV::kGetAtomText};
constexpr GRV::ProcName kMemoryNames[] = {GRV::kAllocate, GRV::kFree};

/// Errors made at the start, for the moments when a new one cannot be.
enum SpareError { kUnknownError = 0, kOutOfMemory = 1, kSpareErrorCount };

/// All of it is reset when the core stops.
struct CoreState {
    GRV::Core core = nullptr;
    GRV::ReportErrorProc reportError = nullptr;
    const std::uint32_t* generation = nullptr;
    bool initialised = false;
    SuiteTable container{GRV::kContainerSuite, kContainerNames};
    SuiteTable error{GRV::kErrorSuite, kErrorNames};
    SuiteTable string{GRV::kStringSuite, kStringNames};
    SuiteTable memory{GRV::kMemorySuite, kMemoryNames};
    std::array<std::shared_ptr<GRV::Container>, kSpareErrorCount> spareErrors;
    std::vector<const StartupAction*> started;
};

CoreState sState;
std::uint32_t sRegistrationCount = 0;

std::vector<const StartupAction*>& StartupActions()
{
    static std::vector<const StartupAction*> sActions;
    return sActions;
}

std::shared_ptr<GRV::Container> NewError(const char* inComponent, const char* inMessage)
{
    GRV::Container* error = sState.error.Get<GRV::NewErrorProc>(GRV::kNewError)(inComponent, inMessage);
    if (error == nullptr)
        return sState.spareErrors[kOutOfMemory];
    return {error, sState.container.Get<GRV::ReleaseProc>(GRV::kRelease)};
}

bool FindCoreProcedures(GRV::Core inCore)
{
    sState.reportError = GRV::FindCoreProc<GRV::ReportErrorProc>(inCore, GRV::kReportError);
    const auto getGeneration = GRV::FindCoreProc<GRV::GetUnregisterCountAddrProc>(inCore, GRV::kGetUnregisterCountAddr);
    const auto isMultiThreaded = GRV::FindCoreProc<GRV::IsMultiThreadedProc>(inCore, GRV::kIsMultiThreaded);
    if (!GRV::FindCoreProc<GRV::Proc>(inCore, GRV::kRegisterProcAddress) ||
        !GRV::FindCoreProc<GRV::Proc>(inCore, GRV::kUnregisterInterface) || !sState.reportError || !getGeneration ||
        !isMultiThreaded || !isMultiThreaded())
        return false;
    sState.generation = getGeneration();
    return true;
}

bool Start(GRV::Core inCore)
{
    sState.core = inCore;
    if (!FindCoreProcedures(inCore) || !sState.container.Acquire() || !sState.error.Acquire())
        return false;
    sState.spareErrors[kUnknownError] = NewError(GRV::kCoreSuite, "Unknown error");
    sState.spareErrors[kOutOfMemory] = NewError(GRV::kCoreSuite, "Out of memory");
    if (!sState.string.Acquire() || !sState.memory.Acquire())
        return false;

    sState.initialised = true;
    for (const StartupAction* action : StartupActions()) {
        if (!action->start())
            return false;
        sState.started.push_back(action);
    }
    return true;
}

} // namespace

CGRVError::CGRVError(const char* inComponent, const char* inMessage)
{
    if (sState.initialised)
        mHandle = inMessage != nullptr ? NewError(inComponent, inMessage) : sState.spareErrors[kUnknownError];
}

const char* CGRVError::GetMessage() const
{
    if (!mHandle || !sState.initialised)
        return "Invalid CGRVError";
    const GRV::Atom* message = sState.error.Get<GRV::GetErrorMessageProc>(GRV::kGetErrorMessage)(mHandle.get());
    return sState.string.Get<GRV::GetAtomTextProc>(GRV::kGetAtomText)(message);
}

SuiteTable::SuiteTable(const char* inSuite, std::span<const GRV::ProcName> inNames)
    : mSuite(inSuite), mNames(inNames), mProcs(inNames.size())
{
}

bool SuiteTable::Acquire()
{
    if (!AcquireGRVSuite(mNames, mSuite, mProcs))
        return false;
    mGeneration = *sState.generation;
    return true;
}

bool SuiteTable::Refresh()
{
    if (IsResolved() && sState.initialised && mGeneration == *sState.generation)
        return true;
    try {
        return Acquire();
    } catch (const CGRVError&) {
        return false;
    }
}

void SuiteTable::Clear()
{
    std::fill(mProcs.begin(), mProcs.end(), nullptr);
}

GRV::Proc SuiteTable::Find(const GRV::ProcName& inName) const
{
    for (std::size_t i = 0; i < mNames.size() && IsResolved(); ++i) {
        if (std::strcmp(mNames[i].method, inName.method) == 0)
            return mProcs[i];
    }
    throw CGRVError(GRV::kCoreSuite, "Missing Interface");
}

void RegisterStartupAction(const StartupAction& inAction)
{
    StartupActions().push_back(&inAction);
}

void UnregisterStartupAction(const StartupAction& inAction)
{
    std::erase(StartupActions(), &inAction);
    std::erase(sState.started, &inAction);
}

GRV::Core RegisterGRVClient(const void* inArguments, GRV::ErrorCallback inCallback)
{
    const GRV::Core core = GRV::RegisterClient(inArguments, inCallback, ++sRegistrationCount);
    if (InitGRVCore(core))
        return core;
    ShutdownGRVClient();
    return nullptr;
}

void ShutdownGRVClient()
{
    ReleaseGRVSuites();
    sRegistrationCount = GRV::UnregisterClient();
}

bool InitGRVCore(GRV::Core inCore)
{
    if (sState.core != nullptr)
        return true;
    bool started = false;
    try {
        started = inCore != nullptr && Start(inCore);
    } catch (...) {
        // A start-up action that throws has failed like one that says so.
    }
    if (!started)
        ReleaseGRVSuites();
    return started;
}

void ReleaseGRVSuites()
{
    for (const StartupAction* action : sState.started)
        action->undo();
    sState = {};
}

bool AcquireGRVSuite(std::span<const GRV::ProcName> inNames, const char* inSuite, std::span<GRV::Proc> outTable)
{
    for (std::size_t i = inNames.size(); i-- > 0;) {
        outTable[i] = sState.core != nullptr ? sState.core(inSuite, inNames[i].method, inNames[i].procedure) : nullptr;
        if (outTable[i] != nullptr)
            continue;
        outTable.front() = nullptr;
        if (sState.initialised)
            throw CGRVError(GRV::kCoreSuite, "");
        return false;
    }
    return true;
}

void ReportGRVError(const char* inMessage)
{
    if (sState.initialised)
        sState.reportError(inMessage);
}

} // namespace GRV_T_NMT

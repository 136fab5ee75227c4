#pragma once

#include <GRV/GRV.h>

#include <exception>
#include <memory>
#include <span>
#include <vector>

/// This library's side of the plug-in binding. UI thread only. SuiteBinding.h counts its users.
namespace GRV_T_NMT {

/// An error of the binding. It may be copied and destroyed after the core has stopped.
class CGRVError : public std::exception {
public:
    CGRVError() = default;
    CGRVError(const char* inComponent, const char* inMessage);

    /// "Invalid CGRVError" without a handle, or once the core has stopped.
    const char* GetMessage() const;
    const char* what() const noexcept override { return GetMessage(); }

private:
    std::shared_ptr<GRV::Container> mHandle;
};

/// The procedures of one suite, in the order of their names.
class SuiteTable {
public:
    SuiteTable(const char* inSuite, std::span<const GRV::ProcName> inNames);

    /// Looks the suite up. A missing procedure answers false while the core starts, and raises CGRVError later.
    bool Acquire();

    /// Looks the suite up again when the binding has lost a suite since the last time. False when it is missing.
    bool Refresh();

    void Clear();
    bool IsResolved() const { return mProcs.front() != nullptr; }

    /// inName is one of the table's own names. Raises CGRVError when the table is not resolved.
    template <class ProcType>
    ProcType Get(const GRV::ProcName& inName) const
    {
        return reinterpret_cast<ProcType>(Find(inName));
    }

private:
    GRV::Proc Find(const GRV::ProcName& inName) const;

    const char* mSuite;
    std::span<const GRV::ProcName> mNames;
    std::vector<GRV::Proc> mProcs;
    std::uint32_t mGeneration = 0;
};

/// Something that has to happen whenever the core starts, and to be undone when it stops.
struct StartupAction {
    bool (*start)();
    void (*undo)();
};

/// The action must outlive its registration.
void RegisterStartupAction(const StartupAction& inAction);
void UnregisterStartupAction(const StartupAction& inAction);

/// Registers this library as a client and starts the core on it. Null, with nothing left behind, when either fails.
GRV::Core RegisterGRVClient(const void* inArguments, GRV::ErrorCallback inCallback);
void ShutdownGRVClient();

/// Starts the core on a running binding. After a failure it is stopped, so that a later try starts afresh.
bool InitGRVCore(GRV::Core inCore);
void ReleaseGRVSuites();

/// Fills the table, from the last name to the first; see SuiteTable::Acquire. A failure clears its first entry.
bool AcquireGRVSuite(std::span<const GRV::ProcName> inNames, const char* inSuite, std::span<GRV::Proc> outTable);

/// Hands the message to the binding's error reporting; nothing while the core is stopped.
void ReportGRVError(const char* inMessage);

} // namespace GRV_T_NMT

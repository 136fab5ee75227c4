#pragma once

#include <cstddef>
#include <cstdint>

/// The plug-in binding library: one registry per process in which modules publish procedures under a suite, a
/// method and a procedure name. It runs while it has a client, and forgets everything when the last one leaves.
namespace GRV {

/// Any procedure; the user casts it to the type that its suite documents.
using Proc = void (*)();

/// The core handle. It answers null for a procedure that is not registered.
using Core = Proc (*)(const char* inSuite, const char* inMethod, const char* inProcedure);

/// Hears the errors reported while its client is registered; with no callback they go to standard error.
using ErrorCallback = void (*)(const char* inMessage);

/// Null while the binding has no client.
Core GetExistingCore();

/// inClientNumber is the client's own count of its registrations. The arguments are reserved.
Core RegisterClient(const void* inArguments, ErrorCallback inCallback, std::uint32_t inClientNumber);

/// Undoes the latest registration and answers how many are left.
std::uint32_t UnregisterClient();

/// Suite "GRV". Method and procedure have the same name.
inline constexpr char kCoreSuite[] = "GRV";
inline constexpr char kRegisterProcAddress[] = "GRVRegisterProcAddress";
inline constexpr char kReportError[] = "GRVReportError";
inline constexpr char kUnregisterInterface[] = "GRVUnregisterInterface";
inline constexpr char kGetUnregisterCountAddr[] = "GRVGetUnregisterCountAddr";
inline constexpr char kIsMultiThreaded[] = "GRVIsMultiThreaded";
using RegisterProcAddressProc = bool (*)(const char* inSuite, const char* inMethod, const char* inProcedure,
                                         Proc inAddress);
using ReportErrorProc = void (*)(const char* inMessage);
using UnregisterInterfaceProc = void (*)(const char* inSuite);
/// The counter moves whenever a suite goes, so that a cached table can tell that it is stale.
using GetUnregisterCountAddrProc = const std::uint32_t* (*)();
using IsMultiThreadedProc = bool (*)();

/// A counted object of the binding; a new one holds one reference.
struct Container;
inline constexpr char kContainerSuite[] = "GRVContainerInterface";
using AddRefProc = void (*)(Container* inContainer);
using ReleaseProc = void (*)(Container* inContainer);

/// An interned text: equal texts have the same atom, which lives as long as the binding runs.
struct Atom;
inline constexpr char kStringSuite[] = "GRVStringInterface";
using MakeAtomProc = const Atom* (*)(const char* inText);
using GetAtomTextProc = const char* (*)(const Atom* inAtom);

/// An error is a container. NewError answers null when memory is short.
inline constexpr char kErrorSuite[] = "GRVErrorInterface";
using NewErrorProc = Container* (*)(const char* inComponent, const char* inMessage);
using GetErrorComponentProc = const Atom* (*)(const Container* inError);
using GetErrorMessageProc = const Atom* (*)(const Container* inError);

/// Allocate answers null when memory is short.
inline constexpr char kMemorySuite[] = "GRVMemoryInterface";
using AllocateProc = void* (*)(std::size_t inSize);
using FreeProc = void (*)(void* inBlock);

/// The two names of a procedure within its suite.
struct ProcName {
    const char* method;
    const char* procedure;
};

inline constexpr ProcName kAddRef{"AddRef", "GRVContainerAddRefProc"};
inline constexpr ProcName kRelease{"Release", "GRVContainerReleaseProc"};
inline constexpr ProcName kMakeAtom{"MakeAtom", "GRVMakeAtomProc"};
inline constexpr ProcName kGetAtomText{"GetAtomText", "GRVGetAtomTextProc"};
inline constexpr ProcName kNewError{"NewError", "GRVNewErrorProc"};
inline constexpr ProcName kGetErrorComponent{"GetComponent", "GRVGetErrorComponentProc"};
inline constexpr ProcName kGetErrorMessage{"GetMessage", "GRVGetErrorMessageProc"};
inline constexpr ProcName kAllocate{"Allocate", "GRVAllocateProc"};
inline constexpr ProcName kFree{"Free", "GRVFreeProc"};

template <class Function>
Proc ToProc(Function* inFunction)
{
    return reinterpret_cast<Proc>(inFunction);
}

/// A procedure of the core suite, or null.
template <class ProcType>
ProcType FindCoreProc(Core inCore, const char* inName)
{
    return reinterpret_cast<ProcType>(inCore(kCoreSuite, inName, inName));
}

} // namespace GRV

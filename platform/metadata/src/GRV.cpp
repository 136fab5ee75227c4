/*
 * Keeps one registry for the process, in which procedures are found by suite, method and procedure
 * name, together with the clients' error callbacks and the interned texts. The first client brings
 * in the binding's own suites, which live in the same map as those of other modules. Clients
 * receive GetProcAddress as their core handle and reach the other procedures through it. When the
 * last client leaves, suites and atoms are dropped, so addresses of atoms must not be kept beyond
 * that.
 */
#include <GRV/GRV.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <new>
#include <set>
#include <string>
#include <vector>

namespace GRV {

// Ordered by text, so that the set finds an equal text. Set nodes do not move, which lets the
// address serve as the atom's identity.
struct Atom {
    std::string text;

    bool operator<(const Atom& inOther) const { return text < inOther.text; }
};

struct Container {
    std::string component;
    std::string message;
    std::atomic<int> count = 1;
};

namespace {

using Suite = std::map<std::pair<std::string, std::string>, Proc>;

// The lock is recursive because RegisterClient holds it while RegisterProcAddress takes it again.
// clients has one entry per registration, oldest first, and null for a client without a callback.
struct Binding {
    std::recursive_mutex lock;
    std::vector<ErrorCallback> clients;
    std::map<std::string, Suite> suites;
    std::set<Atom> atoms;
    std::uint32_t unregisterCount = 0;
};

/// Never destroyed, so that a client may still leave while the process exits.
Binding& GetBinding()
{
    // A local static is built on first use, even when that comes from another module's static
    // initialisation.
    static auto* const sBinding = new Binding;
    return *sBinding;
}

Proc GetProcAddress(const char* inSuite, const char* inMethod, const char* inProcedure)
{
    Binding& binding = GetBinding();
    const std::scoped_lock lock(binding.lock);
    // Looks up with find rather than the index operator, so that a miss does not leave an empty
    // suite behind.
    const auto suite = binding.suites.find(inSuite);
    if (suite == binding.suites.end())
        return nullptr;
    const auto found = suite->second.find({inMethod, inProcedure});
    return found != suite->second.end() ? found->second : nullptr;
}

bool RegisterProcAddress(const char* inSuite, const char* inMethod, const char* inProcedure, Proc inAddress)
{
    Binding& binding = GetBinding();
    const std::scoped_lock lock(binding.lock);
    // The first registration of a name wins: a second one answers false and the old address stays.
    // A null address is refused before its suite would be created.
    return inAddress != nullptr && binding.suites[inSuite].insert({{inMethod, inProcedure}, inAddress}).second;
}

void UnregisterInterface(const char* inSuite)
{
    Binding& binding = GetBinding();
    const std::scoped_lock lock(binding.lock);
    // erase answers 1 or 0, so the counter stands still when the suite was not there.
    binding.unregisterCount += binding.suites.erase(inSuite);
}

// Only the latest client with a callback hears the error: with A, B and null registered in that
// order, B does. It is called under the lock, which its own thread may take again.
void ReportError(const char* inMessage)
{
    Binding& binding = GetBinding();
    const std::scoped_lock lock(binding.lock);
    const auto callback = std::find_if(binding.clients.rbegin(), binding.clients.rend(),
                                       [](ErrorCallback inCallback) { return inCallback != nullptr; });
    if (callback != binding.clients.rend())
        (*callback)(inMessage);
    else
        std::fprintf(stderr, "GRV: %s\n", inMessage);
}

const Atom* MakeAtom(const char* inText)
{
    Binding& binding = GetBinding();
    const std::scoped_lock lock(binding.lock);
    return &*binding.atoms.insert({inText}).first;
}

void Release(Container* inContainer)
{
    if (--inContainer->count == 0)
        delete inContainer;
}

Container* NewError(const char* inComponent, const char* inMessage)
{
    return new (std::nothrow) Container{inComponent, inMessage};
}

// Needed again for the first client after a time without any, since the last one to leave clears
// these entries too.
void RegisterOwnSuites()
{
    const std::pair<const char*, Proc> core[] = {
        {kRegisterProcAddress, ToProc(RegisterProcAddress)},
        {kReportError, ToProc(ReportError)},
        {kUnregisterInterface, ToProc(UnregisterInterface)},
        {kGetUnregisterCountAddr, ToProc(+[]() -> const std::uint32_t* { return &GetBinding().unregisterCount; })},
        {kIsMultiThreaded, ToProc(+[] { return true; })},
    };
    for (const auto& [name, address] : core)
        RegisterProcAddress(kCoreSuite, name, name, address);

    // ToProc drops the signature, so each entry must match the type that the header gives for its
    // name; the compiler does not check it. The plus sign turns a lambda into the function pointer
    // that ToProc can deduce. Error texts are answered as atoms, so they outlive the error.
    const struct {
        const char* suite;
        ProcName name;
        Proc address;
    } procedures[] = {
        {kContainerSuite, kAddRef, ToProc(+[](Container* inContainer) { ++inContainer->count; })},
        {kContainerSuite, kRelease, ToProc(Release)},
        {kStringSuite, kMakeAtom, ToProc(MakeAtom)},
        {kStringSuite, kGetAtomText, ToProc(+[](const Atom* inAtom) { return inAtom->text.c_str(); })},
        {kErrorSuite, kNewError, ToProc(NewError)},
        {kErrorSuite, kGetErrorComponent,
         ToProc(+[](const Container* inError) { return MakeAtom(inError->component.c_str()); })},
        {kErrorSuite, kGetErrorMessage,
         ToProc(+[](const Container* inError) { return MakeAtom(inError->message.c_str()); })},
        {kMemorySuite, kAllocate, ToProc(+[](std::size_t inSize) { return std::malloc(inSize); })},
        {kMemorySuite, kFree, ToProc(+[](void* inBlock) { std::free(inBlock); })},
    };
    for (const auto& [suite, name, address] : procedures)
        RegisterProcAddress(suite, name.method, name.procedure, address);
}

} // namespace

Core GetExistingCore()
{
    Binding& binding = GetBinding();
    const std::scoped_lock lock(binding.lock);
    return binding.clients.empty() ? nullptr : GetProcAddress;
}

Core RegisterClient(const void*, ErrorCallback inCallback, std::uint32_t)
{
    Binding& binding = GetBinding();
    const std::scoped_lock lock(binding.lock);
    if (binding.clients.empty())
        RegisterOwnSuites();
    binding.clients.push_back(inCallback);
    return GetProcAddress;
}

// Takes away the newest callback without knowing who is leaving, so clients should leave in
// reverse order if their callbacks are to stay matched.
std::uint32_t UnregisterClient()
{
    Binding& binding = GetBinding();
    const std::scoped_lock lock(binding.lock);
    if (!binding.clients.empty())
        binding.clients.pop_back();
    // Suites that modules did not unregister themselves go here as well. The counter moves once,
    // however many there were.
    if (binding.clients.empty()) {
        binding.suites.clear();
        binding.atoms.clear();
        ++binding.unregisterCount;
    }
    return static_cast<std::uint32_t>(binding.clients.size());
}

} // namespace GRV

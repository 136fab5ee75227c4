/*
 * Keeps one process-wide map from class ID to names, categories and factory, guarded by a single
 * mutex. Find copies the whole entry out under the lock, and GetClassInfo and CreateInstance then
 * work on that copy. The category lister and the factory are both called with the lock released,
 * so either may use the registry itself without deadlocking.
 */
#include <ZUP/ClassFactory.h>

#include <map>
#include <mutex>

namespace ZUP {

std::vector<Guid> ZUPGetClassCategories(const Guid& inClassID)
{
    return {inClassID};
}

namespace ClassFactory {

namespace {

struct Registration {
    ClassInfo info;
    Factory factory;
};

struct Registry {
    std::mutex lock;
    std::map<Guid, Registration> classes;
};

/// Never destroyed: at exit the module that a factory came from may already be gone.
Registry& GetRegistry()
{
    static auto* const sRegistry = new Registry;
    return *sRegistry;
}

Registration Find(const Guid& inClassID)
{
    Registry& registry = GetRegistry();
    const std::scoped_lock lock(registry.lock);
    const auto found = registry.classes.find(inClassID);
    return found != registry.classes.end() ? found->second : Registration();
}

} // namespace

bool RegisterZUPClass(const Guid& inClassID, std::string_view inIDName, std::string_view inClassName, Factory inFactory,
                      CategoryLister inCategories)
{
    Registration registration{{std::string(inIDName), std::string(inClassName), inCategories(inClassID)},
                              std::move(inFactory)};
    Registry& registry = GetRegistry();
    const std::scoped_lock lock(registry.lock);
    // The flag is true for an inserted ID and false when an existing entry was overwritten.
    return registry.classes.insert_or_assign(inClassID, std::move(registration)).second;
}

void UnregisterZUPClass(const Guid& inClassID)
{
    Registry& registry = GetRegistry();
    const std::scoped_lock lock(registry.lock);
    registry.classes.erase(inClassID);
}

ClassInfo GetClassInfo(const Guid& inClassID)
{
    return Find(inClassID).info;
}

InterfaceRef<ZUPUnknown> CreateInstance(const Guid& inClassID)
{
    InterfaceRef<ZUPUnknown> object;
    // An unknown ID gives an empty function, which tests false here; calling it would throw
    // std::bad_function_call.
    if (const Factory factory = Find(inClassID).factory)
        factory(object);
    return object;
}

} // namespace ClassFactory
} // namespace ZUP

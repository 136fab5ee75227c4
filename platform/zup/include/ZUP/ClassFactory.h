#pragma once

#include <ZUP/Unknown.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ZUP {

/// Lists the categories that a class is filed under.
using CategoryLister = std::vector<Guid> (*)(const Guid& inClassID);

/// The standard lister: a class is filed under its own ID.
std::vector<Guid> ZUPGetClassCategories(const Guid& inClassID);

/// The process's registry of classes that can be created by ID. Safe on any thread.
namespace ClassFactory {

using Factory = std::function<void(InterfaceRef<ZUPUnknown>& outObject)>;

struct ClassInfo {
    std::string idName;
    std::string className;
    std::vector<Guid> categories;
};

/// A later registration of the same ID replaces the earlier one; the answer tells whether the ID was new.
bool RegisterZUPClass(const Guid& inClassID, std::string_view inIDName, std::string_view inClassName, Factory inFactory,
                      CategoryLister inCategories = ZUPGetClassCategories);

/// A module calls this before it is unloaded.
void UnregisterZUPClass(const Guid& inClassID);

/// Empty names for an unknown ID.
ClassInfo GetClassInfo(const Guid& inClassID);

/// Empty for an unknown ID.
InterfaceRef<ZUPUnknown> CreateInstance(const Guid& inClassID);

/// Empty for an unknown ID, or for an object without the interface.
template <class T>
InterfaceRef<T> Create(const Guid& inClassID)
{
    return CreateInstance(inClassID).template Query<T>();
}

} // namespace ClassFactory
} // namespace ZUP

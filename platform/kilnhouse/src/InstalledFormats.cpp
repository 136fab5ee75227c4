/*
 * Holds the process-wide list of formats and registers the exporter host and the preset manager
 * factory with ZUP. Installing builds and checks a whole new list first, then swaps it in under
 * the registry's lock. Readers take a copy under the same lock and search that, so they see either
 * the old list or the new one and no mixture.
 */
#include "InstalledFormats.h"

#include "CheckFormat.h"

#include <Kilnhouse/StandardExporterHost.h>
#include <Kilnhouse/StandardPresetManager.h>
#include <ZUP/ClassFactory.h>

#include <mutex>

namespace Kilnhouse {

namespace {

struct Registry {
    std::mutex lock;
    std::vector<FormatRef> formats;
};

Registry& GetRegistry()
{
    static Registry sRegistry;
    return sRegistry;
}

template <class T>
void Create(ZUP::InterfaceRef<ZUP::ZUPUnknown>& outObject)
{
    outObject = ZUP::Make<T>();
}

FormatRef FindIn(const std::vector<FormatRef>& inFormats, std::uint32_t inClassCode, std::uint32_t inFileType)
{
    for (const FormatRef& format : inFormats) {
        if (format->Is(inClassCode, inFileType))
            return format;
    }
    return nullptr;
}

} // namespace

void InstallFormats(std::vector<FormatDescription> inFormats)
{
    std::vector<FormatRef> formats;
    for (FormatDescription& description : inFormats) {
        const FormatRef format = ZUP::Make<Format>(std::move(description));
        CheckFormat(format);
        // Compares with the formats accepted earlier in this call, not with those installed
        // before, which the new list replaces.
        if (FindIn(formats, format->GetClassCode(), format->GetFileType()))
            RejectFormat(*format, u"another format has the same codes");
        formats.push_back(format);
    }

    {
        // After the swap the old list sits in the local vector and is released at the end of the
        // function, outside the lock.
        const std::lock_guard lock(GetRegistry().lock);
        GetRegistry().formats.swap(formats);
    }
    ZUP::ClassFactory::RegisterZUPClass(kExporterHostClassID, "kExporterHostClassID", "Kilnhouse::StandardExporterHost",
                                        Create<StandardExporterHost>);
    ZUP::ClassFactory::RegisterZUPClass(kPresetManagerFactoryClassID, "kPresetManagerFactoryClassID",
                                        "Kilnhouse::StandardPresetManagerFactory",
                                        Create<StandardPresetManagerFactory>);
}

std::vector<FormatRef> GetInstalledFormats()
{
    const std::lock_guard lock(GetRegistry().lock);
    return GetRegistry().formats;
}

FormatRef FindFormat(std::uint32_t inClassCode, std::uint32_t inFileType)
{
    // The copy lives until the search is over, and the result holds a reference of its own.
    return FindIn(GetInstalledFormats(), inClassCode, inFileType);
}

FormatRef FindFormat(const KXR::ModuleRef& inModule)
{
    return inModule ? FindFormat(inModule->GetClassCode(), inModule->GetFileType()) : nullptr;
}

} // namespace Kilnhouse

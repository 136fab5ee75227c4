/*
 * Lists the installed formats as exporter modules, makes exporters for them and finds the module
 * that a legacy preset file belongs to. Exporters from one host are given the same cue point
 * store, created with the host, so a cue point added through one shows in the others.
 */
#include <Kilnhouse/StandardExporterHost.h>

#include "InstalledFormats.h"
#include "LegacyPreset.h"

#include <Kilnhouse/StandardCuePointStore.h>
#include <Kilnhouse/StandardExporter.h>

namespace Kilnhouse {

StandardExporterHost::StandardExporterHost() : mCuePoints(ZUP::Make<StandardCuePointStore>()) {}

std::vector<KXR::ModuleRef> StandardExporterHost::ListExporterModules()
{
    const std::vector<FormatRef> formats = GetInstalledFormats();
    return {formats.begin(), formats.end()};
}

ExporterRef StandardExporterHost::CreateExporter(const ClipRef& inClip, const MediaRef& inMedia,
                                                 const KXR::ModuleRef& inModule)
{
    // inMedia may be null; only the clip and a known format are required.
    if (!inClip || !FindFormat(inModule))
        return nullptr;
    return ZUP::Make<StandardExporter>(inClip, inMedia, inModule, mCuePoints);
}

ZUP::Result StandardExporterHost::ReadLegacyPreset(KXR::ModuleRef& outModule, zkocore::UTF16View inPath)
{
    outModule = nullptr;
    const std::optional<LegacyPreset> preset = ReadLegacyPresetFile(inPath);
    return preset ? FindExporterModule(outModule, preset->fileType, preset->classCode) : kErrInvalidFile;
}

ZUP::Result StandardExporterHost::FindExporterModule(KXR::ModuleRef& outModule, std::uint32_t inFileType,
                                                     std::uint32_t inClassCode)
{
    // FindFormat takes the class code first, this method the file type; both are plain integers,
    // so a swap would compile.
    outModule = FindFormat(inClassCode, inFileType);
    return outModule ? ZUP::kSuccess : kErrNoSuchItem;
}

} // namespace Kilnhouse

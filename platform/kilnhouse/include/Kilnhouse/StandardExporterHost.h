#pragma once

#include <Kilnhouse/ExporterHost.h>

namespace Kilnhouse {

/// The host of the installed formats. To change what it hands out, derive from it and register the new class under
/// kExporterHostClassID after InstallFormats.
class StandardExporterHost : public ZUP::Implements<ExporterHost> {
public:
    StandardExporterHost();

    std::vector<KXR::ModuleRef> ListExporterModules() override;
    ExporterRef CreateExporter(const ClipRef& inClip, const MediaRef& inMedia, const KXR::ModuleRef& inModule) override;
    ZUP::Result ReadLegacyPreset(KXR::ModuleRef& outModule, zkocore::UTF16View inPath) override;
    ZUP::Result FindExporterModule(KXR::ModuleRef& outModule, std::uint32_t inFileType,
                                   std::uint32_t inClassCode) override;

protected:
    const CuePointStoreRef& GetCuePointStore() const { return mCuePoints; }

private:
    CuePointStoreRef mCuePoints;
};

} // namespace Kilnhouse

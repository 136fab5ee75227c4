#pragma once

#include <Kilnhouse/Exporter.h>
#include <Kilnhouse/ExporterModule.h>
#include <Kilnhouse/SourceClip.h>

namespace Kilnhouse {

inline constexpr ZUP::Guid kExporterHostClassID{"1EE2794E-C5C2-4947-8338-B5211C4E4649"};

/// Knows the formats and makes their exporters: ZUP::ClassFactory::Create<ExporterHost>(kExporterHostClassID).
/// All exporters of one host share one cue-point store.
class ExporterHost : public ZUP::ZUPUnknown {
public:
    static constexpr ZUP::Guid kIID{"1EC5868F-96BD-477B-96D9-95F113CB8817"};

    /// In the order of the format list. Every host hands out the same module objects.
    virtual std::vector<KXR::ModuleRef> ListExporterModules() = 0;

    /// Empty without a clip or for an unknown module. Without a media object the exporter has no preview.
    virtual ExporterRef CreateExporter(const ClipRef& inClip, const MediaRef& inMedia,
                                       const KXR::ModuleRef& inModule) = 0;

    /// The module that a legacy preset file was made for. A failure empties the reference, here and below.
    virtual ZUP::Result ReadLegacyPreset(KXR::ModuleRef& outModule, zkocore::UTF16View inPath) = 0;
    virtual ZUP::Result FindExporterModule(KXR::ModuleRef& outModule, std::uint32_t inFileType,
                                           std::uint32_t inClassCode) = 0;
};

} // namespace Kilnhouse

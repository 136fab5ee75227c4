#pragma once

#include <Kilnhouse/Exporter.h>

namespace Kilnhouse {

/// The older, flat kind of preset file, which is only read. It knows one target and no crop:
///
///     <LegacyPreset version="1" classCode="????" fileType="AVIV" name="Old" description="" video="true" audio="false">
///       <Integer id="CRVNVideoWidth" value="640"/>
///     </LegacyPreset>
struct LegacyPreset {
    std::uint32_t classCode = 0;
    std::uint32_t fileType = 0;
    LegacyPresetInfo info;
    std::vector<Setting> settings;
};

std::optional<LegacyPreset> ReadLegacyPresetFile(zkocore::UTF16View inPath);

} // namespace Kilnhouse

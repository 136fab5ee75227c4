#pragma once

#include <Kilnhouse/Preset.h>
#include <Kilnhouse/Results.h>

namespace Kilnhouse {

/// Presets as XML files.
class FileBasedPresetHandler {
public:
    static constexpr char16_t kPresetFileExtensionOnly[] = u"epr";

    /// Empty for a file that is no preset. What the file holds is made fit as by CreatePreset.
    static PresetRef ReadPresetFromFile(zkocore::UTF16View inPath);

    /// Atomic. Honours the preset's save options and never writes a password.
    static ZUP::Result WritePresetToFile(const PresetRef& inPreset, zkocore::UTF16View inPath);
};

} // namespace Kilnhouse

#pragma once

#include "Clip.h"

#include <Kilnhouse/PresetFolderProvider.h>

namespace test {

/// Installs these small formats, in this order:
/// - "Sound" (.wav): audio only, no presets.
/// - "Movie" (.avi, or .mov with codec 1): the fallback format, with the system presets "Small" (320 wide) and
///   "Large" (1920 wide), the filter "Blur" and the post-encode task "Upload".
/// - "Still" (.png): the system presets "Single" and "Sequence".
/// - "Windows Media" (.wmv): at most three audiences; its preset has the one audience "Modem", and the templates
///   are "Slow" and "Fast".
/// - "Hidden": unlisted.
void InstallTestFormats();

/// An installed format by name.
KXR::ModuleRef FindModule(zkocore::UTF16View inName);

/// Keeps the user presets of all formats in one folder of the sandbox.
class SandboxPresetFolders : public Kilnhouse::PresetFolderProvider {
public:
    static zkocore::UTF16String GetFolder();

    Kilnhouse::PresetContextRef GetPresetManagerContext(const KXR::ModuleRef& inModule) override;
    zkocore::UTF16String GetUserPresetFolder(const KXR::ModuleRef&) override { return GetFolder(); }
};

/// 64 x 36 at 25 frames a second.
host::ClipRef MakeTinyClip(double inSeconds = 10);

/// A preset of the format whose first target has that width.
Kilnhouse::PresetRef MakePreset(zkocore::UTF16View inName, std::int32_t inWidth,
                                zkocore::UTF16View inFormat = u"Movie");
std::int32_t WidthOf(const Kilnhouse::PresetRef& inPreset);

} // namespace test

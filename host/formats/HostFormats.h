#pragma once

#include <Kilnhouse/FormatDescription.h>
#include <Kilnhouse/PresetFolderProvider.h>

namespace host {

/// "AVI", "H.264", "Glimmer Video", "Windows Media", "Waveform Audio" and "PNG Image", with their system presets.
std::vector<Kilnhouse::FormatDescription> DescribeFormats();

/// Makes them the formats of the process. Call it before the dialog is initialised.
void InstallFormats();

/// Keeps the user's presets under $XDG_DATA_HOME/vnt/presets, in a folder for each format.
class UserPresetFolders : public Kilnhouse::PresetFolderProvider {
public:
    Kilnhouse::PresetContextRef GetPresetManagerContext(const KXR::ModuleRef& inModule) override;
    zkocore::UTF16String GetUserPresetFolder(const KXR::ModuleRef& inModule) override;
};

} // namespace host

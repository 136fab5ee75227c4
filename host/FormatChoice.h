#pragma once

#include <Kilnhouse/ExporterModule.h>
#include <Kilnhouse/Preset.h>

namespace host {

/// The format to start with, for a format name and a preset name of which either may be empty. It is empty, which
/// means the one last used, when neither settles it. Throws std::runtime_error for a name that is unknown.
KXR::ModuleRef ChooseFormat(const std::string& inFormat, const std::string& inPreset);

zkocore::UTF16String GetFormatName(const Kilnhouse::IPreset& inPreset);

} // namespace host

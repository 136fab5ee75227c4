#pragma once

#include "Format.h"

namespace Kilnhouse {

/// Safe on any thread.
std::vector<FormatRef> GetInstalledFormats();

/// Empty when no such format is installed.
FormatRef FindFormat(std::uint32_t inClassCode, std::uint32_t inFileType);
FormatRef FindFormat(const KXR::ModuleRef& inModule);

} // namespace Kilnhouse

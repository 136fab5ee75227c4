#pragma once

#include <zkocore/Module.h>

namespace VNT {

/// The files of the folders beside this header, as the build compiled them into the library.
const zkocore::ModuleInstance& GetEmbeddedResources();

} // namespace VNT

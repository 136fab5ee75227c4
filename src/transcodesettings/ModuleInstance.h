#pragma once

#include <zkocore/Module.h>

namespace VNT {

/// The library's entry point: records the module that layouts, images and cursors are loaded from. Always true.
bool SetModuleInstance(const zkocore::ModuleInstance& inModule);

/// The library records its own embedded resources when it is loaded.
const zkocore::ModuleInstance& GetModuleInstance();

} // namespace VNT

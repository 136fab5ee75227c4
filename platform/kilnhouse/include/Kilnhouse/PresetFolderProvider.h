#pragma once

#include <Kilnhouse/PresetManager.h>

namespace Kilnhouse {

/// The application's answer to where the presets of a format come from.
class PresetFolderProvider {
public:
    virtual ~PresetFolderProvider() = default;

    virtual PresetContextRef GetPresetManagerContext(const KXR::ModuleRef& inModule) = 0;
    virtual zkocore::UTF16String GetUserPresetFolder(const KXR::ModuleRef& inModule) = 0;
};

} // namespace Kilnhouse

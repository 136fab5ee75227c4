#pragma once

#include <Kilnhouse/ExporterModule.h>
#include <Kilnhouse/Preset.h>
#include <Kilnhouse/Results.h>

namespace Kilnhouse {

inline constexpr ZUP::Guid kPresetManagerFactoryClassID{"10F35ED6-F40C-4a87-8D8C-8C5BE8F997EB"};

/// Why user presets could not be deleted.
struct DeletionFailure {
    /// The first that could not go.
    PresetRef preset;
    /// The system's, such as "Permission denied"; empty when the manager has no such preset.
    zkocore::UTF16String reason;
};

/// The presets of one format.
class IPresetManager : public ZUP::ZUPUnknown {
public:
    static constexpr ZUP::Guid kIID{"C92B57E8-4F03-41DA-8A6C-7D31E0B5F498"};

    /// Sorted by name. Files that are corrupt or of another format are skipped.
    virtual std::vector<PresetRef> GetUserPresets() = 0;
    virtual std::vector<PresetRef> GetSystemPresets() = 0;

    /// Stores a copy as a user preset, as far as the preset's save options allow; on success the preset itself
    /// takes the name and the description. kErrPresetExists when a user preset has the name and inOverwrite is false.
    virtual ZUP::Result SavePreset(const PresetRef& inPreset, zkocore::UTF16View inName,
                                   zkocore::UTF16View inDescription, bool inOverwrite) = 0;
    virtual ZUP::Result DeletePreset(const PresetRef& inPreset) = 0;

    /// A copy of the settings last edited by hand, which outlast the program; empty when there are none.
    virtual PresetRef GetCustomPreset() = 0;

    /// When writing fails, this manager still holds the preset.
    virtual ZUP::Result SetCustomPreset(const PresetRef& inPreset) = 0;

    /// Deletes all of these user presets or, when one of them cannot go, none; the failure then says which and why.
    virtual ZUP::Result DeletePresets(const std::vector<PresetRef>& inPresets, DeletionFailure& outFailure) = 0;
};

using PresetManagerRef = ZUP::InterfaceRef<IPresetManager>;

/// Tells a preset manager which format it serves.
class IPresetManagerContext : public ZUP::ZUPUnknown {
public:
    static constexpr ZUP::Guid kIID{"7E40A1F9-B2D6-4C38-95E7-08C6F3D9A21B"};

    virtual KXR::ModuleRef GetModule() const = 0;
    virtual std::vector<PresetRef> GetSystemPresets() const = 0;
};

using PresetContextRef = ZUP::InterfaceRef<IPresetManagerContext>;

/// The context with the system presets of the module's format description.
PresetContextRef CreatePresetManagerContext(const KXR::ModuleRef& inModule);

/// ZUP::ClassFactory::Create<IPresetManagerFactory>(kPresetManagerFactoryClassID).
class IPresetManagerFactory : public ZUP::ZUPUnknown {
public:
    static constexpr ZUP::Guid kIID{"B4A23E20-F8D4-48B6-8901-E093619F2367"};

    /// The first folder holds the user's presets and is created when one is saved. The others are only read, and
    /// add to the system presets. Empty without a context.
    virtual PresetManagerRef CreatePresetManager(const std::vector<zkocore::UTF16String>& inFolders,
                                                 const PresetContextRef& inContext) = 0;
};

} // namespace Kilnhouse

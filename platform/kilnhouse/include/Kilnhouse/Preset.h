#pragma once

#include <Kilnhouse/ExportSettings.h>
#include <Kilnhouse/ExporterParam.h>

namespace Kilnhouse {

class IPreset;
using PresetRef = ZUP::InterfaceRef<IPreset>;

/// A named snapshot of the settings of one format. Later edits in an exporter do not reach it.
class IPreset : public ZUP::ZUPUnknown {
public:
    static constexpr ZUP::Guid kIID{"5D14E9B0-38C6-4A7D-92F1-B60A8C3E57D2"};

    virtual zkocore::UTF16String GetName() const = 0;
    virtual void SetName(zkocore::UTF16View inName) = 0;
    virtual zkocore::UTF16String GetDescription() const = 0;
    virtual void SetDescription(zkocore::UTF16View inDescription) = 0;
    virtual std::uint32_t GetClassCode() const = 0;
    virtual std::uint32_t GetFileType() const = 0;

    /// The targets, then the filter and post-encode groups, for reading: writing to them does not change the preset.
    virtual STQ::ParamListRef GetParams() const = 0;
    virtual PresetRef Clone() const = 0;

    /// Whether the filters and the post-encode tasks go along when the preset is saved. Both start as true.
    virtual void SetSaveOptions(bool inSaveFilters, bool inSaveOtherTasks) = 0;

    virtual bool GetCropEnabled() const = 0;
    virtual CropType GetCropType() const = 0;
    virtual CropInsets GetCropInsets() const = 0;

    /// All of them, passwords included.
    virtual ExportSettings GetSettings() const = 0;

    /// Without what the save options leave out.
    virtual ExportSettings GetSettingsToSave() const = 0;
};

/// A preset of an installed format holds only what that format can take: numbers are brought into their range,
/// other unfit values give way to the defaults, and targets beyond the limit are dropped. A preset of any other
/// format holds no settings.
PresetRef CreatePreset(std::uint32_t inClassCode, std::uint32_t inFileType, const ExportSettings& inSettings);

struct NamedValue {
    zkocore::UTF16String name;
    Value value;
};

/// The settings that are in effect, for a report: the switches ("ExportVideo", ...), the crop ("Crop/Left", ...),
/// then the parameters by identifier, those of a multiplexing format as "audience name/identifier". A choice
/// among integers gives its text; an option, filter or task that is off gives false. Passwords are left out.
std::vector<NamedValue> ListSettings(const IPreset& inPreset);

} // namespace Kilnhouse

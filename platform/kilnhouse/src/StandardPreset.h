/*
 * Declares a preset that consists of one State: its format's codes, its settings, and a name,
 * description and save options of its own. The setters change only that State, and the settings
 * are reached through a pointer to const, so a clone can be renamed without affecting its source.
 */
#pragma once

#include "Format.h"

#include <Kilnhouse/Preset.h>

#include <memory>

namespace Kilnhouse {

/// Its settings never change, so clones share them.
class StandardPreset : public ZUP::Implements<IPreset> {
public:
    /// The settings are taken as they are.
    StandardPreset(const FormatRef& inFormat, ExportSettings inSettings);

    /// For a format that is not installed.
    StandardPreset(std::uint32_t inClassCode, std::uint32_t inFileType);

    zkocore::UTF16String GetName() const override { return mState.name; }
    void SetName(zkocore::UTF16View inName) override { mState.name = inName; }
    zkocore::UTF16String GetDescription() const override { return mState.description; }
    void SetDescription(zkocore::UTF16View inDescription) override { mState.description = inDescription; }
    std::uint32_t GetClassCode() const override { return mState.classCode; }
    std::uint32_t GetFileType() const override { return mState.fileType; }
    STQ::ParamListRef GetParams() const override;
    PresetRef Clone() const override;
    void SetSaveOptions(bool inSaveFilters, bool inSaveOtherTasks) override;
    bool GetCropEnabled() const override { return mState.settings->crop.enabled; }
    CropType GetCropType() const override { return mState.settings->crop.type; }
    CropInsets GetCropInsets() const override { return mState.settings->crop.insets; }
    // Gives the full settings whatever the save options say; GetSettingsToSave applies those.
    ExportSettings GetSettings() const override { return *mState.settings; }
    ExportSettings GetSettingsToSave() const override;

private:
    // Clone copies this struct as a whole, so a member added here is cloned without further code.
    struct State {
        std::uint32_t classCode;
        std::uint32_t fileType;
        // Null when the format is not installed; the codes then still tell what the preset is for.
        FormatRef format;
        std::shared_ptr<const ExportSettings> settings;
        zkocore::UTF16String name = {};
        zkocore::UTF16String description = {};
        bool saveFilters = true;
        bool saveOtherTasks = true;
    };

    explicit StandardPreset(State inState) : mState(std::move(inState)) {}

    State mState;
};

} // namespace Kilnhouse

/*
 * Implements a preset on settings that are shared and not altered: whatever has to differ is built
 * as a copy or a new tree. CreatePreset is the way in for settings that may not suit the format,
 * since it fits them first, whereas the constructor stores what it gets.
 */
#include "StandardPreset.h"

#include "InstalledFormats.h"
#include "SettingsTree.h"

namespace Kilnhouse {

StandardPreset::StandardPreset(const FormatRef& inFormat, ExportSettings inSettings)
    : mState{inFormat->GetClassCode(), inFormat->GetFileType(), inFormat,
             std::make_shared<ExportSettings>(std::move(inSettings))}
{
}

StandardPreset::StandardPreset(std::uint32_t inClassCode, std::uint32_t inFileType)
    : mState{inClassCode, inFileType, nullptr, std::make_shared<ExportSettings>()}
{
}

STQ::ParamListRef StandardPreset::GetParams() const
{
    // Each call builds a new tree, so changes to the returned parameters do not reach the preset.
    return mState.format ? SettingsTree(mState.format, *mState.settings).GetTopGroups() : ZUP::Make<ParamList>();
}

PresetRef StandardPreset::Clone() const
{
    return PresetRef(new StandardPreset(mState));
}

void StandardPreset::SetSaveOptions(bool inSaveFilters, bool inSaveOtherTasks)
{
    mState.saveFilters = inSaveFilters;
    mState.saveOtherTasks = inSaveOtherTasks;
}

ExportSettings StandardPreset::GetSettingsToSave() const
{
    ExportSettings settings = *mState.settings;
    if (!mState.saveFilters)
        settings.filters.clear();
    if (!mState.saveOtherTasks)
        settings.postEncodeTasks.clear();
    return settings;
}

PresetRef CreatePreset(std::uint32_t inClassCode, std::uint32_t inFileType, const ExportSettings& inSettings)
{
    const FormatRef format = FindFormat(inClassCode, inFileType);
    // With no installed format to fit them to, inSettings are dropped and just the two codes are
    // kept.
    if (!format)
        return ZUP::Make<StandardPreset>(inClassCode, inFileType);
    return ZUP::Make<StandardPreset>(format, FitSettings(format, inSettings));
}

} // namespace Kilnhouse

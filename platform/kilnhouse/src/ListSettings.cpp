/*
 * Flattens a preset into pairs of path and value. The settings are fitted to the installed format
 * and made into a settings tree, and the list is then read from the tree's live parameters rather
 * than from what the preset stored. The export switches come first, then the crop, the targets,
 * the filters and the post-encode tasks.
 */
#include "InstalledFormats.h"
#include "SettingsTree.h"

#include <Kilnhouse/Preset.h>

namespace Kilnhouse {

namespace {

void ListCrop(const CropSettings& inCrop, std::vector<NamedValue>& ioList)
{
    // Indexed by the crop type, so the order must follow the enum's values.
    static constexpr const char16_t* kTypeNames[] = {u"Scale To Fit", u"Black Borders", u"Change Output Size"};
    ioList.push_back({u"Crop", inCrop.enabled});
    if (!inCrop.enabled)
        return;
    ioList.insert(ioList.end(), {{u"Crop/Type", UTF16String(kTypeNames[static_cast<int>(inCrop.type)])},
                                 {u"Crop/Left", inCrop.insets.left},
                                 {u"Crop/Top", inCrop.insets.top},
                                 {u"Crop/Right", inCrop.insets.right},
                                 {u"Crop/Bottom", inCrop.insets.bottom}});
}

Value GetReportedValue(const Param& inParam)
{
    // These are reported as their switch, so an optional number that is off appears as false and
    // not as its value.
    if (inParam.Has(kParamSwitchedGroup) || !inParam.IsSwitchedOn())
        return inParam.IsSwitchedOn();
    if (inParam.GetParamType() == STQ::ParamType::Integer && inParam.HasValueList() && !inParam.HasCustomValue())
        return inParam.GetValueText();
    return inParam.GetValue();
}

void ListParams(const Param& inGroup, const UTF16String& inPrefix, std::vector<NamedValue>& ioList)
{
    inGroup.Visit([&](const Param& inParam) {
        Value value = GetReportedValue(inParam);
        // IsInEffect does not ask a parameter's own switch: a filter that is off is still listed,
        // as false, while its children drop out.
        if (inParam.IsInEffect() && !inParam.IsPassword() && value != Value())
            ioList.push_back({inPrefix + inParam.GetIdentifier(), std::move(value)});
    });
}

} // namespace

std::vector<NamedValue> ListSettings(const IPreset& inPreset)
{
    const FormatRef format = FindFormat(inPreset.GetClassCode(), inPreset.GetFileType());
    // An uninstalled format gives an empty list, without even the export switches.
    if (!format)
        return {};

    const ExportSettings settings = FitSettings(format, inPreset.GetSettings());
    std::vector<NamedValue> list{{u"ExportVideo", settings.exportVideo},
                                 {u"ExportAudio", settings.exportAudio},
                                 {u"OpenInHandsetry", settings.openInHandsetry}};
    if (settings.exportVideo)
        ListCrop(settings.crop, list);

    const SettingsTree tree(format, settings);
    for (const auto& target : tree.GetTargets()->GetEntries()) {
        // Taking the tab out of this call's own tree keeps Visit from reaching its parameters.
        if (!settings.exportVideo)
            target->GetChildren()->RemoveParam(kVideoTabGroup);
        if (!settings.exportAudio)
            target->GetChildren()->RemoveParam(kAudioTabGroup);
        const UTF16String name = target->GetDisplayName().empty() ? target->GetIdentifier() : target->GetDisplayName();
        // With a target named Main, the identifier Width becomes Main/Width, or plain Width where
        // the format allows just one target.
        ListParams(*target, format->GetMaxTargetCount() == 1 ? UTF16String() : name + u'/', list);
    }
    for (const auto& groups : {tree.GetFilters(), tree.GetPostEncodeTasks()}) {
        for (const auto& group : groups->GetEntries())
            ListParams(*group, {}, list);
    }
    return list;
}

} // namespace Kilnhouse

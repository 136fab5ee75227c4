/*
 * Turns presets into XML files and back. Reading gets the heading (codes, name and description)
 * from ReadSettingsDocument and the export settings from ReadBody, then builds the preset from
 * both; writing fills a SettingsDocument in the same two steps and saves its root. The read and
 * write helpers come in pairs that must agree on element and attribute names, because a name that
 * does not match is read as missing and replaced by a default without an error.
 */
#include <Kilnhouse/FileBasedPresetHandler.h>

#include "SettingsXml.h"

namespace Kilnhouse {

namespace {

using zkocore::xml::Element;

constexpr char kRootName[] = "Preset";

CropSettings ReadCrop(const Element& inElement)
{
    const auto inset = [&](std::string_view inSide) { return inElement.GetInt(inSide).value_or(0); };
    // The values follow the member order of CropSettings: switch, type, insets. An attribute that
    // is missing gives a crop that is off, type 0 or an inset of 0.
    return {inElement.GetBool("on").value_or(false),
            static_cast<CropType>(inElement.GetInt("type").value_or(0)),
            {inset("left"), inset("top"), inset("right"), inset("bottom")}};
}

void WriteCrop(const CropSettings& inCrop, Element& ioElement)
{
    // The type is stored as its number, so renumbering CropType would change the meaning of
    // presets already saved.
    ioElement.SetBool("on", inCrop.enabled)
        .SetInt("type", static_cast<std::int32_t>(inCrop.type))
        .SetInt("left", inCrop.insets.left)
        .SetInt("top", inCrop.insets.top)
        .SetInt("right", inCrop.insets.right)
        .SetInt("bottom", inCrop.insets.bottom);
}

ExportSettings ReadBody(const Element& inRoot)
{
    ExportSettings settings;
    // Without these attributes both media count as switched on.
    settings.exportVideo = inRoot.GetBool("video").value_or(true);
    settings.exportAudio = inRoot.GetBool("audio").value_or(true);
    settings.openInHandsetry = inRoot.GetBool("openInHandsetry").value_or(false);
    // Targets add up in the order of the file, whereas a repeated Filters, Tasks or Crop element
    // replaces the earlier one. Elements with other names are skipped, and a part that is absent
    // keeps the default of ExportSettings.
    for (const Element& child : inRoot.children) {
        if (child.name == "Target")
            settings.targets.push_back(
                {child.Get("name").value_or(u""), ReadSettings(child), child.GetInt("number").value_or(0)});
        else if (child.name == "Filters")
            settings.filters = ReadSettings(child);
        else if (child.name == "Tasks")
            settings.postEncodeTasks = ReadSettings(child);
        else if (child.name == "Crop")
            settings.crop = ReadCrop(child);
    }
    return settings;
}

void WriteBody(const ExportSettings& inSettings, Element& ioRoot)
{
    ioRoot.SetBool("video", inSettings.exportVideo)
        .SetBool("audio", inSettings.exportAudio)
        .SetBool("openInHandsetry", inSettings.openInHandsetry);
    WriteCrop(inSettings.crop, ioRoot.AddChild("Crop"));
    // The list position is kept by the order of the elements; the number is a separate value that
    // ReadBody restores.
    for (const TargetSettings& target : inSettings.targets)
        WriteSettings(target.settings,
                      ioRoot.AddChild("Target").Set("name", target.name).SetInt("number", target.number));
    WriteSettings(inSettings.filters, ioRoot.AddChild("Filters"));
    WriteSettings(inSettings.postEncodeTasks, ioRoot.AddChild("Tasks"));
}

} // namespace

PresetRef FileBasedPresetHandler::ReadPresetFromFile(zkocore::UTF16View inPath)
{
    const std::optional<SettingsDocument> document = ReadSettingsDocument(inPath, kRootName);
    // A file that yields no document gives an empty reference, which callers must test for.
    if (!document)
        return nullptr;
    PresetRef preset = CreatePreset(document->classCode, document->fileType, ReadBody(document->root));
    preset->SetName(document->name);
    preset->SetDescription(document->description);
    return preset;
}

ZUP::Result FileBasedPresetHandler::WritePresetToFile(const PresetRef& inPreset, zkocore::UTF16View inPath)
{
    if (!inPreset)
        return kErrInvalidArgument;
    SettingsDocument document{{kRootName},
                              inPreset->GetClassCode(),
                              inPreset->GetFileType(),
                              inPreset->GetName(),
                              inPreset->GetDescription()};
    WriteHeading(document);
    WriteBody(inPreset->GetSettingsToSave(), document.root);
    return zkocore::xml::WriteFile(inPath, document.root) ? ZUP::kSuccess : kErrWriteFailed;
}

} // namespace Kilnhouse

/*
 * Reads a flat preset file into its codes, names and settings, and gives nothing when the document
 * cannot be read.
 */
#include "LegacyPreset.h"

#include "SettingsXml.h"

namespace Kilnhouse {

std::optional<LegacyPreset> ReadLegacyPresetFile(zkocore::UTF16View inPath)
{
    const std::optional<SettingsDocument> document = ReadSettingsDocument(inPath, "LegacyPreset");
    if (!document)
        return std::nullopt;
    const zkocore::xml::Element& root = document->root;
    // An absent audio or video attribute counts as true.
    return LegacyPreset{document->classCode,
                        document->fileType,
                        {root.GetBool("audio").value_or(true), root.GetBool("video").value_or(true), document->name,
                         document->description},
                        ReadSettings(root)};
}

} // namespace Kilnhouse

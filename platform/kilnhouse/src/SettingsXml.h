#pragma once

#include <Kilnhouse/ExportSettings.h>
#include <zkocore/Xml.h>

namespace Kilnhouse {

/// What preset files and legacy preset files have in common: a root element with version="1", the format's two
/// codes, a name and a description.
struct SettingsDocument {
    zkocore::xml::Element root;
    std::uint32_t classCode = 0;
    std::uint32_t fileType = 0;

    /// The file's title when it gives no name.
    zkocore::UTF16String name = {};
    zkocore::UTF16String description = {};
};

/// Nothing for a file that is unreadable or has another root element or version.
std::optional<SettingsDocument> ReadSettingsDocument(zkocore::UTF16View inPath, std::string_view inRootName);

/// Sets the root's attributes from the other fields.
void WriteHeading(SettingsDocument& ioDocument);

/// One child for each setting, named after its type: <Integer id="CRVNVideoWidth" value="640"/>, and likewise Bool,
/// Float, FrameRate (ticks per frame), Text, Ratio ("4:3") and Group. on="false" marks one that is switched off.
/// Secret settings are not written; children that make no sense are not read.
void WriteSettings(const std::vector<Setting>& inSettings, zkocore::xml::Element& ioParent);
std::vector<Setting> ReadSettings(const zkocore::xml::Element& inParent);

} // namespace Kilnhouse

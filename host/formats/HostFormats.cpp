/*
 * Gathers the format descriptions, hands them to Kilnhouse, and derives a user preset folder for
 * each format from its class code and file type.
 */
#include "HostFormats.h"

#include "FormatList.h"

#include <zkocore/File.h>

#include <array>
#include <cstdio>

namespace host {

std::vector<Kilnhouse::FormatDescription> DescribeFormats()
{
    return {DescribeAvi(),          DescribeH264(),          DescribeGlimmerVideo(),
            DescribeWindowsMedia(), DescribeWaveformAudio(), DescribePngImage()};
}

void InstallFormats()
{
    Kilnhouse::InstallFormats(DescribeFormats());
}

Kilnhouse::PresetContextRef UserPresetFolders::GetPresetManagerContext(const KXR::ModuleRef& inModule)
{
    return Kilnhouse::CreatePresetManagerContext(inModule);
}

zkocore::UTF16String UserPresetFolders::GetUserPresetFolder(const KXR::ModuleRef& inModule)
{
    // Named by the codes, which outlast a change of the format's name.
    std::array<char, sizeof("00000000-00000000")> name{};
    // A 32-bit code fills eight hex digits, padded with zeros, so the name has 8 + 1 + 8 = 17
    // characters; the array has 18 places, the last for the terminating null.
    std::snprintf(name.data(), name.size(), "%08X-%08X", inModule->GetClassCode(), inModule->GetFileType());
    return zkocore::file::GetUserDataFolder() + u"/vnt/presets/" + zkocore::utility::AsciiToUTF16(name.data());
}

} // namespace host

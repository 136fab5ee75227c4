/*
 * Checks the host's export formats through the interfaces that a client of the host uses. The
 * fixture installs the formats and creates a host; ForEachPreset walks the host's modules, fetches
 * their system presets and hands a freshly set up exporter to the test's function. Kinds, flags
 * and help texts are checked on the plain descriptions instead, without an exporter, and the
 * preset folders need only the modules.
 */
#include "HostFormats.h"
#include "PatternClip.h"

#include <Kilnhouse/ExporterHost.h>
#include <ZUP/ClassFactory.h>
#include <zkocore/File.h>

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace {

using namespace Kilnhouse;
using zkocore::UTF16String;
using zkocore::utility::UTF16to8;

class HostFormats : public testing::Test {
protected:
    HostFormats()
    {
        host::InstallFormats();
        mHost = ZUP::ClassFactory::Create<ExporterHost>(kExporterHostClassID);
    }

    /// Calls the function with an exporter for each system preset, and "format/preset".
    template <class Function>
    void ForEachPreset(const Function& inFunction)
    {
        const auto clip = ZUP::Make<host::PatternClip>();
        for (const KXR::ModuleRef& module : mHost->ListExporterModules()) {
            const std::vector<PresetRef> presets = mFolders.GetPresetManagerContext(module)->GetSystemPresets();
            // Without this floor, a format that lost its presets would pass unnoticed, because the
            // loop below would simply not run.
            EXPECT_GE(presets.size(), 3U);
            for (const PresetRef& preset : presets) {
                const std::string name = UTF16to8(module->GetDisplayName() + u'/' + preset->GetName());
                SCOPED_TRACE(name);
                // A new exporter for each preset keeps the settings of the one before out of the
                // results.
                const ExporterRef exporter = mHost->CreateExporter(clip, clip, module);
                // A failure here leaves ForEachPreset, so the remaining presets are not visited,
                // while the test that called it goes on.
                ASSERT_EQ(exporter->ApplyPreset(preset), ZUP::kSuccess);
                inFunction(*exporter, name);
            }
        }
    }

    ZUP::InterfaceRef<ExporterHost> mHost;
    host::UserPresetFolders mFolders;
};

// Flattens the tree depth first: a group is followed by its children and only then by its next
// sibling.
void CollectParams(const std::vector<ParamDescription>& inParams, std::vector<ParamDescription>& ioAll)
{
    for (const ParamDescription& param : inParams) {
        ioAll.push_back(param);
        CollectParams(param.children, ioAll);
    }
}

TEST_F(HostFormats, EverySystemPresetIsValidAndHasASummaryOfItsOwn)
{
    std::set<UTF16String> summaries;
    ForEachPreset([&](IExporter& inExporter, const std::string&) {
        EXPECT_TRUE(inExporter.ValidateSettings());
        const ExportSummary summary = inExporter.GetSummary();
        EXPECT_FALSE(summary.video.empty() || summary.audio.empty() || summary.bitRate.empty());
        // The set outlives the lambda's calls, so the joined texts must differ between formats
        // too, not just within one.
        EXPECT_TRUE(summaries.insert(summary.video + summary.audio + summary.bitRate).second);
    });
}

TEST_F(HostFormats, DataRatesAndExtensionsFollowThePreset)
{
    std::map<std::string, std::pair<UTF16String, std::uint32_t>> outputs;
    ForEachPreset([&](IExporter& inExporter, const std::string& inName) {
        OutputInfo info;
        // On failure this leaves the lambda before an entry is made, and outputs.at() below then
        // throws for that name.
        ASSERT_EQ(inExporter.GetOutputInfo(0, info), ZUP::kSuccess);
        inExporter.GetFileExtension(outputs[inName].first);
        outputs[inName].second = info.dataRate;
    });

    // The rates are in bytes per second. An uncompressed frame takes 720 * 480 * 3 = 1036800
    // bytes, which at 30000/1001 frames makes about 31072927, plus 192000 for the sound.
    // Compressed formats add bits and divide by 8: 5128000 / 8 = 641000.
    const std::tuple<const char*, const char16_t*, double> expected[] = {
        {"AVI/NTSC Uncompressed", u"avi", 720 * 480 * 3 * 30000.0 / 1001 + 48000 * 2 * 2},
        {"H.264/HD 720p 25", u"mp4", (5000000 + 128000) / 8},
        {"H.264/Broadcast 1080i 25", u"ts", (18000000 + 256000) / 8},
        {"H.264/3GPP 176x144", u"3gp", (100000 + 32000) / 8},
        {"Glimmer Video/Web 360p", u"glv", (600000 + 96000) / 8},
        {"Windows Media/Streaming, Slow Lines", u"wmv", (212000 + 48000) / 8},
        {"Waveform Audio/96 kHz 24-bit 5.1", u"wav", 96000 * 3 * 6},
        {"PNG Image/Thumbnail", u"png", 0},
    };
    for (const auto& [name, extension, bytesPerSecond] : expected) {
        EXPECT_EQ(outputs.at(name).first, extension) << name;
        // The tolerance of 1 admits either way of rounding a fractional rate such as NTSC's.
        EXPECT_NEAR(outputs.at(name).second, bytesPerSecond, 1) << name;
    }
}

// The window's tests rely on these formats to reach every kind of row.
TEST_F(HostFormats, TogetherTheyHaveEveryKindAndFlagAndAllHaveHelp)
{
    std::vector<ParamDescription> params;
    for (const FormatDescription& format : host::DescribeFormats()) {
        for (const auto& list :
             {format.video.value_or(MediumDescription()).params, format.audio.value_or(MediumDescription()).params,
              format.otherTabs, format.filters, format.postEncodeTasks})
            CollectParams(list, params);
    }

    std::set<int> kinds;
    std::uint32_t flags = 0;
    for (const ParamDescription& param : params) {
        kinds.insert(static_cast<int>(param.type));
        flags |= param.flags;
        EXPECT_FALSE(param.name.empty() || param.description.empty()) << UTF16to8(param.identifier);
    }
    // A std::set iterates in ascending order, so the numbers must be listed that way here.
    EXPECT_THAT(kinds, testing::ElementsAre(1, 2, 3, 4, 6, 7, 8, 11));
    // With kParamRequired as the highest flag bit, this is that bit and all below it: a bit of 8
    // would give 15.
    EXPECT_EQ(flags, 2 * kParamRequired - 1);
}

TEST_F(HostFormats, EachFormatHasItsOwnFolderInTheUsersData)
{
    std::set<UTF16String> folders;
    for (const KXR::ModuleRef& module : mHost->ListExporterModules()) {
        const UTF16String folder = mFolders.GetUserPresetFolder(module);
        EXPECT_TRUE(folder.starts_with(zkocore::file::GetUserDataFolder() + u"/vnt/"));
        folders.insert(folder);
    }
    // Two formats that shared a folder would collapse into one entry and leave fewer than six.
    EXPECT_EQ(folders.size(), 6U);
}

} // namespace

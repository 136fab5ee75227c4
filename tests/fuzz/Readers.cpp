// The libFuzzer entry for every reader of outside input. VNT_FUZZ_READER names the one to run; see scripts/fuzz.
// Besides surviving, a reader must accept again what is written back from its result.

#include "CropProportionsFile.h"
#include "FrameRateFromCode.h"
#include "HostFormats.h"
#include "PatternClip.h"
#include "Sandbox.h"
#include "TXMPIterator.h"

#include <Kilnhouse/ExporterHost.h>
#include <Kilnhouse/FileBasedPresetHandler.h>
#include <Kilnhouse/Preferences.h>
#include <ZUP/ClassFactory.h>
#include <ZUP/Timecode.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

namespace {

using namespace Kilnhouse;

// Aborts so that libFuzzer sees a crash and keeps the input. Unlike assert, it also works in
// builds that define NDEBUG.
void Require(bool inHolds, const char* inPromise)
{
    if (inHolds)
        return;
    std::fprintf(stderr, "broken: %s\n", inPromise);
    std::abort();
}

ZUP::InterfaceRef<ExporterHost> MakeHost()
{
    return ZUP::ClassFactory::Create<ExporterHost>(kExporterHostClassID);
}

ExporterRef MakeExporter(const KXR::ModuleRef& inModule)
{
    // One clip serves all inputs of the process, while each call gets a new host and exporter.
    static const auto sClip = ZUP::Make<host::PatternClip>();
    return MakeHost()->CreateExporter(sClip, sClip, inModule);
}

/// What the dialog does with settings that it has loaded.
void Use(IExporter& ioExporter)
{
    OutputInfo info;
    ioExporter.GetOutputInfo(0, info);
    ioExporter.GetSummary();
    if (const VideoProviderRef output = ioExporter.GetOutputVideoProvider())
        output->GetFrameBounds();

    PresetRef preset;
    ioExporter.GetCurrentPreset(preset);
    ListSettings(*preset);
    // A different name from the input's, so the check cannot be met by the file that was read in
    // the first place.
    const zkocore::UTF16String path = test::SandboxPath("again.epr");
    FileBasedPresetHandler::WritePresetToFile(preset, path);
    Require(static_cast<bool>(FileBasedPresetHandler::ReadPresetFromFile(path)), "a written preset can be read");
}

void ReadPreset(std::string_view inBytes)
{
    const PresetRef preset = FileBasedPresetHandler::ReadPresetFromFile(test::WriteSandboxFile("in.epr", inBytes));
    KXR::ModuleRef module;
    // Refusing the input is a proper outcome, as is a preset for a format that no module handles.
    // The preset is tested first because the rest of the condition uses it.
    if (!preset || ZUP::Failed(MakeHost()->FindExporterModule(module, preset->GetFileType(), preset->GetClassCode())))
        return;
    const ExporterRef exporter = MakeExporter(module);
    // The result is not looked at: whatever state the settings leave the exporter in, Use must get
    // through it.
    exporter->ApplyPreset(preset);
    Use(*exporter);
}

void ReadLegacyPreset(std::string_view inBytes)
{
    const zkocore::UTF16String path = test::WriteSandboxFile("in.vpr", inBytes);
    KXR::ModuleRef module;
    // The file is read twice, here by the host to find the module and then by that module's
    // exporter to import the settings.
    if (ZUP::Failed(MakeHost()->ReadLegacyPreset(module, path)))
        return;
    const ExporterRef exporter = MakeExporter(module);
    LegacyPresetInfo info;
    exporter->ImportLegacyPreset(path, info);
    Use(*exporter);
}

void ReadPreferences(std::string_view inBytes)
{
    // Written before the preferences are first asked for, so that they find this file.
    test::WriteSandboxFile("config/vnt/preferences.xml", inBytes);
    auto& preferences = VNT::foundation::CPreferences::GetInstance();
    std::int32_t number = 0;
    bool flag = false;
    zkocore::UTF16String text;
    preferences.GetBool("SummaryExpanded", flag);
    preferences.GetString("Source", text);
    // One variable takes all four values, since only the reading matters here.
    preferences.GetSettingsWindowPos(number, number, number, number);
    // The order counts: 7 is stored, then read back. GetInt's own result is checked too, because
    // number could already hold 7 from the window position.
    Require(preferences.SetInt("Aspect", 7) && preferences.GetInt("Aspect", number) && number == 7,
            "a preference can be stored over any file");
}

void ReadCuePoints(std::string_view inBytes)
{
    CuePointStoreRef store;
    // Any module will do, but there must be one; SetUp installs the formats before a reader runs.
    MakeExporter(MakeHost()->ListExporterModules().front())->GetCuePointStore(store);
    const zkocore::UTF16String path = test::WriteSandboxFile("in.xml", inBytes);
    std::vector<CuePoint> first;
    std::vector<CuePoint> second;
    // The result is ignored. Even after a file that was refused, the store must write one that
    // reads back with the same number of points.
    store->ReadCuePointsFromFile(path, first);
    store->WriteCuePointsToFile(path);
    // Only the number of cue points is compared, not their content. The && makes sure that second
    // is filled before its size is taken.
    Require(store->ReadCuePointsFromFile(path, second) == ZUP::kSuccess && second.size() == first.size(),
            "written cue points can be read");
}

void ReadXMP(std::string_view inBytes)
{
    const auto valuesOf = [](const TXMPMeta& inPacket) {
        // Sorted by path, so the packet may be written in another order. Values with the same path
        // keep their sequence, and the comparison includes it.
        std::multimap<std::string, std::string> values;
        TXMPIterator iterator(inPacket);
        for (std::string path, value; iterator.Next(nullptr, &path, &value);)
            values.emplace(path, value);
        return values;
    };

    TXMPMeta packet;
    try {
        packet.ParseFromBuffer(inBytes.data(), inBytes.size());
    } catch (const XMP_Error&) {
        return;
    }
    std::string text;
    // Outside any try block, so an exception from writing a packet that was accepted ends the
    // process and counts as a finding.
    packet.SerializeToBuffer(&text);
    // Stays empty when the constructor throws, which turns the exception into the broken promise
    // reported below. That check must come before the packet is dereferenced.
    std::optional<TXMPMeta> again;
    try {
        again.emplace(text.data(), text.size());
    } catch (const XMP_Error&) {
    }
    Require(again.has_value(), "a written packet can be read");
    Require(valuesOf(*again) == valuesOf(packet), "a packet keeps its values");
}

void ReadCropProportions(std::string_view inBytes)
{
    // Refused input simply yields nothing to loop over.
    for (const VNTUI::CropProportions& proportions : VNTUI::ParseCropProportions(inBytes))
        Require(proportions.width > 0 && proportions.height > 0, "proportions are positive");
}

void ReadTimecode(std::string_view inBytes)
{
    // Each input is tried in all of these formats, with a new Timecode for each so that nothing
    // carries over.
    for (const ZUP::TimeDisplayCode code : {0, 100, 102, 103, 106, 109, 111, 112, 200, 201}) {
        ZUP::Timecode timecode;
        timecode.SetFormat(code, VNT::FrameRateFromCode(code, ZUP::FrameRate(48000.0)));
        timecode.SetTime(zkocore::utility::UTF8to16(inBytes));
        // The way back is only demanded up to 24 hours, or 86400 seconds, in either direction;
        // longer times are still parsed but not compared.
        if (std::abs(timecode.GetTime().GetSeconds()) <= 24 * 3600)
            Require(timecode.Parse(timecode.GetString()) == timecode.GetTime(), "a written time code can be read");
    }
}

using Reader = void (*)(std::string_view);

// Runs once for the process. The sandbox is static because the readers write into it until the
// end, and it is made first so that the rest of the setup already finds it.
Reader SetUp()
{
    static const test::Sandbox sSandbox;
    host::InstallFormats();
    TXMPMeta::Initialize();

    const std::map<std::string, Reader> readers{{"preset", ReadPreset},
                                                {"legacy-preset", ReadLegacyPreset},
                                                {"preferences", ReadPreferences},
                                                {"cue-points", ReadCuePoints},
                                                {"xmp", ReadXMP},
                                                {"crop-proportions", ReadCropProportions},
                                                {"time-code", ReadTimecode}};
    const char* name = std::getenv("VNT_FUZZ_READER");
    // Aborts on a missing or unknown name, so at() below always finds its entry. The null test has
    // to come first, as a string cannot be made from a null pointer.
    Require(name != nullptr && readers.contains(name), "VNT_FUZZ_READER names a reader");
    return readers.at(name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* inData, std::size_t inSize)
{
    // Set up with the first input and kept for all later ones. It is a plain function pointer, so
    // it outlives the map it came from.
    static const Reader sReader = SetUp();
    sReader({reinterpret_cast<const char*>(inData), inSize});
    return 0;
}

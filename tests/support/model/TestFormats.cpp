/*
 * Describes a handful of tiny export formats in code and builds the clips and presets that tests
 * feed to them. The formats start from one video template and are then altered, so each states
 * just what sets it apart. Lookups go by display name through a standard exporter host, and
 * presets take their codes from the module found, so the formats must be installed first.
 */
#include "TestFormats.h"

#include "PatternClip.h"
#include "Sandbox.h"

#include <Kilnhouse/FormatDescription.h>
#include <Kilnhouse/ParamIdentifiers.h>
#include <Kilnhouse/StandardExporterHost.h>

namespace test {

using namespace Kilnhouse;

namespace {

// The lower bound is 1 unless the default lies below it: the codec's default 0 gives a range of 0
// to 100000, the width's 720 gives 1 to 100000.
ParamDescription Integer(const char16_t* inIdentifier, std::int32_t inDefault)
{
    return {.type = STQ::ParamType::Integer,
            .identifier = inIdentifier,
            .name = inIdentifier,
            .defaultValue = inDefault,
            .minimum = std::min(inDefault, 1),
            .maximum = 100000};
}

ParamDescription Group(const char16_t* inName, ParamDescription inChild)
{
    return {.identifier = inName, .name = inName, .children = {std::move(inChild)}};
}

TargetSettings WithWidth(std::int32_t inWidth, const char16_t* inName = u"")
{
    return {inName, {{kVideoWidthParam, inWidth}}};
}

// The class code is the same for each format, so the file types have to differ to tell them apart.
FormatDescription VideoFormat(const char16_t* inName, std::uint32_t inFileType, const char16_t* inExtension)
{
    return {.name = inName,
            .classCode = ZUP::FourCC("????"),
            .fileType = inFileType,
            .extensions = {{inExtension}},
            .video = MediumDescription{
                {Integer(kVideoCodecParam, 0), Integer(kVideoWidthParam, 720), Integer(kVideoHeightParam, 480)}}};
}

} // namespace

void InstallTestFormats()
{
    FormatDescription sound = VideoFormat(u"Sound", ZUP::FourCC("WAVE"), u"wav");
    sound.video.reset();
    // The movie below copies this audio description, so it has to be set first.
    sound.audio = MediumDescription{{Integer(kAudioSampleRateParam, 48000)}};

    FormatDescription movie = VideoFormat(u"Movie", ZUP::FourCC("AVIV"), u"avi");
    movie.audio = sound.audio;
    movie.extensions.insert(movie.extensions.begin(), {u"mov", {kVideoCodecParam, {1}}});
    movie.filters = {Group(u"Blur", Integer(u"Radius", 1))};
    movie.postEncodeTasks = {Group(u"Upload", Integer(u"Port", 21))};
    movie.systemPresets = {{u"Small", u"For phones", {{WithWidth(320)}}},
                           {u"Large", u"For screens", {{WithWidth(1920)}}}};

    FormatDescription still = VideoFormat(u"Still", ZUP::FourCC("PNG "), u"png");
    still.still = true;
    still.video->params.push_back(
        {.type = STQ::ParamType::Bool, .identifier = kStillSequenceParam, .defaultValue = false});
    // "Single" sets nothing and so leaves the sequence switch at its default, false; "Sequence"
    // turns it on.
    still.systemPresets = {{u"Single"}, {u"Sequence", u"", {{TargetSettings{u"", {{kStillSequenceParam, true}}}}}}};

    FormatDescription multiplexer = VideoFormat(u"Windows Media", ZUP::FourCC("WMV "), u"wmv");
    multiplexer.maxTargetCount = 3;
    multiplexer.targetTemplates = {WithWidth(160, u"Slow"), WithWidth(640, u"Fast")};
    multiplexer.systemPresets = {{u"Streaming", u"", {{WithWidth(176, u"Modem")}}}};

    FormatDescription hidden = VideoFormat(u"Hidden", ZUP::FourCC("HIDE"), u"bin");
    hidden.unlisted = true;

    InstallFormats({sound, movie, still, multiplexer, hidden});
}

KXR::ModuleRef FindModule(zkocore::UTF16View inName)
{
    // This host is made directly and not through the class factory, so a scripted host in the
    // factory does not affect the search. The first match wins, and an unknown name gives null.
    for (const KXR::ModuleRef& module : ZUP::Make<StandardExporterHost>()->ListExporterModules()) {
        if (module->GetDisplayName() == inName)
            return module;
    }
    return nullptr;
}

zkocore::UTF16String SandboxPresetFolders::GetFolder()
{
    return SandboxPath("presets");
}

PresetContextRef SandboxPresetFolders::GetPresetManagerContext(const KXR::ModuleRef& inModule)
{
    return CreatePresetManagerContext(inModule);
}

host::ClipRef MakeTinyClip(double inSeconds)
{
    return ZUP::Make<host::PatternClip>(
        host::ClipInfo{u"Tiny", 64, 36, {}, ZUP::kFrameRate_VideoPAL, ZUP::Time::FromSeconds(inSeconds)});
}

PresetRef MakePreset(zkocore::UTF16View inName, std::int32_t inWidth, zkocore::UTF16View inFormat)
{
    // inFormat has to name an installed format, since the module is used right away.
    const KXR::ModuleRef module = FindModule(inFormat);
    PresetRef preset = CreatePreset(module->GetClassCode(), module->GetFileType(), {{WithWidth(inWidth)}});
    preset->SetName(inName);
    return preset;
}

std::int32_t WidthOf(const PresetRef& inPreset)
{
    // Needs a preset with the width parameter, which the audio-only "Sound" does not declare.
    return inPreset->GetParams()->FindParam(kVideoWidthParam)->Read<std::int32_t>();
}

} // namespace test

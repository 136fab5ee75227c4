/*
 * Describes a made-up export format as plain data and builds a test fixture round an exporter for
 * it. Parameters refer to one another by identifier, in conditions, limits, summaries and data
 * rates alike, so renaming one means changing those strings too. The constructor installs the
 * descriptions, then makes the host, then the exporter, and the helpers work on that one exporter.
 * An edit finds a parameter by identifier, writes its value and reports the change under the top
 * group it belongs to.
 */
#include "SampleFormat.h"

#include <ZUP/ClassFactory.h>

namespace test {

using namespace Kilnhouse;
using STQ::ParamType;
using STQ::Ratio;
using zkocore::UTF16String;
using zkocore::UTF16View;

namespace {

// The identifier fills two fields, and the braces below rely on the member order of
// ParamDescription. Limits left out stay empty values, as for Bool and Button.
ParamDescription Leaf(ParamType inType, const char16_t* inIdentifier, Value inDefault, Value inMinimum = {},
                      Value inMaximum = {}, std::uint32_t inFlags = 0)
{
    return {inType, inIdentifier, inIdentifier, {}, inDefault, inMinimum, inMaximum, {}, inFlags};
}

MediumDescription DescribeVideo()
{
    // The codec starts at 1, so this condition does not hold until a test picks 2. It governs both
    // Quality and the second data rate entry, which keeps the two in step.
    const Condition secondCodec{kVideoCodecParam, {2}};
    ParamDescription codec = Leaf(ParamType::Integer, kVideoCodecParam, 1);
    codec.choices = {{u"One", 1}, {u"Two", 2}, {u"Three", 3}};
    ParamDescription depth = Leaf(ParamType::Integer, u"Depth", 24);
    // The 32 bit choice is tied to codecs 1 and 2, so codec 3 leaves 24 bit alone.
    depth.choices = {{u"24 bit", 24}, {u"32 bit", 32, {kVideoCodecParam, {1, 2}}}};
    ParamDescription quality = Leaf(ParamType::Integer, u"Quality", 50, 0, 100);
    quality.shownWhen = secondCodec;
    ParamDescription peak = Leaf(ParamType::Floating, u"Peak", 200.0, 1.0, 1000.0);
    // The limit is another parameter's value, not a number. The defaults respect it: 200 against
    // 80.
    peak.notBelow = u"Rate";
    ParamDescription width = Leaf(ParamType::Integer, kVideoWidthParam, 320, 16, 4096);
    width.enabledWhen = {kResizeVideoParam, {true}};
    ParamDescription match = Leaf(ParamType::Button, u"Match", {});
    match.action = ButtonAction::MatchSource;

    return {
        .params = {codec,
                   depth,
                   quality,
                   Leaf(ParamType::Bool, kResizeVideoParam, true),
                   width,
                   Leaf(ParamType::Integer, kVideoHeightParam, 240, 16, 4096),
                   Leaf(ParamType::FrameRate, kVideoFrameRateParam, ZUP::kFrameRate_Film24, ZUP::FrameRate(1.0),
                        ZUP::kFrameRate_Video60),
                   Leaf(ParamType::Ratio, kVideoPixelAspectParam, Ratio(1, 1), Ratio(1, 1), Ratio(256, 256)),
                   match,
                   {.identifier = u"Rates",
                    .children = {Leaf(ParamType::Floating, u"Rate", 80.0, 1.0, 1000.0), peak,
                                 Leaf(ParamType::Integer, u"Keys", 10, 1, 99, kParamOptional),
                                 Leaf(ParamType::Button, u"Reset", {})}}},
        .summary = {u"{CRVNVideoWidth}x{CRVNVideoHeight}", u"{CRVNVideoCodec}", u"quality {Quality}", u"keys {Keys}"},
        .dataRate = {{1000, {u"Rate"}}, {8, {u"Quality"}, secondCodec}}};
}

MediumDescription DescribeAudio()
{
    // The default equals the minimum, 8000, so a test can move the rate in one direction only.
    return {.params = {Leaf(ParamType::Integer, kAudioSampleRateParam, 8000, 8000, 48000)},
            .summary = {u"{CRVNAudioSampleRate} Hz"},
            .dataRate = {{2, {kAudioSampleRateParam}}}};
}

} // namespace

FormatDescription DescribeSampleFormat()
{
    // With codec 2 the conditions of both extensions hold, and the conditional one stands first;
    // with the default codec 1 just "smp" remains.
    return {
        .name = u"Sample",
        .classCode = kClassCode,
        .fileType = kSampleType,
        .extensions = {{u"two", {kVideoCodecParam, {2}}}, {u"smp"}},
        .video = DescribeVideo(),
        .audio = DescribeAudio(),
        .bitRateSummary = {u"video {Rate}"},
        .filters = {{.identifier = u"Blur", .children = {Leaf(ParamType::Floating, u"Radius", 1.0, 0.0, 9.0)}}},
        .postEncodeTasks = {{.identifier = u"Upload",
                             .name = u"Upload",
                             .children = {Leaf(ParamType::Text, u"Server", UTF16String(), {}, {}, kParamRequired),
                                          Leaf(ParamType::Text, u"Password", UTF16String(), {}, {}, kParamPassword)}}},
        .maxTargetCount = 3,
        .targetTemplates = {{u"Low", {}, 1}, {u"High", {{u"Rate", 184.0}}, 2}},
        .systemPresets = {{u"Standard", u"As it comes"}}};
}

SampleFormatTest::SampleFormatTest()
    : mClip(ZUP::Make<host::PatternClip>(
          host::ClipInfo{u"Clip", 64, 48, {3, 2}, ZUP::kFrameRate_VideoPAL, ZUP::Time::FromSeconds(10)}))
{
    // The second format has no video part, which gives tests an audio-only case. CreateExporter
    // goes through mHost, so the host has to be made before the exporter.
    InstallFormats({DescribeSampleFormat(),
                    {.name = u"Sound",
                     .classCode = kClassCode,
                     .fileType = kSoundType,
                     .extensions = {{u"snd"}},
                     .audio = DescribeAudio()}});
    mHost = ZUP::ClassFactory::Create<ExporterHost>(kExporterHostClassID);
    mExporter = CreateExporter(kSampleType);
}

// Both installed formats share kClassCode, so the file type alone tells them apart.
KXR::ModuleRef SampleFormatTest::Module(std::uint32_t inFileType) const
{
    KXR::ModuleRef module;
    mHost->FindExporterModule(module, inFileType, kClassCode);
    return module;
}

ExporterRef SampleFormatTest::CreateExporter(std::uint32_t inFileType) const
{
    return mHost->CreateExporter(mClip, mClip, Module(inFileType));
}

PresetRef SampleFormatTest::Snapshot() const
{
    PresetRef preset;
    mExporter->GetCurrentPreset(preset);
    return preset;
}

OutputInfo SampleFormatTest::Output() const
{
    OutputInfo info;
    // ASSERT_EQ cannot be used in a function that returns a value, so a failure is recorded and
    // the test goes on with info as it stands.
    EXPECT_EQ(mExporter->GetOutputInfo(0, info), ZUP::kSuccess);
    return info;
}

STQ::ParamRef SampleFormatTest::Find(UTF16View inIdentifier) const
{
    // The first match wins, in this order, so an identifier used in two of the trees would hide
    // the later one.
    for (const auto& list : {mExporter->GetParamRoot(), mExporter->GetFilterGroup(), mExporter->GetPostEncodeGroup()}) {
        if (STQ::ParamRef param = list->FindParam(inIdentifier))
            return param;
    }
    return nullptr;
}

ZUP::InterfaceRef<STQ::ParamWriter> SampleFormatTest::Writer(UTF16View inIdentifier) const
{
    // Callers dereference the result at once, so the identifier has to exist.
    return Find(inIdentifier).Query<STQ::ParamWriter>();
}

SampleFormatTest::Answer SampleFormatTest::Commit(UTF16View inIdentifier)
{
    STQ::ParamRef top = Find(inIdentifier);
    // Groups in between are climbed through: Rate passes Rates on its way up. The loop stops at
    // nothing but a TopGroup, so the parameter must lie beneath one.
    while (top->GetParamType() != ParamType::TopGroup)
        top = top->GetParent();
    Answer answer;
    EXPECT_EQ(mExporter->ParamChanged(top->GetIdentifier(), inIdentifier, answer.dependents, answer.refreshAll),
              ZUP::kSuccess);
    return answer;
}

void SampleFormatTest::EditEverything()
{
    Edit(kVideoCodecParam, 2);
    Edit(kResizeVideoParam, false);
    // The template argument fixes the type of ParamValue: a frame rate is written as its 64-bit
    // count of ticks per frame.
    Edit<std::uint64_t>(kVideoFrameRateParam, ZUP::kFrameRate_VideoNTSC.GetTicksPerFrame());
    Edit(kVideoPixelAspectParam, Ratio(40, 33));
    // A third has no finite decimal form, so rounding on a trip through text would show.
    Edit(u"Rate", 100.0 / 3);
    Edit(u"Radius", 2.5);
    // Markup characters, a line break, a tab, outer spaces and a character that takes two UTF-16
    // units: text that careless escaping or trimming would change.
    Edit<UTF16String>(u"Server", u" <a>&\"\n\tサーバー😀 ");
    // These three go through the writer without Commit, so ParamChanged is not called for them.
    Writer(u"Keys")->SetOptionOn(true);
    Writer(u"Blur")->SetDisabled(false);
    Writer(u"Upload")->SetDisabled(false);
    // Index 1 is High, the template that sets Rate to 184.
    mExporter->GetTargetTemplates()->GetParam(1)->AddCopyTo(*mExporter->GetParamRoot());
    mExporter->SetAudioEnabled(false, 1);
    mExporter->SetOpenInHandsetry(true);

    const auto crop = mExporter->GetStandardFilterSettings();
    crop->SetCropEnabled(true);
    crop->SetCropType(CropType::BlackBorders);
    // Four different insets, so that two swapped sides would be noticed.
    crop->SetCropInsets(1, 2, 3, 4);
}

} // namespace test

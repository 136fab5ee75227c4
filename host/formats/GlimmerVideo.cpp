/*
 * Describes the Glimmer Video format as data. DescribeGlimmerVideo is the entry point and gathers
 * what Video, Presets and the shared builders return. Conditions link the parameters: transparency
 * depends on the Plus codec, and the sides of the frame on the resize switch. The presets set the
 * same identifiers, so their values have to suit those conditions.
 */
#include "CommonParams.h"
#include "FormatList.h"

namespace host {

using namespace Kilnhouse;

namespace {

enum Codec : std::int32_t { kClassic, kPlus };

constexpr char16_t kAlpha[] = u"EncodeAlpha";
constexpr std::int32_t kLargestSide = 4096;

/// The transparency takes a quarter as much again as the picture.
constexpr double kAlphaShare = 0.25;

// The data rate has two terms. At 1500 kbps the picture takes 1500 * 1000 = 1500000 bits per
// second, and the second term adds 1500 * 250 times the transparency value: 375000 for Keep, which
// is 1, and nothing for Drop, which is 0. Those two numbers act as factors, so they must stay 0
// and 1.
MediumDescription Video()
{
    // Shared by width and height, which have no use while the output takes the size of the source.
    const Condition resized{kResizeVideoParam, {true}};
    return {.params = {Group({u"VideoCodecGroup", u"Video Codec", u"How the picture is compressed."},
                             {OneOf({kVideoCodecParam, u"Codec", u"Plus looks better; Classic suits old players."},
                                    kPlus, {{u"Classic", kClassic}, {u"Plus", kPlus}}),
                              OneOf({kAlpha, u"Transparency", u"Whether the alpha channel is kept; Plus only."}, 0,
                                    {{u"Drop", 0}, {u"Keep", 1, {kVideoCodecParam, {kPlus}}}})
                                  .EnabledWhen({kVideoCodecParam, {kPlus}})}),
                       BasicVideoGroup({Switch({kResizeVideoParam, u"Resize Video",
                                                u"When off, the output has the size of the source."},
                                               true),
                                        FrameWidth(kLargestSide).EnabledWhen(resized),
                                        FrameHeight(kLargestSide).EnabledWhen(resized), FrameRateChoice()}),
                       Group({u"BitRateGroup", u"Bit Rate Settings", u"How much data the picture may take."},
                             {VideoKilobits(1500), OneOf({kKeyFrameDistance, u"Key Frame Distance",
                                                          u"Frames between key frames; fewer make seeking quicker."},
                                                         30, Amounts({12, 25, 30, 60}, u"frames"))
                                                       .With(kParamCustomValue)
                                                       .Between(1, 60)})},
            .summary = {kSizePhrase, kFrameRatePhrase, u"Glimmer {CRVNVideoCodec}"},
            .dataRate = {{kKilo, {kVideoBitRate}}, {kKilo * kAlphaShare, {kVideoBitRate, kAlpha}}}};
}

std::vector<PresetDescription> Presets()
{
    // The preset that keeps the source's size goes without Picture, since it turns resizing off
    // and needs no width or height. The Classic one sets no transparency, as Keep is tied to Plus.
    return {Preset(u"Web 720p", u"For fast connections.", Picture(1280, 720, ZUP::kFrameRate_VideoPAL)),
            Preset(u"Web 360p", u"For most connections.",
                   Picture(640, 360, ZUP::kFrameRate_VideoPAL, {{kVideoBitRate, 600}, {kAudioBitRate, 96}})),
            Preset(u"Same Size as Source", u"Keeps the size of the source.",
                   {{kResizeVideoParam, false}, {kVideoBitRate, 2500}}),
            Preset(u"Classic 320x240", u"For old players and slow lines.",
                   Picture(320, 240, kFrameRate15,
                           {{kVideoCodecParam, kClassic},
                            {kVideoBitRate, 250},
                            {kAudioChannelsParam, kMono},
                            {kAudioBitRate, 48}}))};
}

} // namespace

FormatDescription DescribeGlimmerVideo()
{
    // The user's preset folder is named by classCode and fileType, so a change of either would
    // lead to another folder.
    return {.name = u"Glimmer Video",
            .classCode = ZUP::FourCC("VNT "),
            .fileType = ZUP::FourCC("FLVN"),
            .extensions = {{u"glv"}},
            .video = Video(),
            .audio = CompressedAudio(u"MP3", false),
            .bitRateSummary = {u"Video {VideoBitRate} kbps"},
            .filters = VideoFilters(),
            .postEncodeTasks = PostEncodeTasks(),
            .legacyPresetExtensions = {u"gvp"},
            .systemPresets = Presets()};
}

} // namespace host

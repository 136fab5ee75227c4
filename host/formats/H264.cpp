/*
 * Describes the H.264 format as data, with DescribeH264 gathering the parts. The profile decides
 * what else is on offer: field orders, B-frames and CABAC need Main or High, through one condition
 * made in Video. The rate mode governs the maximum bit rate, and the container governs fast start
 * and the file extension. Bit rates are in megabits for the picture but in kilobits for the sound,
 * and the presets have to keep to that.
 */
#include "CommonParams.h"
#include "FormatList.h"

namespace host {

using namespace Kilnhouse;

namespace {

// The values are the profile_idc numbers of the H.264 standard.
enum Profile : std::int32_t { kBaseline = 66, kMain = 77, kHigh = 100 };
enum RateMode : std::int32_t { kConstant, kVariable, kVariableTwoPass };

/// The dialog offers its handset preview for 8 and 9.
enum MuxType : std::int32_t { kTransportStream = 1, kMp4 = 7, kHandsetMp4 = 8, kThirdGeneration = 9 };

constexpr char16_t kProfile[] = u"Profile";
constexpr char16_t kRateMode[] = u"BitRateMode";
constexpr char16_t kMaximumBitRate[] = u"MaximumBitRate";
constexpr std::int32_t kLargestSide = 4096;
// In megabits per second, like the target and the maximum that these two limit.
constexpr double kLowestMegabits = 0.1;
constexpr double kHighestMegabits = 100;

Param BitRateGroup()
{
    return Group({u"BitRateGroup", u"Bit Rate Settings", u"How much data the picture may take."},
                 {OneOf({kRateMode, u"Encoding", u"A variable rate spends data where the picture needs it."}, kVariable,
                        {{u"CBR", kConstant}, {u"VBR 1 pass", kVariable}, {u"VBR 2 passes", kVariableTwoPass}}),
                  Floating({kVideoBitRate, u"Target [Mbps]", u"The average rate, which decides the file's size."}, 5.0)
                      .Between(kLowestMegabits, kHighestMegabits)
                      .With(kParamSlider),
                  Floating({kMaximumBitRate, u"Maximum [Mbps]", u"The most that a difficult scene may take."}, 8.0)
                      .Between(kLowestMegabits, kHighestMegabits)
                      .With(kParamSlider)
                      .NotBelow(kVideoBitRate)
                      .EnabledWhen({kRateMode, {kVariable, kVariableTwoPass}})});
}

// The Baseline profile has neither B-frames nor CABAC, so both depend on inAboveBaseline. The
// stream revision has equal limits, which makes 1 its one valid value.
Param AdvancedGroup(const Condition& inAboveBaseline)
{
    return Group(
        {u"AdvancedVideo", u"Advanced Settings", u"The encoder chooses what is not set here."},
        {Integer({kKeyFrameDistance, u"Key Frame Distance", u"Frames between key frames; fewer make seeking quicker."},
                 50)
             .Between(1, 300)
             .With(kParamOptional),
         OneOf({u"BFrames", u"B-Frames", u"How many frames in a row may refer to later ones."}, 2,
               {{u"None", 0}, {u"1", 1}, {u"2", 2}, {u"3", 3}})
             .With(kParamOptional)
             .ShownWhen(inAboveBaseline),
         Switch({u"Cabac", u"CABAC Coding", u"Makes the file smaller and playback more demanding."}, true)
             .ShownWhen(inAboveBaseline),
         Integer({u"StreamRevision", u"Stream Revision", u"The stream layout that these settings were made for."}, 1)
             .Between(1, 1)
             .With(kParamHidden),
         Button({u"ResetAdvanced", u"Reset", u"Restore this group's defaults."}, ButtonAction::RestoreDefaults)});
}

MediumDescription Video()
{
    // One condition serves the field order and the advanced group, as Baseline lacks interlaced
    // coding too. A further profile with these tools would have to be added to this list.
    const Condition aboveBaseline{kProfile, {kMain, kHigh}};
    // The data rate goes by the target and not the maximum: 5.0 * 1000000 = 5000000 bits per
    // second.
    return {
        .params = {BasicVideoGroup({OneOf({kProfile, u"Profile", u"Baseline plays everywhere; High compresses best."},
                                          kHigh, {{u"Baseline", kBaseline}, {u"Main", kMain}, {u"High", kHigh}}),
                                    FrameWidth(kLargestSide), FrameHeight(kLargestSide), FrameRateChoice(),
                                    FieldOrderChoice(aboveBaseline), PixelAspectChoice(), MatchSourceButton()}),
                   BitRateGroup(), AdvancedGroup(aboveBaseline)},
        .summary = {kSizePhrase, kFrameRatePhrase, u"{CRVNVideoFieldOrder}", u"{Profile} profile"},
        .dataRate = {{kMega, {kVideoBitRate}}}};
}

Param MultiplexerTab()
{
    // Fast start concerns the index of MP4-like files, which a transport stream does not have, so
    // the switch is enabled for the other three containers.
    return Group({kAudienceTabGroup, u"Multiplexer", u"The file that holds video and audio."},
                 {OneOf({kMuxTypeParam, u"Container", u"The kind of file; it decides the extension."}, kMp4,
                        {{u"MP4", kMp4},
                         {u"MP4 for Handsets", kHandsetMp4},
                         {u"3GPP", kThirdGeneration},
                         {u"Transport Stream", kTransportStream}}),
                  Switch({u"FastStart", u"Fast Start", u"Lets playback begin before the download has ended."}, true)
                      .EnabledWhen({kMuxTypeParam, {kMp4, kHandsetMp4, kThirdGeneration}})});
}

std::vector<PresetDescription> Presets()
{
    // The broadcast preset sets no profile and counts on the default, High, since Upper First
    // needs Main or High. Its key frame distance of 25 at 25 frames per second makes one key frame
    // a second. The 3GPP preset's 0.1 Mbps, or 100000 bits per second, is the lowest that the
    // limits allow.
    return {
        Preset(u"HD 720p 25", u"Good quality at a moderate size.", Picture(1280, 720, ZUP::kFrameRate_VideoPAL)),
        Preset(
            u"HD 1080p 29.97", u"High quality for large screens.",
            Picture(
                1920, 1080, ZUP::kFrameRate_VideoNTSC,
                {{kRateMode, kVariableTwoPass}, {kVideoBitRate, 12.0}, {kMaximumBitRate, 20.0}, {kAudioBitRate, 192}})),
        Preset(u"Broadcast 1080i 25", u"An interlaced transport stream.",
               Picture(1920, 1080, ZUP::kFrameRate_VideoPAL,
                       {{kVideoFieldOrderParam, kUpperFieldFirst},
                        {kRateMode, kConstant},
                        {kVideoBitRate, 18.0},
                        {kKeyFrameDistance, 25},
                        {kAudioBitRate, 256},
                        {kMuxTypeParam, kTransportStream}})),
        Preset(u"Handset 360p", u"For phones and slow connections.",
               Picture(640, 360, ZUP::kFrameRate_VideoPAL,
                       {{kProfile, kBaseline},
                        {kVideoBitRate, 0.8},
                        {kMaximumBitRate, 1.2},
                        {kAudioBitRate, 96},
                        {kMuxTypeParam, kHandsetMp4}})),
        Preset(u"3GPP 176x144", u"Tiny, for old phones.",
               Picture(176, 144, kFrameRate15,
                       {{kProfile, kBaseline},
                        {kVideoBitRate, 0.1},
                        {kMaximumBitRate, 0.2},
                        {kAudioSampleRateParam, 22050},
                        {kAudioChannelsParam, kMono},
                        {kAudioBitRate, 32},
                        {kMuxTypeParam, kThirdGeneration}}))};
}

} // namespace

FormatDescription DescribeH264()
{
    // MP4 and MP4 for Handsets meet neither container condition, which leaves them the
    // unconditional mp4 extension. A container with an extension of its own needs an entry here.
    return {.name = u"H.264",
            .classCode = ZUP::FourCC("VNT "),
            .fileType = ZUP::FourCC("H264"),
            .extensions = {{u"ts", {kMuxTypeParam, {kTransportStream}}},
                           {u"3gp", {kMuxTypeParam, {kThirdGeneration}}},
                           {u"mp4"}},
            .video = Video(),
            .audio = CompressedAudio(u"AAC", true),
            .otherTabs = {MultiplexerTab()},
            .bitRateSummary = {u"{BitRateMode}", u"video {VideoBitRate} Mbps"},
            .filters = VideoFilters(),
            .postEncodeTasks = PostEncodeTasks(),
            .systemPresets = Presets()};
}

} // namespace host

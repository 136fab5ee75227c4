/*
 * Builds the description of the Windows Media format: its video, audio and audience parameters,
 * seven target templates and four presets. Audiences turns a table into one list, which
 * DescribeWindowsMedia hands out as the templates and also passes to Presets, where targets are
 * picked by position. The Audience enumerators are those positions, so the enum and the table must
 * keep the same order.
 */
#include "CommonParams.h"
#include "FormatList.h"

namespace host {

using namespace Kilnhouse;

namespace {

enum Codec : std::int32_t { kSimple, kMain, kAdvanced };
// Unscoped and based on size_t, so that an enumerator can index the vector directly: kModem is 0
// and kFullHD is 6.
enum Audience : std::size_t { kModem, kMobile, kSlowBroadband, kBroadband, kFastBroadband, kLocalNetwork, kFullHD };

constexpr std::int32_t kLargestSide = 4096;
// Smaller than the number of templates, which is seven; the largest preset below uses three
// targets.
constexpr std::int32_t kMostAudiences = 5;

MediumDescription Video()
{
    // Both conditions on the field order name kAdvanced, while the codec starts as kMain. The data
    // rate is computed from the video bit rate alone, which starts at 2000.
    return {
        .params = {BasicVideoGroup(
                       {OneOf({kVideoCodecParam, u"Codec", u"Only the advanced profile can be interlaced."}, kMain,
                              {{u"VC-1 Simple", kSimple}, {u"VC-1 Main", kMain}, {u"VC-1 Advanced", kAdvanced}}),
                        FrameWidth(kLargestSide), FrameHeight(kLargestSide), FrameRateChoice(),
                        FieldOrderChoice({kVideoCodecParam, {kAdvanced}}).EnabledWhen({kVideoCodecParam, {kAdvanced}}),
                        PixelAspectChoice()}),
                   Group({u"BitRateGroup", u"Bit Rate Settings", u"How much data the picture may take."},
                         {VideoKilobits(2000)})},
        .summary = {kSizePhrase, kFrameRatePhrase, u"{CRVNVideoCodec}"},
        .dataRate = {{kKilo, {kVideoBitRate}}}};
}

Param AudienceTab()
{
    // The listed buffer lengths end at 10, but a custom value may go up to 60, so 30 is accepted.
    // The name BufferSeconds also appears in the bit rate summary, and the two must match.
    return Group(
        {kAudienceTabGroup, u"Audience", u"How the selected audience receives the stream."},
        {OneOf({u"BufferSeconds", u"Buffer [s]", u"A longer buffer evens out the rate and delays the start."}, 5.0,
               {{u"1", 1.0}, {u"2.5", 2.5}, {u"5", 5.0}, {u"10", 10.0}})
             .With(kParamCustomValue)
             .Between(1.0, 60.0),
         Integer({u"Sharpness", u"Sharpness", u"Low keeps motion smooth; high keeps each frame crisp."}, 75)
             .Between(0, 100)
             .With(kParamSlider),
         Switch({u"AllowSeeking", u"Allow Seeking", u"Adds an index, so that viewers can jump about."}, true)});
}

/// In the order of Audience.
std::vector<TargetSettings> Audiences()
{
    struct Row {
        const char16_t* name;
        std::int32_t width;
        std::int32_t height;
        ZUP::FrameRate rate;
        std::int32_t videoKilobits;
        std::int32_t audioKilobits;
    };
    // Local Network has the picture size of Fast Broadband but twice its video rate, 5000 against
    // 2500.
    constexpr Row kRows[] = {{u"Modem", 160, 90, kFrameRate15, 32, 16},
                             {u"Mobile", 320, 180, kFrameRate15, 180, 32},
                             {u"Slow Broadband", 480, 270, ZUP::kFrameRate_VideoPAL, 450, 64},
                             {u"Broadband", 640, 360, ZUP::kFrameRate_VideoPAL, 900, 96},
                             {u"Fast Broadband", 1280, 720, ZUP::kFrameRate_VideoPAL, 2500, 128},
                             {u"Local Network", 1280, 720, ZUP::kFrameRate_VideoPAL_HD, 5000, 192},
                             {u"Full HD", 1920, 1080, ZUP::kFrameRate_VideoPAL, 8000, 256}};

    std::vector<TargetSettings> audiences;
    for (const Row& row : kRows) {
        // The size is read before the row is added, so the numbers start at 1: Modem gets 1 and
        // Full HD gets 7.
        audiences.push_back({row.name,
                             Picture(row.width, row.height, row.rate,
                                     {{kVideoBitRate, row.videoKilobits}, {kAudioBitRate, row.audioKilobits}}),
                             static_cast<std::int32_t>(audiences.size()) + 1});
    }
    return audiences;
}

std::vector<PresetDescription> Presets(const std::vector<TargetSettings>& inAudiences)
{
    // The subscripts are unchecked, so each enumerator used here needs its row in the table.
    // Presets with several targets list the highest rate first.
    return {{u"Download 720p", u"For playing from disk.", {.targets = {inAudiences[kFastBroadband]}}},
            {u"Download 1080p", u"For large screens.", {.targets = {inAudiences[kFullHD]}}},
            {u"Streaming, Three Rates",
             u"Each viewer gets the best rate.",
             {.targets = {inAudiences[kFastBroadband], inAudiences[kBroadband], inAudiences[kSlowBroadband]}}},
            {u"Streaming, Slow Lines",
             u"For phones and modems.",
             {.targets = {inAudiences[kMobile], inAudiences[kModem]}}}};
}

} // namespace

FormatDescription DescribeWindowsMedia()
{
    const std::vector<TargetSettings> audiences = Audiences();
    // The space in "VNT " fills the code up to four characters.
    return {.name = u"Windows Media",
            .classCode = ZUP::FourCC("VNT "),
            .fileType = ZUP::FourCC("WMED"),
            .extensions = {{u"wmv"}},
            .video = Video(),
            .audio = CompressedAudio(u"WMA", false),
            .otherTabs = {AudienceTab()},
            .bitRateSummary = {u"Video {VideoBitRate} kbps", u"{BufferSeconds} s buffer"},
            .filters = VideoFilters(),
            .postEncodeTasks = PostEncodeTasks(),
            .maxTargetCount = kMostAudiences,
            .targetTemplates = audiences,
            .systemPresets = Presets(audiences)};
}

} // namespace host

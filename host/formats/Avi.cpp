/*
 * Describes AVI output as data: the video parameters with their limits, the summary, the estimates
 * of the data rate and the presets. The chosen codec ties these together, since it decides which
 * parameters are shown and which estimate applies. A new codec therefore needs its choice, its
 * conditions and its data rate entry together.
 */
#include "CommonParams.h"
#include "FormatList.h"

namespace host {

using namespace Kilnhouse;

namespace {

enum Codec : std::int32_t { kUncompressed, kLossless, kMotionJpeg };

// The bit rate summary in DescribeAvi has this name in braces, so the two must change together.
constexpr char16_t kQuality[] = u"Quality";
constexpr std::int32_t kLargestSide = 8192;

/// What is left of the raw size, and the bits that a pixel takes for each point of quality.
constexpr double kLosslessShare = 0.45;
// Quality 80 comes to 1.6 bits a pixel, or about 36.9 Mbit/s for 1280 x 720 at 25 frames a second.
constexpr double kJpegBitsPerQuality = 0.02;

MediumDescription Video()
{
    // Names the parameters that are multiplied for the bits per second: width, height, frame rate
    // and either the depth or the quality.
    const auto pixelsTimes = [](const char16_t* inFactor) {
        return std::vector<UTF16String>{kVideoWidthParam, kVideoHeightParam, kVideoFrameRateParam, inFactor};
    };
    // Quality is shown for Motion JPEG and depth for the other two, matching the factor each
    // estimate uses. The three conditions do not overlap, so one estimate applies to a codec.
    return {
        .params =
            {Group({u"VideoCodecGroup", u"Video Codec", u"How the picture is stored."},
                   {OneOf({kVideoCodecParam, u"Codec", u"Motion JPEG is small; the others lose nothing."}, kMotionJpeg,
                          {{u"Uncompressed", kUncompressed}, {u"Lossless", kLossless}, {u"Motion JPEG", kMotionJpeg}}),
                    Integer({kQuality, u"Quality", u"More gives a better picture and a larger file."}, 80)
                        .Between(1, 100)
                        .With(kParamSlider)
                        .ShownWhen({kVideoCodecParam, {kMotionJpeg}}),
                    OneOf({kColorDepth, u"Depth", u"Bits per pixel; 32 includes transparency."}, 24,
                          Amounts({24, 32}, u"bit"))
                        .ShownWhen({kVideoCodecParam, {kUncompressed, kLossless}})}),
             BasicVideoGroup({FrameWidth(kLargestSide), FrameHeight(kLargestSide), FrameRateChoice(),
                              FieldOrderChoice(), PixelAspectChoice(), MatchSourceButton()})},
        .summary = {kSizePhrase, kFrameRatePhrase, u"{CRVNVideoFieldOrder}", u"{CRVNVideoCodec}", u"{ColorDepth}"},
        .dataRate = {{1, pixelsTimes(kColorDepth), {kVideoCodecParam, {kUncompressed}}},
                     {kLosslessShare, pixelsTimes(kColorDepth), {kVideoCodecParam, {kLossless}}},
                     {kJpegBitsPerQuality, pixelsTimes(kQuality), {kVideoCodecParam, {kMotionJpeg}}}}};
}

std::vector<PresetDescription> Presets()
{
    // The first and last presets name no codec and so rely on Motion JPEG being the default. The
    // SD pixel aspects fit 704 of the 720 columns: 704 * 10/11 = 640 against 480 lines is 4:3, and
    // 704 * 16/11 = 1024 against 576 lines is 16:9.
    return {Preset(u"HD 720p 25", u"Motion JPEG, easy to edit.", Picture(1280, 720, ZUP::kFrameRate_VideoPAL)),
            Preset(u"HD 1080p 29.97 Lossless", u"A master that loses nothing.",
                   Picture(1920, 1080, ZUP::kFrameRate_VideoNTSC,
                           {{kVideoCodecParam, kLossless}, {kAudioSampleTypeParam, 24}})),
            Preset(u"NTSC Uncompressed", u"Interlaced SD, 4:3.",
                   Picture(720, 480, ZUP::kFrameRate_VideoNTSC,
                           {{kVideoCodecParam, kUncompressed},
                            {kVideoFieldOrderParam, kLowerFieldFirst},
                            {kVideoPixelAspectParam, STQ::Ratio(10, 11)}})),
            Preset(u"PAL Widescreen", u"Interlaced SD, 16:9.",
                   Picture(720, 576, ZUP::kFrameRate_VideoPAL,
                           {{kQuality, 90},
                            {kVideoFieldOrderParam, kUpperFieldFirst},
                            {kVideoPixelAspectParam, STQ::Ratio(16, 11)}}))};
}

} // namespace

FormatDescription DescribeAvi()
{
    return {.name = u"AVI",
            .classCode = ZUP::FourCC("????"),
            .fileType = ZUP::FourCC("AVIV"),
            .extensions = {{u"avi"}},
            .video = Video(),
            .audio = PcmAudio(),
            .bitRateSummary = {u"Quality {Quality}"},
            .filters = VideoFilters(),
            .postEncodeTasks = PostEncodeTasks(),
            .systemPresets = Presets()};
}

} // namespace host

/*
 * Describes the PNG format, which gives a single image or, with the sequence switch on, one file
 * for each frame. A condition on that switch, made in Video, governs both the frame rate field and
 * the data rate. DescribePngImage adds the shared filters and tasks and marks the format as a
 * still one, without audio.
 */
#include "CommonParams.h"
#include "FormatList.h"

namespace host {

using namespace Kilnhouse;

namespace {

constexpr std::int32_t kLargestSide = 8192;

/// What is left of the raw size.
constexpr double kCompressedShare = 0.4;

MediumDescription Video()
{
    const Condition isSequence{kStillSequenceParam, {true}};
    // The data rate term applies to a sequence alone, as a single image has no rate over time. At
    // 1280x720, 25 frames per second and 24 bits it is 1280 * 720 * 25 * 24 * 0.4 = 221184000 bits
    // per second.
    return {
        .params = {BasicVideoGroup(
            {FrameWidth(kLargestSide), FrameHeight(kLargestSide),
             OneOf({kColorDepth, u"Depth", u"Bits per pixel; 32 includes transparency."}, 24,
                   Amounts({24, 32}, u"bit")),
             Switch(
                 {kStillSequenceParam, u"Export As Sequence", u"One file for each frame, in place of the frame shown."},
                 false),
             Rate({kVideoFrameRateParam, u"Frame Rate", u"How many images each second of the source gives."},
                  ZUP::kFrameRate_VideoPAL)
                 .Between(ZUP::FrameRate::FromRatio(1, 1), ZUP::kFrameRate_Video60)
                 .ShownWhen(isSequence),
             MatchSourceButton()})},
        .summary = {kSizePhrase, u"{ColorDepth}", u"a sequence at {CRVNVideoFrameRate} fps"},
        .dataRate = {
            {kCompressedShare, {kVideoWidthParam, kVideoHeightParam, kVideoFrameRateParam, kColorDepth}, isSequence}}};
}

std::vector<PresetDescription> Presets()
{
    // The stills get a rate as well, since Picture always sets one; the data rate leaves it out
    // while the sequence switch is off.
    const ZUP::FrameRate rate = ZUP::kFrameRate_VideoPAL;
    return {
        Preset(u"Still 720p", u"The frame in the preview.", Picture(1280, 720, rate)),
        Preset(u"Still 1080p with Alpha", u"Keeps the transparency.", Picture(1920, 1080, rate, {{kColorDepth, 32}})),
        Preset(u"Thumbnail", u"A small picture of the frame.", Picture(320, 180, rate)),
        Preset(u"Sequence 1080p 25", u"One file for each frame.",
               Picture(1920, 1080, rate, {{kStillSequenceParam, true}}))};
}

} // namespace

FormatDescription DescribePngImage()
{
    return {.name = u"PNG Image",
            .classCode = ZUP::FourCC("VNT "),
            .fileType = ZUP::FourCC("PNG "),
            .extensions = {{u"png"}},
            .video = Video(),
            .bitRateSummary = {u"Lossless"},
            .filters = VideoFilters(),
            .postEncodeTasks = PostEncodeTasks(),
            .still = true,
            .systemPresets = Presets()};
}

} // namespace host

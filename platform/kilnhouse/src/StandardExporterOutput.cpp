// What the exporter tells about its output: sizes, rates, the summary and the preview.
#include <Kilnhouse/StandardExporter.h>

#include "Phrases.h"
#include "SettingsTree.h"

#include <zkocore/Localizer.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kilnhouse {

namespace {

constexpr double kBitsPerByte = 8;
constexpr double kKilo = 1e3;
constexpr double kMega = 1e6;
constexpr int kMegabitDecimals = 2;

/// As near to the length as the parameter's range allows.
std::int32_t FitSide(const Param& inTarget, UTF16View inIdentifier, double inLength)
{
    // Clamping comes before the cast, which is undefined for a double out of range. A length of
    // 0.4 rounds to 0 and becomes 1.
    const auto length = static_cast<std::int32_t>(
        std::clamp<double>(std::round(inLength), 1, std::numeric_limits<std::int32_t>::max()));
    const Param* param = inTarget.Find(inIdentifier);
    // Without the parameter, or when Fit gives no value, the rounded length stands.
    return param != nullptr ? static_cast<std::int32_t>(ToNumber(param->Fit(length).value_or(length))) : length;
}

template <class Enum>
Enum EnumOf(const Param& inTarget, UTF16View inIdentifier, Enum inFallback)
{
    return static_cast<Enum>(inTarget.ValueOf(inIdentifier, static_cast<std::int32_t>(inFallback)));
}

UTF16String DescribeTotalRate(double inBitsPerSecond)
{
    if (inBitsPerSecond <= 0)
        return {};
    // 192,000 bits per second is told as 192 kbps and 5,500,000 as 5.5 Mbps; exactly 1,000,000
    // already counts as Mbps.
    if (inBitsPerSecond < kMega)
        return zkocore::Localize("$$$/Kilnhouse/TotalKbps=@0 kbps in all", {FormatNumber(inBitsPerSecond / kKilo, 0)});
    return zkocore::Localize("$$$/Kilnhouse/TotalMbps=@0 Mbps in all",
                             {FormatNumber(inBitsPerSecond / kMega, kMegabitDecimals)});
}

} // namespace

const Param* StandardExporter::GetSelectedTarget() const
{
    const ParamList& targets = *mTree->GetTargets();
    // With two targets, a selection of 5 becomes min(5, 1) = 1. Without targets the inner result
    // is -1 and the outer one 0, so there is nothing to find and callers test for null; std::clamp
    // would be undefined with such bounds.
    return targets.At(std::max(0, std::min(mSelectedTarget, targets.GetCount() - 1)));
}

// Works out the size and pixel aspect ratio of the output, on which the output info, the summary
// and the preview all build. The parameters' values hold unless cropping sets the size or resizing
// is switched off; of these two, cropping goes first. Where the target lacks a parameter, the
// clip's value stands in, or 1:1 for the pixel aspect ratio.
OutputVideoSettings StandardExporter::GetVideoSettings(const Param& inTarget) const
{
    const auto source = mClip->GetFrameSize();
    const STQ::Ratio aspect = inTarget.ValueOf(kVideoPixelAspectParam, STQ::Ratio(1, 1));
    OutputVideoSettings settings{mCrop,
                                 inTarget.ValueOf(kVideoWidthParam, source.x),
                                 inTarget.ValueOf(kVideoHeightParam, source.y),
                                 {aspect.x, aspect.y},
                                 inTarget.ValueOf(kVideoFrameRateParam, mClip->GetEffectiveFrameRate())};
    if (source.x <= 0 || source.y <= 0 || inTarget.Find(kResizeVideoParam) == nullptr)
        return settings;

    if (mCrop.enabled && mCrop.type == CropType::ChangeOutputSize) {
        const CropInsets insets = mCrop.insets.Fits(source.x, source.y) ? mCrop.insets : CropInsets();
        // The output gets the default pixel aspect ratio, so the width is stretched by the
        // source's. A 1440x1080 source with a ratio of 4:3, cut by 60 at left and right and by 40
        // at top and bottom, gives (1440 - 120) * 4/3 = 1760 by 1000 before FitSide. Insets that
        // do not fit count as none.
        const double width = (source.x - insets.left - insets.right) * mClip->GetPixelAspectRatio().GetValue();
        settings.width = FitSide(inTarget, kVideoWidthParam, width);
        settings.height = FitSide(inTarget, kVideoHeightParam, source.y - insets.top - insets.bottom);
        settings.pixelAspectRatio = {};
    } else if (!inTarget.ValueOf(kResizeVideoParam, true)) {
        settings.width = source.x;
        settings.height = source.y;
        settings.pixelAspectRatio = mClip->GetPixelAspectRatio();
    }
    return settings;
}

double StandardExporter::GetTotalBitRate() const
{
    const FormatDescription& format = mTree->GetFormat()->GetDescription();
    double sum = 0;
    // Two targets with 2,000,000 for video and 128,000 for audio each add up to 4,256,000, or to
    // 4,000,000 with audio switched off.
    for (const auto& target : mTree->GetTargets()->GetEntries())
        sum += (mVideoEnabled ? target->GetBitRate(format.video) : 0) +
               (mAudioEnabled ? target->GetBitRate(format.audio) : 0);
    return sum;
}

ZUP::Result StandardExporter::GetOutputInfo(std::int32_t inGroupIndex, OutputInfo& outInfo) const
{
    const Param* target = mTree->GetTargets()->At(inGroupIndex);
    if (target == nullptr)
        return kErrNoSuchItem;

    outInfo = {};
    if (CanExportVideo()) {
        const OutputVideoSettings video = GetVideoSettings(*target);
        outInfo.width = video.width;
        outInfo.height = video.height;
        outInfo.frameRate = video.frameRate;
        outInfo.pixelAspectRatio = video.pixelAspectRatio;
        outInfo.fieldOrder = EnumOf(*target, kVideoFieldOrderParam, FieldOrder::Progressive);
    }
    outInfo.audioSampleRate = target->ValueOf(kAudioSampleRateParam, 0);
    outInfo.sampleType = EnumOf(*target, kAudioSampleTypeParam, SampleType::Compressed);
    outInfo.channelType = EnumOf(*target, kAudioChannelsParam, ChannelType::Stereo);
    // The rate covers all targets, not just the one asked for, in bytes per second: 4,256,000 bits
    // become 532,000. The clamp keeps the cast within range.
    outInfo.dataRate = static_cast<std::uint32_t>(
        std::clamp<double>(GetTotalBitRate() / kBitsPerByte, 0, std::numeric_limits<std::uint32_t>::max()));
    return ZUP::kSuccess;
}

ExportSummary StandardExporter::GetSummary() const
{
    const FormatDescription& format = mTree->GetFormat()->GetDescription();
    ExportSummary summary;
    summary.format = format.name;
    summary.source = mClip->GetName();
    const Param* target = GetSelectedTarget();
    if (target == nullptr)
        return summary;

    const OutputVideoSettings video = GetVideoSettings(*target);
    const PhraseLookup lookUp = [&](UTF16View inIdentifier) -> std::optional<UTF16String> {
        // The size comes from GetVideoSettings, as cropping or switched-off resizing can make it
        // differ from the parameters.
        if (inIdentifier == kVideoWidthParam || inIdentifier == kVideoHeightParam)
            return zkocore::utility::NumberToString(inIdentifier == kVideoWidthParam ? video.width : video.height);
        const Param* param = target->Find(inIdentifier);
        const auto isIn = [&](UTF16View inTab) {
            return target->Find(inTab) != nullptr && target->Find(inTab)->Find(inIdentifier) != nullptr;
        };
        // Passwords are kept out of the summary, and so are values that are not in effect,
        // switched off or in the tab of a medium that is not exported. A parameter in neither tab
        // does not depend on the media switches.
        if (param == nullptr || !param->IsInEffect() || !param->IsSwitchedOn() || param->IsPassword() ||
            (!mVideoEnabled && isIn(kVideoTabGroup)) || (!mAudioEnabled && isIn(kAudioTabGroup)))
            return std::nullopt;
        return param->GetValueText();
    };

    // A copy, so that the total can be added without touching the format's description.
    std::vector<UTF16String> ratePhrases = format.bitRateSummary;
    ratePhrases.push_back(DescribeTotalRate(GetTotalBitRate()));
    summary.target = target->GetDisplayName();
    summary.video = mVideoEnabled && format.video ? FillPhrases(format.video->summary, lookUp)
                                                  : zkocore::Localize("$$$/Kilnhouse/NoVideo=No video");
    summary.audio = mAudioEnabled && format.audio ? FillPhrases(format.audio->summary, lookUp)
                                                  : zkocore::Localize("$$$/Kilnhouse/NoAudio=No audio");
    summary.bitRate = FillPhrases(ratePhrases, lookUp);
    return summary;
}

VideoProviderRef StandardExporter::GetOutputVideoProvider()
{
    const Param* target = GetSelectedTarget();
    if (!mSourceVideo || target == nullptr)
        return nullptr;
    const OutputVideoSettings settings = GetVideoSettings(*target);
    // The provider is reused while the settings stay equal, so repeated calls do not build it
    // anew; settings that differ replace it.
    if (!mOutputVideo || settings != mOutputVideoSettings) {
        mOutputVideo = CreateOutputVideoProvider(mSourceVideo, settings);
        mOutputVideoSettings = settings;
    }
    return mOutputVideo;
}

} // namespace Kilnhouse

/*
 * Gives the format sources one set of identifiers, scale factors and builders, so that a
 * parameter, the presets that set it and the summaries that show it agree on its name. A format
 * calls the builders for its groups, adds parameters of its own and makes its presets with Picture
 * and Preset. The constants are inline, so the including sources share one definition of each.
 */
#pragma once

#include "Params.h"

#include <Kilnhouse/OutputInfo.h>

/// The parameters, filters and tasks that several formats share.
namespace host {

using Kilnhouse::Setting;

// Data rates, presets and {VideoBitRate} in the summaries rely on this text. The unit is up to the
// format: kilobits for Glimmer Video, megabits for H.264.
inline constexpr char16_t kVideoBitRate[] = u"VideoBitRate";
inline constexpr char16_t kAudioBitRate[] = u"AudioBitRate";
inline constexpr char16_t kColorDepth[] = u"ColorDepth";
inline constexpr char16_t kKeyFrameDistance[] = u"KeyFrameDistance";

// Turn a rate in kilobits or megabits into bits per second.
inline constexpr double kKilo = 1e3;
inline constexpr double kMega = 1e6;
inline constexpr ZUP::FrameRate kFrameRate15 = ZUP::FrameRate::FromRatio(15, 1);

// Cast to integers because OneOf takes the parameter's type from its default, and an enumeration
// is not one of the types it knows.
inline constexpr auto kMono = static_cast<std::int32_t>(Kilnhouse::ChannelType::Mono);
inline constexpr auto kStereo = static_cast<std::int32_t>(Kilnhouse::ChannelType::Stereo);
inline constexpr auto kSurround = static_cast<std::int32_t>(Kilnhouse::ChannelType::Surround51);
inline constexpr auto kUpperFieldFirst = static_cast<std::int32_t>(Kilnhouse::FieldOrder::UpperFirst);
inline constexpr auto kLowerFieldFirst = static_cast<std::int32_t>(Kilnhouse::FieldOrder::LowerFirst);

inline constexpr char16_t kSizePhrase[] = u"{CRVNVideoWidth}x{CRVNVideoHeight}";
inline constexpr char16_t kFrameRatePhrase[] = u"{CRVNVideoFrameRate} fps";

Param FrameWidth(std::int32_t inMaximum);
Param FrameHeight(std::int32_t inMaximum);
Param FrameRateChoice();
Param FieldOrderChoice(const Condition& inMayInterlace = {});
Param PixelAspectChoice();
Param MatchSourceButton();
Param VideoKilobits(std::int32_t inDefault);
Param BasicVideoGroup(std::vector<ParamDescription> inChildren);

/// Uncompressed audio.
Kilnhouse::MediumDescription PcmAudio();
// With inSurround the channels include 5.1.
Kilnhouse::MediumDescription CompressedAudio(const char16_t* inCodec, bool inSurround);

std::vector<ParamDescription> VideoFilters();
std::vector<ParamDescription> AudioFilters();
std::vector<ParamDescription> PostEncodeTasks();

/// Settings with the frame size and rate put before them.
std::vector<Setting> Picture(std::int32_t inWidth, std::int32_t inHeight, ZUP::FrameRate inRate,
                             std::vector<Setting> inOthers = {});

/// A preset of a format that has one target.
Kilnhouse::PresetDescription Preset(const char16_t* inName, const char16_t* inDescription,
                                    std::vector<Setting> inSettings);

} // namespace host

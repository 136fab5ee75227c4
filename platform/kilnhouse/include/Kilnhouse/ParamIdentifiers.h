#pragma once

/// The identifiers by which the dialog and the exporter recognise a group or a parameter, whatever the format.
namespace Kilnhouse {

inline constexpr char16_t kVideoTabGroup[] = u"CRVNVideoTabGroup";
inline constexpr char16_t kAudioTabGroup[] = u"CRVNAudioTabGroup";
inline constexpr char16_t kAudienceTabGroup[] = u"CRVNAudienceTabGroup";
inline constexpr char16_t kFiltersMultiGroup[] = u"FiltersParamsMultiGroup";
inline constexpr char16_t kPostEncodeMultiGroup[] = u"TailrunMultiGroup";

/// A group that makes sense only for moving pictures; the dialog leaves it out for a still format.
inline constexpr char16_t kMotionOnlyGroup[] = u"5518";

inline constexpr char16_t kVideoCodecParam[] = u"CRVNVideoCodec";
inline constexpr char16_t kVideoWidthParam[] = u"CRVNVideoWidth";
inline constexpr char16_t kVideoHeightParam[] = u"CRVNVideoHeight";
inline constexpr char16_t kVideoFrameRateParam[] = u"CRVNVideoFrameRate";
inline constexpr char16_t kVideoPixelAspectParam[] = u"CRVNVideoPixelAspect";

/// A bool. While it is off, the output has the size of the source. A format that has it lets the crop decide the
/// output size.
inline constexpr char16_t kResizeVideoParam[] = u"91";

/// Integers that hold a FieldOrder, a rate in hertz, a SampleType and a ChannelType.
inline constexpr char16_t kVideoFieldOrderParam[] = u"CRVNVideoFieldOrder";
inline constexpr char16_t kAudioSampleRateParam[] = u"CRVNAudioSampleRate";
inline constexpr char16_t kAudioSampleTypeParam[] = u"CRVNAudioSampleType";
inline constexpr char16_t kAudioChannelsParam[] = u"CRVNAudioChannels";

inline constexpr char16_t kMuxTypeParam[] = u"CRVNVMCMux_Type";
inline constexpr char16_t kStillSequenceParam[] = u"CRVNStillSequence";

/// No parameter: what ParamChanged is told after the crop was edited.
inline constexpr char16_t kCropSettingsChanged[] = u"CropSettingsChanged";

} // namespace Kilnhouse

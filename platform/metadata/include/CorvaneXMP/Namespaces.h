#pragma once

/// The URIs of the published schemas that the dialog writes to.
inline constexpr char kXMP_NS_DC[] = "http://purl.org/dc/elements/1.1/";
inline constexpr char kXMP_NS_DM[] = "http://ns.adobe.com/xmp/1.0/DynamicMedia/";
inline constexpr char kXMP_NS_Dimensions[] = "http://ns.adobe.com/xap/1.0/sType/Dimensions#";

/// The Dynamic Media properties that the dialog fills in and the panel shows.
inline constexpr char kXMP_DM_FrameSize[] = "videoFrameSize";
inline constexpr char kXMP_DM_FrameRate[] = "videoFrameRate";
inline constexpr char kXMP_DM_FieldOrder[] = "videoFieldOrder";
inline constexpr char kXMP_DM_PixelAspectRatio[] = "videoPixelAspectRatio";
inline constexpr char kXMP_DM_SampleRate[] = "audioSampleRate";
inline constexpr char kXMP_DM_SampleType[] = "audioSampleType";
inline constexpr char kXMP_DM_ChannelType[] = "audioChannelType";

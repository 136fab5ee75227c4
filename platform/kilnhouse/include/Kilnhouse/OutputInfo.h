#pragma once

#include <Kilnhouse/PixelAspectRatio.h>
#include <ZUP/Time.h>
#include <zkocore/String.h>

namespace Kilnhouse {

enum class FieldOrder : std::int32_t { Progressive = 0, UpperFirst = 1, LowerFirst = 2 };

/// The value of an integer type is its number of bits.
enum class SampleType : std::int32_t { Compressed = 0, Int8 = 8, Int16 = 16, Int24 = 24, Int32 = 32, Float32 = 33 };

/// The value is the number of channels.
enum class ChannelType : std::int32_t { Mono = 1, Stereo = 2, Surround51 = 6, Surround71 = 8 };

/// What an exporter will produce.
struct OutputInfo {
    std::int32_t width = 0;
    std::int32_t height = 0;
    ZUP::FrameRate frameRate;
    STQ::PixelAspectRatio pixelAspectRatio;
    FieldOrder fieldOrder = FieldOrder::Progressive;
    std::int32_t audioSampleRate = 0;
    SampleType sampleType = SampleType::Compressed;
    ChannelType channelType = ChannelType::Stereo;

    /// Bytes per second of the whole file: of all its targets, and of the media that are switched on.
    std::uint32_t dataRate = 0;
};

/// The names that the XMP Dynamic Media schema gives these values.
zkocore::UTF16String ConvertFieldOrderToString(FieldOrder inOrder);
zkocore::UTF16String ConvertSampleSizeToString(SampleType inType);
zkocore::UTF16String ConvertChannelToString(ChannelType inType);

} // namespace Kilnhouse

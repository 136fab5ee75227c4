#pragma once

#include <Kilnhouse/CropSettings.h>
#include <Kilnhouse/ExporterVideoProvider.h>

namespace Kilnhouse {

/// How output pictures are made from those of the source.
struct OutputVideoSettings {
    /// Insets that do not fit the source count as the full frame.
    CropSettings crop = {};

    /// The final size, positive. For CropType::ChangeOutputSize the exporter has already taken it from the crop.
    std::int32_t width = 0;
    std::int32_t height = 0;
    STQ::PixelAspectRatio pixelAspectRatio = {};
    ZUP::FrameRate frameRate = {};

    bool operator==(const OutputVideoSettings&) const = default;
};

/// A provider of the source's frames, cropped and scaled. Making one costs no picture work: the exporter makes
/// another whenever the settings change.
VideoProviderRef CreateOutputVideoProvider(const VideoProviderRef& inSource, const OutputVideoSettings& inSettings);

} // namespace Kilnhouse

#pragma once

#include <cstdint>

namespace Kilnhouse {

/// How the cropped picture becomes the output.
enum class CropType : std::int32_t { ScaleToFit = 0, BlackBorders = 1, ChangeOutputSize = 2 };

/// What is cut from each side, in pixels of the source.
struct CropInsets {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    /// False for insets that are negative or leave no picture; those count as the full frame.
    constexpr bool Fits(std::int32_t inWidth, std::int32_t inHeight) const
    {
        return left >= 0 && top >= 0 && right >= 0 && bottom >= 0 && std::int64_t{left} + right < inWidth &&
               std::int64_t{top} + bottom < inHeight;
    }

    bool operator==(const CropInsets&) const = default;
};

struct CropSettings {
    bool enabled = false;
    CropType type = CropType::ScaleToFit;
    CropInsets insets = {};

    bool operator==(const CropSettings&) const = default;
};

} // namespace Kilnhouse

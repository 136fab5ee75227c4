#pragma once

#include <array>
#include <optional>

namespace VNTUI {

/// The crop fields stand in the order left, top, right, bottom.
inline constexpr std::size_t kCropFieldCount = 4;
inline constexpr float kCropFieldWidth = 28;

/// The measured widths of what the crop toolbar shows.
struct CropToolbarWidths {
    std::array<float, kCropFieldCount> fieldLabels{};
    float unitLabel = 0;
    float proportionsLabel = 0;
    float popUp = 0;
};

/// The left edges of the toolbar's parts. A label without one has no room and is left out.
struct CropToolbarLayout {
    struct Field {
        std::optional<float> label;
        float value = 0;
        std::optional<float> unit;
    };

    std::array<Field, kCropFieldCount> fields;
    float firstDivider = 0;
    std::optional<float> proportionsLabel;
    float popUp = 0;
    float secondDivider = 0;
};

/// The width that holds all the controls and none of the labels.
float GetMinimumCropToolbarWidth(const CropToolbarWidths& inWidths);

/// As the toolbar widens it gains the fields' labels from the left, then the pop-up's, then the units.
CropToolbarLayout LayOutCropToolbar(const CropToolbarWidths& inWidths, float inToolbarWidth);

} // namespace VNTUI

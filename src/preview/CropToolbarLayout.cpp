/*
 * Places the crop toolbar's parts from left to right and decides which labels fit. The width
 * beyond the minimum is a budget: each label is shown only if it and those ranked before it fit
 * into that budget together.
 */
#include "CropToolbarLayout.h"

#include <numeric>

namespace VNTUI {

namespace {

constexpr float kWidthWithoutPopUp = 240;
constexpr float kFirstFieldLeft = 47;
constexpr float kLabelGap = 5;
constexpr float kDividerGap = 10;
constexpr float kDividerWidth = 1;

} // namespace

float GetMinimumCropToolbarWidth(const CropToolbarWidths& inWidths)
{
    return inWidths.popUp + kWidthWithoutPopUp;
}

CropToolbarLayout LayOutCropToolbar(const CropToolbarWidths& inWidths, float inToolbarWidth)
{
    // Negative for a toolbar that is too narrow; the controls are still placed.
    const float spare = inToolbarWidth - GetMinimumCropToolbarWidth(inWidths);
    const float allLabels = std::accumulate(inWidths.fieldLabels.begin(), inWidths.fieldLabels.end(),
                                            inWidths.proportionsLabel + kLabelGap);

    float x = kFirstFieldLeft;
    // Returns the current position and then moves past the part.
    const auto advance = [&x](float inWidth) {
        x += inWidth;
        return x - inWidth;
    };

    CropToolbarLayout layout;
    float neededForLabel = 0;
    // Starts with all labels paid for. With four labels of 30, a pop-up label of 60 and units of
    // 12, the labels need 185 and the first unit 202.
    float neededForUnit = allLabels;
    for (std::size_t i = 0; i < kCropFieldCount; ++i) {
        neededForLabel += inWidths.fieldLabels[i];
        neededForUnit += inWidths.unitLabel + kLabelGap;

        CropToolbarLayout::Field& field = layout.fields[i];
        if (neededForLabel <= spare)
            field.label = advance(inWidths.fieldLabels[i]);
        field.value = advance(kCropFieldWidth);
        // The last unit needs no gap, because the divider's gap follows.
        if (neededForUnit <= spare)
            field.unit = advance(inWidths.unitLabel + (i + 1 < kCropFieldCount ? kLabelGap : 0));
    }

    advance(kDividerGap);
    layout.firstDivider = advance(kDividerWidth + kDividerGap);
    if (allLabels <= spare)
        layout.proportionsLabel = advance(inWidths.proportionsLabel + kLabelGap);
    layout.popUp = advance(inWidths.popUp + kDividerGap);
    layout.secondDivider = x;
    return layout;
}

} // namespace VNTUI

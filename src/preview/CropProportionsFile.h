#pragma once

#include "CropGeometry.h"

#include <string_view>
#include <vector>

namespace VNTUI {

/// 4:3 and 16:9 with the pairs that the text lists, one to a line, between <CropProportions> and
/// </CropProportions>; sorted, and each pair once. Any bytes are safe input.
std::vector<CropProportions> ParseCropProportions(std::string_view inText);

/// The proportions of "vntconfig.txt" in the application's folder. The file is optional.
std::vector<CropProportions> LoadCropProportions();

} // namespace VNTUI

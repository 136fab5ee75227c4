#pragma once

#include <Kilnhouse/FormatDescription.h>

/// One function, and one source file, for each format.
namespace host {

Kilnhouse::FormatDescription DescribeAvi();
Kilnhouse::FormatDescription DescribeH264();
Kilnhouse::FormatDescription DescribeGlimmerVideo();
Kilnhouse::FormatDescription DescribeWindowsMedia();
Kilnhouse::FormatDescription DescribeWaveformAudio();
Kilnhouse::FormatDescription DescribePngImage();

} // namespace host

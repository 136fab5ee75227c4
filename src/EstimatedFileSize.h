#pragma once

#include <ZUP/Time.h>
#include <zkocore/String.h>

#include <cstdint>

namespace VNTUI {

/// The size of an output of that data rate and duration, or the rate itself when there is next to no duration.
/// Empty when there is nothing worth showing.
zkocore::UTF16String FormatEstimatedFileSize(std::uint32_t inBytesPerSecond, const ZUP::Time& inDuration);

} // namespace VNTUI

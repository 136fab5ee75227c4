#pragma once

#include <ZUP/Result.h>

namespace Kilnhouse {

inline constexpr ZUP::Result kErrPresetExists = ZUP::MakeResult(0xA01401C2);
inline constexpr ZUP::Result kErrPresetImportFailed = ZUP::MakeResult(0xA01401C4);

/// A cue-point file was read, but the points that lie outside the clip were dropped.
inline constexpr ZUP::Result CuePointsDiscarded = ZUP::MakeResult(0xA01401F8);

inline constexpr ZUP::Result kErrInvalidArgument = ZUP::MakeResult(0xA0140001);
inline constexpr ZUP::Result kErrNoSuchItem = ZUP::MakeResult(0xA0140002);
inline constexpr ZUP::Result kErrWrongType = ZUP::MakeResult(0xA0140003);
inline constexpr ZUP::Result kErrWrongFormat = ZUP::MakeResult(0xA0140004);
inline constexpr ZUP::Result kErrInvalidFile = ZUP::MakeResult(0xA0140005);
inline constexpr ZUP::Result kErrWriteFailed = ZUP::MakeResult(0xA0140006);

} // namespace Kilnhouse

#pragma once

#include <ZUP/Timecode.h>

namespace VNT {

/// The rate at which a time display counts: its own, or inRate for the displays that count frames, feet or
/// samples. The zero rate for an unknown code.
ZUP::FrameRate FrameRateFromCode(ZUP::TimeDisplayCode inCode, const ZUP::FrameRate& inRate);

} // namespace VNT

#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace host {

/// Converts between a stream's time stamps and frame numbers at its nominal rate. It rounds, because many
/// containers round their time stamps, and it takes any value that a damaged file may hold.
struct FrameGrid {
    /// The time stamp of frame 0.
    std::int64_t origin = 0;
    double stampsPerFrame = 1;

    std::int64_t ToFrame(std::int64_t inTimestamp) const
    {
        return Round((static_cast<double>(inTimestamp) - static_cast<double>(origin)) / stampsPerFrame);
    }

    /// The last time stamp that still belongs to the frame.
    std::int64_t ToLastTimestamp(std::int64_t inFrame) const
    {
        return Round(static_cast<double>(origin) + std::ceil((static_cast<double>(inFrame) + 0.5) * stampsPerFrame) -
                     1);
    }

    static std::int64_t Round(double inValue)
    {
        constexpr double kLimit = 1e18;
        return std::llround(std::clamp(inValue, -kLimit, kLimit));
    }
};

} // namespace host

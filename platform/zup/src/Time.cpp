#include <ZUP/Time.h>

#include <algorithm>
#include <cmath>

namespace ZUP {

namespace {

__extension__ using Int128 = __int128;

constexpr std::int64_t kMaxTicks = std::numeric_limits<std::int64_t>::max();

/// What a time can lose on its way through seconds in a double: far less than any frame or sample.
constexpr std::int64_t kRoundingSlack = 64;

/// How far a rate shown with two decimals lies from the true one at most.
constexpr double kRateTolerance = 0.005;

Time Saturated(Int128 inTicks)
{
    return Time::FromTicks(static_cast<std::int64_t>(std::clamp<Int128>(inTicks, -kMaxTicks, kMaxTicks)));
}

Time Rounded(double inTicks)
{
    if (std::isnan(inTicks))
        return kTime_Zero;
    constexpr auto kLimit = static_cast<double>(kMaxTicks);
    return Saturated(static_cast<Int128>(std::round(std::clamp(inTicks, -kLimit, kLimit))));
}

} // namespace

FrameRate::FrameRate(double inFramesPerSecond)
{
    for (const FrameRate& rate : {kFrameRate_23976, kFrameRate_VideoNTSC, kFrameRate_VideoNTSC_HD}) {
        if (std::abs(inFramesPerSecond - rate.GetValue()) < kRateTolerance) {
            *this = rate;
            return;
        }
    }
    if (inFramesPerSecond > 0)
        mTicksPerFrame = Rounded(static_cast<double>(kTicksPerSecond) / inFramesPerSecond).GetTicks();
}

Time::Time(std::int64_t inFrame, const FrameRate& inRate) : Time(Saturated(Int128{inFrame} * inRate.GetTicksPerFrame()))
{
}

Time Time::FromSeconds(double inSeconds)
{
    return Rounded(inSeconds * static_cast<double>(kTicksPerSecond));
}

std::int64_t Time::ToFrame64(const FrameRate& inRate) const
{
    const std::int64_t length = inRate.GetTicksPerFrame();
    if (length == 0)
        return 0;
    const Int128 ticks = Int128{mTicks} + std::min(kRoundingSlack, length / 2);
    return static_cast<std::int64_t>(ticks / length - (ticks % length < 0 ? 1 : 0));
}

Time Time::operator+(const Time& inOther) const
{
    return Saturated(Int128{mTicks} + inOther.mTicks);
}

Time Time::operator-(const Time& inOther) const
{
    return Saturated(Int128{mTicks} - inOther.mTicks);
}

} // namespace ZUP

#pragma once

#include <compare>
#include <cstdint>
#include <limits>

namespace ZUP {

/// Divisible by every common frame and sample rate, so that their frames fall on whole ticks.
inline constexpr std::int64_t kTicksPerSecond = 254016000000;

/// A rate as the length of one frame. The default one is zero: it stands for "no rate" and is never divided by.
class FrameRate {
public:
    constexpr FrameRate() = default;

    /// A value that rounds to an NTSC rate (23.98, 29.97, 59.94) means that rate exactly. Not positive: zero.
    explicit FrameRate(double inFramesPerSecond);

    static constexpr FrameRate Create(std::int64_t inTicksPerFrame)
    {
        FrameRate rate;
        rate.mTicksPerFrame = inTicksPerFrame > 0 ? inTicksPerFrame : 0;
        return rate;
    }

    /// inFrames frames in inSeconds seconds.
    static constexpr FrameRate FromRatio(std::int32_t inFrames, std::int32_t inSeconds)
    {
        if (inFrames <= 0 || inSeconds <= 0 || inSeconds > std::numeric_limits<std::int64_t>::max() / kTicksPerSecond)
            return {};
        return Create(kTicksPerSecond * inSeconds / inFrames);
    }

    constexpr std::int64_t GetTicksPerFrame() const { return mTicksPerFrame; }
    constexpr bool IsZero() const { return mTicksPerFrame == 0; }

    /// Frames per second.
    constexpr double GetValue() const
    {
        return IsZero() ? 0.0 : static_cast<double>(kTicksPerSecond) / static_cast<double>(mTicksPerFrame);
    }

    constexpr bool operator==(const FrameRate&) const = default;

private:
    std::int64_t mTicksPerFrame = 0;
};

inline constexpr FrameRate kFrameRate_23976 = FrameRate::FromRatio(24000, 1001);
inline constexpr FrameRate kFrameRate_Film24 = FrameRate::FromRatio(24, 1);
inline constexpr FrameRate kFrameRate_VideoPAL = FrameRate::FromRatio(25, 1);
inline constexpr FrameRate kFrameRate_VideoNTSC = FrameRate::FromRatio(30000, 1001);
inline constexpr FrameRate kFrameRate_Video30 = FrameRate::FromRatio(30, 1);
inline constexpr FrameRate kFrameRate_VideoPAL_HD = FrameRate::FromRatio(50, 1);
inline constexpr FrameRate kFrameRate_VideoNTSC_HD = FrameRate::FromRatio(60000, 1001);
inline constexpr FrameRate kFrameRate_Video60 = FrameRate::FromRatio(60, 1);

/// A position or a length in ticks. Arithmetic saturates (at over a year) in place of overflowing.
class Time {
public:
    constexpr Time() = default;

    /// The start of a frame.
    Time(std::int64_t inFrame, const FrameRate& inRate);

    static constexpr Time FromTicks(std::int64_t inTicks)
    {
        Time time;
        time.mTicks = inTicks;
        return time;
    }

    /// To the nearest tick, so that FromSeconds(t.GetSeconds()) is t for every time within 4 hours. Beyond that
    /// it may be a few ticks off; ToFrame64 allows for it.
    static Time FromSeconds(double inSeconds);

    constexpr std::int64_t GetTicks() const { return mTicks; }
    constexpr double GetSeconds() const { return static_cast<double>(mTicks) / static_cast<double>(kTicksPerSecond); }

    /// The frame that shows at this time; 0 for a zero rate.
    std::int64_t ToFrame64(const FrameRate& inRate) const;

    Time operator+(const Time& inOther) const;
    Time operator-(const Time& inOther) const;
    constexpr auto operator<=>(const Time&) const = default;

private:
    std::int64_t mTicks = 0;
};

inline constexpr Time kTime_Zero;

/// No arithmetic ever yields it.
inline constexpr Time kTime_Invalid = Time::FromTicks(std::numeric_limits<std::int64_t>::min());

} // namespace ZUP

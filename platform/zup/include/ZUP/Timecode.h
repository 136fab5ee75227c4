#pragma once

#include <ZUP/Time.h>
#include <zkocore/String.h>

namespace ZUP {

/// How a time is written.
using TimeDisplayCode = std::uint32_t;

inline constexpr TimeDisplayCode kTimeDisplay_24 = 100;
inline constexpr TimeDisplayCode kTimeDisplay_25 = 101;
inline constexpr TimeDisplayCode kTimeDisplay_2997Drop = 102;
inline constexpr TimeDisplayCode kTimeDisplay_2997NonDrop = 103;
inline constexpr TimeDisplayCode kTimeDisplay_30 = 104;
inline constexpr TimeDisplayCode kTimeDisplay_50 = 105;
inline constexpr TimeDisplayCode kTimeDisplay_5994Drop = 106;
inline constexpr TimeDisplayCode kTimeDisplay_5994NonDrop = 107;
inline constexpr TimeDisplayCode kTimeDisplay_60 = 108;
inline constexpr TimeDisplayCode kTimeDisplay_Frames = 109;
inline constexpr TimeDisplayCode kTimeDisplay_23976 = 110;
inline constexpr TimeDisplayCode kTimeDisplay_Feet16mm = 111;
inline constexpr TimeDisplayCode kTimeDisplay_Feet35mm = 112;
inline constexpr TimeDisplayCode kTimeDisplay_Samples = 200;
inline constexpr TimeDisplayCode kTimeDisplay_Milliseconds = 201;

/// A time with the format and rate it is shown in: SMPTE time code "00:01:02:03" (drop-frame "00;01;02;03"),
/// a frame count, feet and frames "12+08", or hours to seconds followed by samples or milliseconds.
class Timecode {
public:
    void SetFormat(TimeDisplayCode inFormat, const FrameRate& inRate);
    TimeDisplayCode GetFormat() const { return mFormat; }
    const FrameRate& GetFrameRate() const { return mRate; }

    void SetTime(const Time& inTime) { mTime = inTime; }
    const Time& GetTime() const { return mTime; }

    /// Takes the time that Parse gives and returns it. An invalid text leaves the time as it was.
    Time SetTime(zkocore::UTF16View inText);

    /// kTime_Invalid for a text that is no time. A sign may lead; leading fields may be left out; any of ":;.,+"
    /// or a blank separates fields; digits alone fill the fields from the right ("1000" is ten seconds).
    /// A label that drop-frame counting skips means the next one that exists.
    Time Parse(zkocore::UTF16View inText) const;

    zkocore::UTF16String GetString() const;

private:
    TimeDisplayCode mFormat = kTimeDisplay_2997NonDrop;
    FrameRate mRate = kFrameRate_VideoNTSC;
    Time mTime;
};

} // namespace ZUP

/*
 * Checks the conversions between frames, seconds and timecode text. A table row gives format,
 * rate, frame and text; TimecodeOf turns the first three into a Timecode, whose output or parsing
 * is compared with the rest of the row. Other tests cover the limits of the arithmetic and text
 * that must be refused.
 */
#include <ZUP/Timecode.h>

#include <gtest/gtest.h>

using namespace ZUP;
using zkocore::utility::UTF16to8;

namespace {

struct Case {
    TimeDisplayCode format;
    FrameRate rate;
    std::int64_t frame;
    zkocore::UTF16View text;
};

Timecode TimecodeOf(const Case& inCase)
{
    Timecode timecode;
    timecode.SetFormat(inCase.format, inCase.rate);
    timecode.SetTime(Time(inCase.frame, inCase.rate));
    return timecode;
}

} // namespace

TEST(Time, EveryFrameOfADaySurvivesTheWayThroughSeconds)
{
    for (const FrameRate& rate : {kFrameRate_23976, kFrameRate_VideoNTSC_HD, FrameRate(48000.0)}) {
        // Only the last 20,000 frames before the 24-hour mark and that frame itself are tried,
        // where the seconds are largest and rounding has the least precision to spare.
        const std::int64_t frames = Time::FromSeconds(24 * 3600).ToFrame64(rate);
        for (std::int64_t frame = frames - 20000; frame <= frames; ++frame)
            ASSERT_EQ(Time::FromSeconds(Time(frame, rate).GetSeconds()).ToFrame64(rate), frame);
    }
}

TEST(Time, ZeroRatesAndHugeValuesAreHarmless)
{
    EXPECT_EQ(FrameRate(29.97), kFrameRate_VideoNTSC);
    EXPECT_TRUE(FrameRate(-1.0).IsZero());
    EXPECT_EQ(Time::FromSeconds(5).ToFrame64(FrameRate()), 0);
    const Time huge(std::numeric_limits<std::int64_t>::max(), kFrameRate_Film24);
    // A sum past the range must end at the same value as a conversion past it, not wrap round.
    EXPECT_EQ(huge + huge, Time::FromSeconds(1e300));
    EXPECT_NE(kTime_Zero - huge - huge, kTime_Invalid);
}

TEST(Timecode, WritesAndReadsEveryFormat)
{
    // Drop-frame labels skip numbers at each minute except every tenth: at 29.97, frame 1800 is
    // labelled ;02, and ten minutes hold 18000 - 9 * 2 = 17982 frames. At 59.94 four numbers are
    // skipped. Format 111 splits 85 frames as 2 * 40 + 5, format 112 as 5 * 16 + 5.
    const Case cases[] = {
        {100, kFrameRate_Film24, 86400 + 23, u"01:00:00:23"},
        {101, kFrameRate_VideoPAL, -26, u"-00:00:01:01"},
        {102, kFrameRate_VideoNTSC, 1799, u"00;00;59;29"},
        {102, kFrameRate_VideoNTSC, 1800, u"00;01;00;02"},
        {102, kFrameRate_VideoNTSC, 17982, u"00;10;00;00"},
        {102, kFrameRate_VideoNTSC, 2589408, u"24;00;00;00"},
        {103, kFrameRate_VideoNTSC, 1800, u"00:01:00:00"},
        {104, kFrameRate_Video30, 31, u"00:00:01:01"},
        {105, kFrameRate_VideoPAL_HD, 99, u"00:00:01:49"},
        {106, kFrameRate_VideoNTSC_HD, 3600, u"00;01;00;04"},
        {106, kFrameRate_VideoNTSC_HD, 215784, u"01;00;00;00"},
        {107, kFrameRate_VideoNTSC_HD, 3600, u"00:01:00:00"},
        {108, kFrameRate_Video60, 59, u"00:00:00:59"},
        {109, FrameRate(12.0), 1234, u"1234"},
        {110, kFrameRate_23976, 24, u"00:00:01:00"},
        {111, kFrameRate_Film24, 85, u"2+05"},
        {112, kFrameRate_Film24, 85, u"5+05"},
        {200, FrameRate(48000.0), 48001, u"00:00:01:00001"},
        {201, FrameRate(1000.0), 61050, u"00:01:01.050"},
    };
    for (const Case& test : cases) {
        const Timecode timecode = TimecodeOf(test);
        EXPECT_EQ(UTF16to8(timecode.GetString()), UTF16to8(test.text));
        EXPECT_EQ(timecode.Parse(test.text), timecode.GetTime()) << UTF16to8(test.text);
    }
}

TEST(Timecode, DropFrameLabelsLeadBackToTheirFrames)
{
    // Two ten-minute cycles cover minutes that skip labels and those that don't.
    for (std::int64_t frame = 0; frame < 2 * 17982; ++frame) {
        const Timecode timecode = TimecodeOf({102, kFrameRate_VideoNTSC, frame, {}});
        ASSERT_EQ(timecode.Parse(timecode.GetString()), timecode.GetTime()) << frame;
    }
}

TEST(Timecode, ReadsWhatPeopleType)
{
    // Bare digits fill the fields in pairs from the right, so 1000 is ten seconds, 250 frames at
    // 25. An empty last field counts as zero. The skipped label 1:00:00 reads as frame 1800, the
    // first of that minute, and 1.5 as a decimal fraction, 1500 thousandths.
    const Case cases[] = {
        {101, kFrameRate_VideoPAL, 250, u"1000"},      {101, kFrameRate_VideoPAL, 30, u" +30"},
        {101, kFrameRate_VideoPAL, -50, u"-2:"},       {101, kFrameRate_VideoPAL, 1553, u"1.2.3"},
        {102, kFrameRate_VideoNTSC, 1800, u"1:00:00"}, {201, FrameRate(1000.0), 1500, u"1.5"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(TimecodeOf(test).Parse(test.text), Time(test.frame, test.rate)) << UTF16to8(test.text);

    Timecode timecode = TimecodeOf(cases[0]);
    for (const zkocore::UTF16View text : {u"", u"-", u"::", u"abc", u"1x", u"1:2:3:4:5", u"99999999999999999999"})
        EXPECT_EQ(timecode.SetTime(text), kTime_Invalid) << UTF16to8(text);
    // Refused text leaves the earlier time, 250 frames, in place.
    EXPECT_EQ(timecode.GetString(), u"00:00:10:00");
}

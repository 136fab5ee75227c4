/*
 * Checks that PatternClip puts its four corner colours in the outermost pixels at unusual sizes,
 * and that pictures from different seconds can be told apart.
 */
#include "PatternClip.h"
#include "TestClips.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using host::PatternClip;

TEST(PatternClip, EachCornerHasItsColourAtAnySize)
{
    for (const auto& [width, height] : {std::pair{1280, 720}, {33, 190}, {720, 31}}) {
        host::ClipInfo info = PatternClip::GetStandardInfo();
        info.width = width;
        info.height = height;
        info.pixelAspectRatio = {10, 11};
        const Kilnhouse::FrameRef frame = ZUP::Make<PatternClip>(info)->GetFrame(ZUP::kTime_Zero);
        EXPECT_EQ(test::PixelAt(frame, 0, 0), PatternClip::kTopLeftColor);
        EXPECT_EQ(test::PixelAt(frame, width - 1, 0), PatternClip::kTopRightColor);
        EXPECT_EQ(test::PixelAt(frame, 0, height - 1), PatternClip::kBottomLeftColor);
        EXPECT_EQ(test::PixelAt(frame, width - 1, height - 1), PatternClip::kBottomRightColor);
    }
}

TEST(PatternClip, EveryNumberLooksDifferent)
{
    const auto clip = ZUP::Make<PatternClip>();
    // The hand is back in the same place each second, so only the number tells these frames apart.
    const auto pictureAt = [&](double inSeconds) {
        const Kilnhouse::FrameRef frame = clip->GetFrame(ZUP::Time::FromSeconds(inSeconds));
        // Hashes the whole picture, so a difference in a single pixel counts.
        return std::hash<std::string_view>()(
            {reinterpret_cast<const char*>(frame->GetData()), static_cast<std::size_t>(frame->GetByteCount())});
    };
    std::set<std::size_t> pictures;
    // Twelve requests with 0 and 16 repeated give ten different pictures. The repeats show that
    // equal times give equal pictures.
    for (const int second : {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 0, 16})
        pictures.insert(pictureAt(second));
    EXPECT_EQ(pictures.size(), 10U);
    // A time far past the end shows the same picture as 59.97 seconds.
    EXPECT_EQ(pictureAt(1000), pictureAt(59.97));
}

} // namespace

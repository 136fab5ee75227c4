/*
 * Tests how a frame's bytes are copied into a buffer of padded rows, and that sizes which cannot
 * be allocated are refused. The copy is read back from the top row down, whichever way the rows
 * lie in memory.
 */
#include "FrameBuffer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace VNTUI {
namespace {

/// The rows as they are shown, with '.' for a zero byte.
std::string Shown(const FrameBuffer& inBuffer)
{
    std::string text;
    for (std::ptrdiff_t row = 0; row < inBuffer.GetHeight(); ++row) {
        const std::uint8_t* bytes = inBuffer.GetTopRow() + row * inBuffer.GetRowStep();
        // The step is negative when the rows are stored from the bottom up, so its size without
        // the sign is the row's length.
        text.append(bytes, bytes + std::abs(inBuffer.GetRowStep())).push_back('|');
    }
    std::replace(text.begin(), text.end(), '\0', '.');
    return text;
}

TEST(FrameBuffer, CopiesWhatTheFrameHasIntoAClearedBuffer)
{
    // One pixel of 24 bits takes 3 bytes, padded to rows of 4. With a positive step the frame's
    // first row is the bottom one, with a negative step the top one. A row that is not wholly
    // there stays zero, as "bb" does in "aaaabb", and surplus rows are ignored.
    const struct {
        std::string frame;
        int step;
        std::string shown;
    } cases[] = {
        {"aaaabbbb", 4, "bbbb|aaaa|"},   {"aaaabbbb", -4, "bbbb|aaaa|"},    {"aaaaxxbbbbxx", 6, "bbbb|aaaa|"},
        {"aabb", 2, "bb..|aa..|"},       {"aaaabb", 4, "....|aaaa|"},       {"aaaa", -4, "aaaa|....|"},
        {"aaaa", INT_MAX, "....|....|"}, {"aaaabbbbcccc", 4, "bbbb|aaaa|"},
    };
    // Shared by all cases, so remains of the one before would show if Allocate did not clear it.
    FrameBuffer buffer;
    for (const auto& c : cases) {
        ASSERT_TRUE(buffer.Allocate(1, 2, 24));
        const std::vector<std::uint8_t> frame(c.frame.begin(), c.frame.end());
        const std::uint8_t* firstRow = frame.data() + (c.step < 0 ? frame.size() + c.step : 0);
        EXPECT_TRUE(buffer.CopyFrom(firstRow, c.step, frame.size()));
        EXPECT_EQ(Shown(buffer), c.shown) << c.frame << " by " << c.step;
    }
}

TEST(FrameBuffer, AnImpossibleSizeLeavesNoBufferAndTakesNoFrame)
{
    // Some sizes are wrong in themselves, others just too large: 32767 x 32767 x 4 bytes exceeds
    // an int, and a row of 2^30 pixels would wrap to 0 in 32 bits.
    const struct {
        double width;
        double height;
        int bits;
    } cases[] = {{0, 480, 32},       {720, -1, 32},   {720, 480, 0},  {720, 480, -32}, {720, 480, INT_MAX},
                 {32767, 32767, 32}, {1e20, 480, 32}, {NAN, 480, 32}, {1 << 30, 4, 32}};
    const std::uint8_t pixels[4] = {};
    for (const auto& c : cases) {
        FrameBuffer buffer;
        // A good buffer comes first, to show that the failure drops it.
        ASSERT_TRUE(buffer.Allocate(1, 1, 32));
        EXPECT_FALSE(buffer.Allocate(c.width, c.height, c.bits)) << c.width << " x " << c.height << " x " << c.bits;
        EXPECT_FALSE(buffer.CopyFrom(pixels, 4, 4));
    }
}

} // namespace
} // namespace VNTUI

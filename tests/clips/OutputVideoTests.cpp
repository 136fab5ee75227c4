/*
 * Checks how CreateOutputVideoProvider fits a source picture into an output frame, with crops,
 * black borders and pixel shapes. PaintedClip supplies a source with known colours and counts the
 * frames it makes, and Sketch reduces an output frame to a few letters that can be compared as
 * text. The later tests cover blending, reuse of frames, and requests that must end in an empty
 * frame reference instead of a picture.
 */
#include "Clip.h"
#include "TestClips.h"

#include <Kilnhouse/OutputVideoProvider.h>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace Kilnhouse;

constexpr Pixel kRed = 0xFFFF0000;
constexpr Pixel kGreen = 0xFF00FF00;
constexpr Pixel kBlue = 0xFF0000FF;
constexpr Pixel kWhite = 0xFFFFFFFF;

/// The other layout that a frame may have: ARGB, and starting with its top row.
class TopFirstARGB : public ZUP::Implements<IVideoFrame, IFrameRowStep, IFramePixelFormat> {
public:
    explicit TopFirstARGB(FrameBufferRef inBuffer) : mBuffer(std::move(inBuffer)) {}

    const std::uint8_t* GetData() const override { return reinterpret_cast<std::uint8_t*>(mBuffer->GetRow(0)); }
    std::int32_t GetByteCount() const override { return mBuffer->GetByteCount(); }
    // The data starts at row 0, the top one, so the rows run the other way and the buffer's step
    // changes its sign. No bytes are moved.
    std::int32_t GetRowStep() const override { return -mBuffer->GetRowStep(); }
    std::uint32_t GetPixelFormat() const override { return kPixelFormatARGB; }

private:
    FrameBufferRef mBuffer;
};

/// 80 x 40. By default red and green quarters above blue and white ones.
class PaintedClip : public host::Clip {
public:
    explicit PaintedClip(STQ::PixelAspectRatio inAspect = {})
        : Clip({u"", 80, 40, inAspect, ZUP::kFrameRate_VideoPAL, ZUP::Time::FromSeconds(1)})
    {
    }

    std::function<Pixel(int, int)> paint = [](int inX, int inY) {
        return inY < 20 ? (inX < 40 ? kRed : kGreen) : (inX < 40 ? kBlue : kWhite);
    };
    bool isARGB = false;
    // Height of the frames really made. The clip still announces 40, so a smaller value gives a
    // source frame that is too short.
    int rows = 40;
    // Counts calls of MakeFrame, which shows whether a provider asked for the same source frame
    // twice.
    int framesMade = 0;

private:
    FrameRef MakeFrame(std::int64_t) override
    {
        ++framesMade;
        const FrameBufferRef frame = FrameBuffer::Create(80, rows);
        for (int i = 0; i < 80 * rows; ++i) {
            const Pixel color = paint(i % 80, i / 80);
            // TopFirstARGB converts nothing itself, so the bytes are swapped here. Red,
            // 0xFFFF0000, becomes 0x0000FFFF, which lies in memory as FF FF 00 00: alpha, red,
            // green, blue.
            frame->GetRow(i / 80)[i % 80] = isARGB ? __builtin_bswap32(color) : color;
        }
        return isARGB ? FrameRef(ZUP::Make<TopFirstARGB>(frame)) : FrameRef(frame);
    }
};

/// The output as eight by four letters for its colours, with a dot for black.
std::string Sketch(const VideoProviderRef& inSource, const OutputVideoSettings& inSettings)
{
    const std::map<Pixel, char> letters = {
        {kRed, 'r'}, {kGreen, 'g'}, {kBlue, 'b'}, {kWhite, 'w'}, {kOpaqueBlack, '.'}};
    const FrameRef frame = CreateOutputVideoProvider(inSource, inSettings)->GetFrame(ZUP::kTime_Zero);
    std::string sketch;
    for (int row = 0; row < 4; ++row) {
        sketch += row > 0 ? " " : "";
        for (int column = 0; column < 8; ++column) {
            // Samples the middle of each cell. At 80 x 40 the columns are read at x = 5, 15 up to
            // 75 and the rows at y = 5, 15, 25 and 35.
            const auto letter = letters.find(
                test::PixelAt(frame, inSettings.width * (2 * column + 1) / 16, inSettings.height * (2 * row + 1) / 8));
            // Colours must match exactly, so a blended pixel shows up as a question mark.
            sketch += letter != letters.end() ? letter->second : '?';
        }
    }
    return sketch;
}

TEST(OutputVideo, PlacesTheCropByItsType)
{
    // The order is left, top, right, bottom. Of 80 columns 30 to 69 remain, which are 10 red and
    // 30 green ones.
    constexpr CropInsets kMiddle = {30, 0, 10, 0};
    constexpr const char* kWhole = "rrrrgggg rrrrgggg bbbbwwww bbbbwwww";
    // With kMiddle, ScaleToFit enlarges the remaining 40 x 40 to 80 x 80 inside 160 x 80, which
    // leaves two black cells on each side. BlackBorders keeps the scale of the whole picture and
    // blackens what was cut. The last three rows show the whole picture because the crop is
    // switched off, has a negative inset or would leave no width.
    const struct {
        OutputVideoSettings settings;
        const char* expected;
        STQ::PixelAspectRatio sourceAspect = {};
    } cases[] = {
        {{{}, 202, 101}, kWhole},
        {{{}, 16, 8}, kWhole},
        {{{}, 80, 80}, "........ rrrrgggg bbbbwwww ........"},
        {{{}, 40, 40, {2, 1}}, kWhole},
        {{{}, 80, 40}, "..rrgg.. ..rrgg.. ..bbww.. ..bbww..", {1, 2}},
        {{{true, CropType::ScaleToFit, kMiddle}, 160, 80}, "..rggg.. ..rggg.. ..bwww.. ..bwww.."},
        {{{true, CropType::ScaleToFit, {0, 0, 40, 20}}, 80, 40}, "rrrrrrrr rrrrrrrr rrrrrrrr rrrrrrrr"},
        {{{true, CropType::BlackBorders, {30, 10, 10, 0}}, 160, 80}, "........ ...rggg. ...bwww. ...bwww."},
        {{{true, CropType::BlackBorders, {79, 39, 0, 0}}, 8, 4}, "........ ........ ........ ........"},
        {{{true, CropType::ChangeOutputSize, kMiddle}, 40, 40}, "rrgggggg rrgggggg bbwwwwww bbwwwwww"},
        {{{true, CropType::ChangeOutputSize, {79, 39, 0, 0}}, 1, 1}, "wwwwwwww wwwwwwww wwwwwwww wwwwwwww"},
        {{{false, CropType::BlackBorders, kMiddle}, 160, 80}, kWhole},
        {{{true, CropType::ScaleToFit, {-1, 0, 30, 0}}, 160, 80}, kWhole},
        {{{true, CropType::ScaleToFit, {40, 0, 40, 0}}, 160, 80}, kWhole},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(&entry - cases);
        EXPECT_EQ(Sketch(ZUP::Make<PaintedClip>(entry.sourceAspect), entry.settings), entry.expected);
    }

    const auto clip = ZUP::Make<PaintedClip>();
    clip->isARGB = true;
    EXPECT_EQ(Sketch(clip, {{}, 80, 80}), "........ rrrrgggg bbbbwwww ........");
}

TEST(OutputVideo, FineDetailBlendsInASmallOutput)
{
    const auto clip = ZUP::Make<PaintedClip>();
    // Two of eight columns are white, and each output pixel covers eight columns, so the blend is
    // 255 / 4, about 0x40. Picking single pixels would give pure white or black.
    clip->paint = [](int inX, int) { return inX % 8 < 2 ? kWhite : kOpaqueBlack; };
    const FrameRef frame = CreateOutputVideoProvider(clip, {{}, 10, 5})->GetFrame(ZUP::kTime_Zero);
    EXPECT_LE(test::ColorDistance(test::PixelAt(frame, 4, 2), 0xFF404040), 2);
}

TEST(OutputVideo, SharesTheSourceFrameAndRepeatsNoWork)
{
    const auto clip = ZUP::Make<PaintedClip>();
    const VideoProviderRef unchanged = CreateOutputVideoProvider(clip, {{}, 80, 40});
    const VideoProviderRef scaled = CreateOutputVideoProvider(clip, {{}, 60, 30, {}, ZUP::FrameRate(10)});
    EXPECT_EQ(clip->framesMade, 0);

    const ZUP::Time time(3, ZUP::kFrameRate_VideoPAL);
    const FrameRef first = scaled->GetFrame(time);
    EXPECT_EQ(scaled->GetFrame(time), first);
    EXPECT_EQ(unchanged->GetFrame(time), clip->GetFrame(time));
    // Both providers and the direct request share one source frame, although the scaled one was
    // asked twice.
    EXPECT_EQ(clip->framesMade, 1);

    clip->paint = [](int, int) { return kBlue; };
    EXPECT_EQ(test::PixelAt(scaled->GetFrame(ZUP::kTime_Zero), 0, 0), kBlue);
    // A frame that is still held must keep its picture when the provider makes the next one.
    EXPECT_EQ(test::PixelAt(first, 0, 0), kRed);
}

TEST(OutputVideo, AnAbsurdSizeOrAShortSourceFrameGivesNoFrame)
{
    const auto clip = ZUP::Make<PaintedClip>();
    constexpr std::int32_t kHuge = std::numeric_limits<std::int32_t>::max();
    // 16000 x 16000 pixels take 1,024,000,000 bytes, which still fits 32 bits, so a check for
    // overflow alone would let that size through.
    for (const auto& [width, height] : {std::pair{0, 10}, {10, -1}, {16000, 16000}, {kHuge, 1}, {kHuge, kHuge}}) {
        const OutputVideoSettings settings = {{true, CropType::BlackBorders, {1, 1, 0, 0}}, width, height};
        EXPECT_FALSE(CreateOutputVideoProvider(clip, settings)->GetFrame(ZUP::kTime_Zero)) << width << " x " << height;
    }

    // One row less than announced: reading 40 rows would run past the end of the buffer.
    clip->rows = 39;
    EXPECT_FALSE(CreateOutputVideoProvider(clip, {{}, 60, 30})->GetFrame(ZUP::Time::FromSeconds(1)));
}

} // namespace

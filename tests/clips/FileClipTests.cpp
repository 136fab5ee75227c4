/*
 * Encodes small clips with FFmpeg, opens them through FileClip::Open and compares the result with
 * what was encoded. Numbered clips carry a frame number in their pictures, which NumberAt reads
 * back, so a test can tell exactly which frame was shown. Many tests ask for frames out of order,
 * because a clip keeps decoding state between calls and its answer must not depend on earlier
 * requests. The rest check colours, rotation, memory, and files that are damaged, removed or of
 * the wrong kind.
 */
#include "FileClip.h"
#include "Sandbox.h"
#include "TestClips.h"

#include <gmock/gmock.h>

#include <malloc.h>
#include <sys/stat.h>

#include <cstring>
#include <random>

namespace {

using host::FileClip;
using test::MakeClip;
using test::MakeNumberedClip;
using zkocore::utility::UTF16to8;
using zkocore::utility::UTF8to16;

int NumberAt(FileClip& inClip, std::int64_t inFrame)
{
    return test::ReadFrameNumber(inClip, ZUP::Time(inFrame, inClip.GetFrameRate()));
}

// Gives the path in UTF-8, which FileClip::Open takes, while the sandbox helper returns UTF-16.
std::string WriteFile(std::string_view inName, std::string_view inContent)
{
    return UTF16to8(test::WriteSandboxFile(inName, inContent));
}

/// Empty when the clip opens.
std::string ErrorOf(const std::string& inPath)
{
    try {
        FileClip::Open(inPath);
        return {};
    } catch (const host::ClipError& error) {
        return error.what();
    }
}

// One row of the ExactFrames suite. The name becomes part of the test's name, so it must be unique
// and free of spaces and punctuation.
struct Encoding {
    const char* name;
    const char* extension;
    const char* rate;
    const char* options;
};

class ExactFrames : public testing::TestWithParam<Encoding> {};

TEST_P(ExactFrames, ForwardsBackwardsAtRandomAndPastBothEnds)
{
    constexpr int kFrames = 130;
    const Encoding& encoding = GetParam();
    const auto clip = FileClip::Open(
        MakeNumberedClip(std::string("a.") + encoding.extension, kFrames, encoding.rate, encoding.options));
    // The picture alone decides the length: 130 frames at 25 per second are 5.2 seconds, although
    // LongerSound has 20 seconds of sound and LateStart begins at 100 seconds.
    EXPECT_EQ(clip->GetDuration(), ZUP::Time(kFrames, clip->GetFrameRate()));

    // The first request is already a jump to the end. Then -5 must show frame 0, while 130 and
    // 100130 must show frame 129.
    std::vector<int> order = {kFrames - 1, -5, kFrames, 60, kFrames + 100000};
    std::mt19937 random(1);
    for (int i = 0; i < kFrames; ++i)
        order.push_back(i);
    for (int i = kFrames - 1; i >= 0; --i)
        order.push_back(i);
    for (int i = 0; i < 60; ++i)
        order.push_back(static_cast<int>(random() % kFrames));
    for (const int frame : order)
        ASSERT_EQ(NumberAt(*clip, frame), std::clamp(frame, 0, kFrames - 1)) << "asked for " << frame;

    // A frame is shown until the next one starts. At 25 per second frame 41 starts at 1.640
    // seconds, so 1.639 still belongs to frame 40; rounding to the nearest frame would fail.
    EXPECT_EQ(test::ReadFrameNumber(*clip, ZUP::Time(41, clip->GetFrameRate()) - ZUP::Time::FromSeconds(0.001)), 40);
}

// The rows differ in how the file tells time. B-frames are decoded in another order than they are
// shown, Matroska rounds stamps to milliseconds although a frame at 24000/1001 lasts about 41.7,
// AVI has no display stamps and a bare h264 stream has none at all. In an open group some frames
// need the group before it, which matters after a jump.
const Encoding kEncodings[] = {
    {"LongGop", "mp4", "30000/1001", "-c:v libx264 -g 50 -bf 3 -sc_threshold 0"},
    {"OpenGop", "mov", "25", "-c:v libx264 -g 24 -bf 3 -x264-params open-gop=1:scenecut=0:b-adapt=0"},
    {"RoundedStamps", "mkv", "24000/1001", "-c:v libx264 -g 50 -bf 3"},
    {"LateStart", "mkv", "25", "-c:v libx264 -g 50 -output_ts_offset 100"},
    {"LongerSound", "mkv", "25", "-f lavfi -i sine=d=20 -c:v libx264 -g 50 -c:a flac"},
    {"TransportStream", "ts", "30000/1001", "-c:v libx264 -g 50 -bf 3 -output_ts_offset 3600"},
    {"ProgramStream", "mpg", "25", "-c:v mpeg2video -g 15 -bf 2 -q:v 2"},
    {"NoDisplayStamps", "avi", "25", "-c:v libx264 -g 50 -bf 3"},
    {"NoStampsAtAll", "h264", "25", "-c:v libx264 -g 50 -bf 3"},
    {"Flv", "flv", "25", "-c:v libx264 -g 50 -bf 3"},
    {"WebM", "webm", "60", "-c:v libvpx -g 50 -deadline realtime"},
    {"KeyFramesOnly", "avi", "15", "-c:v mjpeg -pix_fmt yuvj420p"},
};

INSTANTIATE_TEST_SUITE_P(FileClip, ExactFrames, testing::ValuesIn(kEncodings),
                         [](const auto& inInfo) { return inInfo.param.name; });

TEST(FileClip, FollowsGapsAndEditsInTheTimeStamps)
{
    // Dropping frames 40 to 89 with a variable frame rate leaves a hole in the time stamps, so
    // frame 39 has to stay on screen until frame 90.
    const auto gap =
        FileClip::Open(MakeClip("gap.mkv", "-i " + MakeNumberedClip("whole.mp4", 130) +
                                               " -vf 'select=not(between(n\\,40\\,89))' -vsync vfr -g 10"));
    for (const auto& [frame, shown] : {std::pair{39, 39}, {40, 39}, {89, 39}, {90, 90}, {129, 129}, {70, 39}})
        EXPECT_EQ(NumberAt(*gap, frame), shown) << frame;

    // Cutting without encoding again keeps the frames back to the key frame, and hides them by an edit list.
    const auto cut =
        FileClip::Open(MakeClip("cut.mp4", "-ss 0.8 -i " + MakeNumberedClip("whole.mp4", 130) + " -c copy"));
    // 0.8 seconds at 25 frames per second are 20 frames, which leaves 130 - 20 = 110. Frame 0 of
    // the cut carries number 20 and frame 109 carries 129.
    EXPECT_EQ(cut->GetDuration(), ZUP::Time(110, ZUP::kFrameRate_VideoPAL));
    for (const int frame : {0, 109, 3, 60, 29, 30})
        EXPECT_EQ(NumberAt(*cut, frame), frame + 20);
}

TEST(FileClip, DecodesNoMoreThanItMustAndKeepsLittle)
{
    const auto clip = FileClip::Open(MakeNumberedClip("a.mp4", 1000));
    const auto costOf = [&](int inFrame) {
        const std::int64_t before = clip->GetDecodeCount();
        EXPECT_EQ(NumberAt(*clip, inFrame), inFrame);
        return clip->GetDecodeCount() - before;
    };
    // Six decodes are frames 900 to 905. Going on to 945 adds 945 - 905 = 40, and stepping back to
    // 944 is free because that picture is still kept.
    EXPECT_EQ(costOf(905), 6) << "a jump starts at the key frame";
    EXPECT_EQ(costOf(945), 40) << "a jump within a group goes on from where it was";
    EXPECT_EQ(costOf(945), 0);
    EXPECT_EQ(costOf(944), 0);
    // Both times lie in frame 0, so the same frame object must come back. This also moves the clip
    // to the start; without it the first step of the loop would cost more than 1.
    EXPECT_EQ(clip->GetFrame(ZUP::kTime_Zero), clip->GetFrame(ZUP::Time::FromSeconds(0.01)));

    std::size_t settled = 0;
    for (int frame = 1; frame < 1000; ++frame) {
        ASSERT_EQ(costOf(frame), 1) << frame;
        // Caches should be full by frame 100. The 899 frames after it may add less than 1 MiB,
        // which 18 pictures of 160 x 96 pixels at four bytes each would exceed.
        if (frame == 100)
            settled = mallinfo2().uordblks;
    }
    EXPECT_LT(mallinfo2().uordblks, settled + (1 << 20));
}

TEST(FileClip, DescribesItself)
{
    // 2997/100 is not quite 30000/1001, yet it must be recognised as the NTSC rate. 12.5 has no
    // time display of its own and falls back to counting frames.
    const struct {
        const char* rate;
        ZUP::FrameRate expected;
        ZUP::TimeDisplayCode code;
    } cases[] = {{"24000/1001", ZUP::kFrameRate_23976, ZUP::kTimeDisplay_23976},
                 {"2997/100", ZUP::kFrameRate_VideoNTSC, ZUP::kTimeDisplay_2997Drop},
                 {"30", ZUP::kFrameRate_Video30, ZUP::kTimeDisplay_30},
                 {"25/2", ZUP::FrameRate(12.5), ZUP::kTimeDisplay_Frames}};
    for (const auto& entry : cases) {
        // The name has letters outside ASCII and a %d, which FFmpeg can take for a number pattern.
        // It has to come back unchanged.
        const auto clip = FileClip::Open(MakeNumberedClip("été %d.mov", 12, entry.rate, "-vf setsar=10/11"));
        EXPECT_EQ(clip->GetName(), u"été %d.mov");
        EXPECT_EQ(clip->GetFrameSize(), zkocore::geom::PointT(160, 96));
        EXPECT_EQ(clip->GetPixelAspectRatio(), STQ::PixelAspectRatio(10, 11));
        EXPECT_EQ(clip->GetFrameRate(), entry.expected) << entry.rate;
        EXPECT_EQ(clip->GetTimeDisplayCode(), entry.code) << entry.rate;
    }
}

TEST(FileClip, SoundHasNoFramesEvenWithACoverPicture)
{
    // A cover is stored in a sound file as a video stream marked attached_pic. It must not turn
    // the file into a video.
    const std::string cover = MakeClip("cover.png", "-f lavfi -i color=s=32x32 -frames:v 1");
    const std::string sound = "-f lavfi -i sine=d=2:r=48000";
    for (const std::string& path :
         {MakeClip("a.wav", sound), MakeClip("a.mka", sound + " -c:a flac"),
          MakeClip("a.flac", sound + " -i " + cover + " -map 0 -map 1 -c:v copy -disposition:v attached_pic")}) {
        SCOPED_TRACE(path);
        const auto clip = FileClip::Open(path);
        EXPECT_FALSE(clip->GetVideoProvider());
        EXPECT_TRUE(clip->GetFrameRate().IsZero());
        EXPECT_EQ(clip->GetFallbackFrameRate(), ZUP::FrameRate(48000));
        EXPECT_EQ(clip->GetTimeDisplayCode(), ZUP::kTimeDisplay_Samples);
        EXPECT_NEAR(clip->GetDuration().GetSeconds(), 2, 0.01);
    }
}

TEST(FileClip, ColoursSurviveEveryMatrixRangeAndDepth)
{
    const struct {
        const char* file;
        const char* options;
        // Opaque red 200, green 60, blue 40. The half-clear picture expects 100, 30 and 20, which
        // is half of each laid over black.
        Kilnhouse::Pixel expected = 0xFFC83C28;
    } cases[] = {
        {"601.mp4", "-vf scale=70:50:out_color_matrix=bt601 -pix_fmt yuv420p"},
        {"709.mp4", "-vf scale=70:50:out_color_matrix=bt709 -colorspace bt709 -pix_fmt yuv420p"},
        {"untagged-hd.mp4", "-vf scale=1280:720:out_color_matrix=bt709 -pix_fmt yuv420p"},
        {"tagged-hd.mp4", "-vf scale=1280:720:out_color_matrix=bt601 -colorspace smpte170m -pix_fmt yuv420p"},
        {"full.mkv", "-vf scale=70:50:out_range=pc -color_range pc -pix_fmt yuv420p -c:v ffv1"},
        {"deep.mkv", "-vf scale=71:51:out_color_matrix=bt2020 -colorspace bt2020nc -pix_fmt yuv422p10 -c:v ffv1"},
        {"photo.jpg", "-s 1281x721 -pix_fmt yuvj420p"},
        {"half-clear.png", "-vf format=rgba,colorchannelmixer=aa=0.5", 0xFF641E14},
    };
    for (const auto& entry : cases) {
        const auto clip = FileClip::Open(
            MakeClip(entry.file, std::string("-f lavfi -i color=0xC83C28,format=rgb24 -frames:v 1 ") + entry.options));
        const Kilnhouse::FrameRef frame = clip->GetFrame(ZUP::kTime_Zero);
        const auto size = clip->GetFrameSize();
        EXPECT_LE(test::ColorDistance(test::PixelAt(frame, 0, 0), entry.expected), 4) << entry.file;
        // The far corner matters for odd sizes such as 71 x 51, where the last chroma sample
        // covers a single column.
        EXPECT_LE(test::ColorDistance(test::PixelAt(frame, size.x - 1, size.y - 1), entry.expected), 4) << entry.file;
    }
}

TEST(FileClip, FramesAreUprightHoweverTheCameraWasHeld)
{
    const std::string stored = MakeClip("stored.mp4", "-f lavfi -i testsrc2=s=96x64:d=0.1");
    for (const std::string degrees : {"0", "90", "180", "270"}) {
        // Copying the stream changes the rotation tag but not the stored pictures. FFmpeg applies
        // the tag when it decodes to raw pixels, so its output serves as the reference.
        const std::string path = MakeClip("turned.mp4", "-i " + stored + " -c copy -metadata:s:v rotate=" + degrees);
        const std::string upright =
            test::FileContent(UTF8to16(MakeClip("upright", "-i " + path + " -frames:v 1 -f rawvideo -pix_fmt bgra")));
        const auto clip = FileClip::Open(path);
        const auto size = clip->GetFrameSize();
        ASSERT_EQ(size.x, degrees == "90" || degrees == "270" ? 64 : 96);
        for (int i = 0; i < size.x * size.y; ++i) {
            Kilnhouse::Pixel expected = 0;
            // The bytes B, G, R, A read as a little-endian number give 0xAARRGGBB, the layout of
            // Pixel.
            std::memcpy(&expected, &upright[i * sizeof expected], sizeof expected);
            ASSERT_LE(test::ColorDistance(test::PixelAt(clip->GetFrame({}), i % size.x, i / size.x), expected), 4)
                << degrees << " degrees, pixel " << i;
        }
    }
}

TEST(FileClip, ReadsTheOneLocalFileOrSaysWhyNot)
{
    const std::string good = MakeNumberedClip("good.ts", 10);
    const std::string pipe = UTF16to8(test::SandboxPath("pipe.mp4"));
    // Opening a pipe for reading waits for a writer, so a clip that opened the path before
    // checking its kind would hang here.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(UTF16to8(test::SandboxPath()));

    // FFmpeg takes file:, concat: and http: for protocols, but here they must count as plain file
    // names. Both playlists name good.ts, which exists, so they are refused for their format and
    // not for a missing file.
    const std::pair<std::string, const char*> cases[] = {
        {"missing.mp4", "No such file"},
        {"file:" + good, "No such file"},
        {"concat:" + good + "|" + good, "No such file"},
        {"http://127.0.0.1:1/a.mp4", "No such file"},
        {".", "Not a regular file"},
        {pipe, "Not a regular file"},
        {WriteFile("empty.mp4", ""), "Not a video or audio file"},
        {WriteFile("notes.txt", std::string(5000, 'x')), "Not a video or audio file"},
        {WriteFile("list.mp4", "ffconcat version 1.0\nfile good.ts\n"), "Not a video or audio file"},
        {WriteFile("list.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + good + "\n#EXT-X-ENDLIST\n"),
         "Not a video or audio file"},
    };
    for (const auto& [path, reason] : cases)
        EXPECT_THAT(ErrorOf(path), testing::HasSubstr(reason)) << path;

    // To FFmpeg pipe:0 means standard input, yet a file of that name has to open. The rename must
    // follow the loop, whose cases need the first name.
    std::filesystem::rename(good, "pipe:0");
    EXPECT_EQ(ErrorOf("pipe:0"), "");
    std::filesystem::current_path(before);
}

TEST(FileClip, ADamagedFileShowsWhatIsLeftOfItAndPrintsNothing)
{
    std::mt19937 random(2);
    for (const std::string name : {"a.mp4", "a.mkv", "a.ts", "a.avi"}) {
        SCOPED_TRACE(name);
        // Without faststart an MP4 file has its index at the end, and cutting off the tail would
        // leave nothing to open.
        const std::string whole = test::FileContent(
            UTF8to16(MakeNumberedClip(name, 400, "25", name == "a.mp4" ? "-g 50 -movflags faststart" : "-g 50")));
        // Starts after the encoding and ends in the same round, because GoogleTest allows one
        // capture of stderr at a time.
        testing::internal::CaptureStderr();

        const auto cut = FileClip::Open(WriteFile("cut", whole.substr(0, whole.size() * 2 / 3)));
        EXPECT_THAT(NumberAt(*cut, 399), testing::AllOf(testing::Gt(50), testing::Lt(399)));
        EXPECT_EQ(NumberAt(*cut, 20), 20);

        for (int round = 0; round < 10; ++round) {
            std::string bytes = whole;
            // Noise goes into the second half alone, so frame 20 must still be exact, even after
            // the requests in the damaged part. There the surviving picture can't be predicted,
            // and a number that isn't negative will do.
            for (int i = 0; i < 200; ++i)
                bytes[bytes.size() / 2 + random() % (bytes.size() / 2)] = static_cast<char>(random());
            const auto clip = FileClip::Open(WriteFile("noise", bytes));
            for (const int frame : {399, 250, 251, 330, 200, 398})
                EXPECT_GE(NumberAt(*clip, frame), 0);
            EXPECT_EQ(NumberAt(*clip, 20), 20);
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST(FileClip, OutlivesItsFile)
{
    const std::string path = MakeNumberedClip("a.mp4", 130);
    const auto clip = FileClip::Open(path);
    // A removed file stays readable on Linux while it is held open. The jumps below need data
    // after this point, so the clip may not reopen the path.
    std::filesystem::remove(path);
    for (const int frame : {129, 0, 70})
        EXPECT_EQ(NumberAt(*clip, frame), frame);
}

} // namespace

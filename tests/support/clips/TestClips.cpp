/*
 * Makes test videos with ffmpeg and reads pictures back from them. A numbered clip stores each
 * frame's number in its picture as ten columns, one for each bit, and the readers sample those
 * columns to recover it. This works for a provider's frame and for a picture on screen alike,
 * since places are given as shares of the width.
 */
#include "TestClips.h"

#include "Sandbox.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace test {

namespace {

constexpr int kBits = 10;

} // namespace

std::string MakeClip(std::string_view inName, const std::string& inArguments)
{
    std::string path = zkocore::utility::UTF16to8(SandboxPath(inName));
    const std::string command = "ffmpeg -nostdin -loglevel error -y " + inArguments + " 'file:" + path + "'";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("failed: " + command);
    return path;
}

std::string MakeNumberedClip(std::string_view inName, int inFrames, const std::string& inRate,
                             const std::string& inOptions)
{
    // Column X is white when bit X of frame number N is set: frame 5 lights columns 0 and 2. The
    // picture is drawn ten pixels wide and enlarged without smoothing, so the columns keep sharp
    // edges.
    return MakeClip(inName, "-f lavfi -i \"color=s=10x2:r=" + inRate + ",trim=end_frame=" + std::to_string(inFrames) +
                                ",format=gray,geq=lum='255*mod(floor(N/pow(2,X)),2)':i=n"
                                ",scale=160:96:flags=neighbor,setsar=1,format=yuv420p\" " +
                                inOptions);
}

int ReadFrameNumber(const std::function<Kilnhouse::Pixel(double)>& inColorAt)
{
    int number = 0;
    for (int bit = 0; bit < kBits; ++bit) {
        // Samples the middle of a column, at 0.05, 0.15 and so on, away from blurred edges. The
        // picture is grey, so one channel is enough.
        if ((inColorAt((bit + 0.5) / kBits) & 0xFF) > 0x80)
            number |= 1 << bit;
    }
    return number;
}

int ReadFrameNumber(Kilnhouse::ExporterVideoProvider& inProvider, const ZUP::Time& inTime)
{
    const Kilnhouse::FrameRef frame = inProvider.GetFrame(inTime);
    if (!frame)
        return -1;
    const Kilnhouse::FrameBounds bounds = inProvider.GetFrameBounds();
    return ReadFrameNumber([&](double inShare) {
        return PixelAt(frame, static_cast<int>(inShare * bounds.Width()), bounds.Height() / 2);
    });
}

Kilnhouse::Pixel PixelAt(const Kilnhouse::FrameRef& inFrame, int inX, int inY)
{
    const std::ptrdiff_t step = inFrame.Query<Kilnhouse::IFrameRowStep>()->GetRowStep();
    const std::uint8_t* topRow = inFrame->GetData() + (step > 0 ? inFrame->GetByteCount() - step : 0);
    Kilnhouse::Pixel pixel = 0;
    std::memcpy(&pixel, topRow - inY * std::abs(step) + inX * sizeof pixel, sizeof pixel);
    return pixel;
}

int ColorDistance(Kilnhouse::Pixel inFirst, Kilnhouse::Pixel inSecond)
{
    int distance = 0;
    for (const int shift : {0, 8, 16, 24}) {
        // Channels become signed before they are subtracted, as an unsigned difference below zero
        // would wrap round to a huge value.
        const auto channel = [shift](Kilnhouse::Pixel inPixel) { return static_cast<int>(inPixel >> shift & 0xFF); };
        distance = std::max(distance, std::abs(channel(inFirst) - channel(inSecond)));
    }
    return distance;
}

} // namespace test

#pragma once

#include <Kilnhouse/ExporterVideoProvider.h>
#include <Kilnhouse/FrameBuffer.h>

#include <functional>
#include <string>
#include <string_view>

namespace test {

/// Runs the ffmpeg tool to make a file in the sandbox, and returns its full path. The arguments are those before the
/// output name, as a shell takes them. Throws when the tool fails.
std::string MakeClip(std::string_view inName, const std::string& inArguments);

/// A clip of 160 x 96 whose frames show their numbers, up to 1023, as ten black or white columns.
std::string MakeNumberedClip(std::string_view inName, int inFrames, const std::string& inRate = "25",
                             const std::string& inOptions = "-c:v libx264 -g 50 -bf 3 -sc_threshold 0");

/// The number that a picture of such a clip shows, however it was scaled. The function gives the colour at a share
/// (0 to 1) of the picture's width.
int ReadFrameNumber(const std::function<Kilnhouse::Pixel(double)>& inColorAt);

/// The same for a provider's frame; -1 when there is none.
int ReadFrameNumber(Kilnhouse::ExporterVideoProvider& inProvider, const ZUP::Time& inTime);

/// A pixel of a BGRA frame, counted from the top left.
Kilnhouse::Pixel PixelAt(const Kilnhouse::FrameRef& inFrame, int inX, int inY);

/// The largest difference between two colours in any channel.
int ColorDistance(Kilnhouse::Pixel inFirst, Kilnhouse::Pixel inSecond);

} // namespace test

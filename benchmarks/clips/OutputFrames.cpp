/*
 * Measures what a changed output size or an enlarged crop adds to the cost of fetching a 1080p
 * source frame. Step runs for each captured setting over one shared clip, and in each iteration
 * asks for the source frame and then for the output frame of the same time. Both ratios divide by
 * the Unchanged capture and find it by name, so a renamed capture has to be renamed in them too.
 */
#include "FileClip.h"
#include "Ratio.h"
#include "TestClips.h"

#include <Kilnhouse/OutputVideoProvider.h>
#include <benchmark/benchmark.h>

namespace {

using Kilnhouse::CropType;

constexpr int kFrames = 100;

/// Steps forward through 1080p H.264, fetching the source frame and the output frame.
void Step(benchmark::State& ioState, const Kilnhouse::OutputVideoSettings& inSettings)
{
    static const auto sClip = host::FileClip::Open(test::MakeClip(
        "hd.mp4", "-f lavfi -i testsrc2=s=1920x1080:r=25 -preset veryfast -frames:v " + std::to_string(kFrames)));
    // Static, so the count runs on when the library calls Step again. Times go forward except at
    // the wrap: 98, 99, 0, 1.
    static std::int64_t sFrame = 0;
    const Kilnhouse::VideoProviderRef output = Kilnhouse::CreateOutputVideoProvider(sClip, inSettings);
    for ([[maybe_unused]] auto iteration : ioState) {
        const ZUP::Time time(++sFrame % kFrames, sClip->GetFrameRate());
        benchmark::DoNotOptimize(sClip->GetFrame(time));
        benchmark::DoNotOptimize(output->GetFrame(time));
    }
}

const Kilnhouse::OutputVideoSettings kUnchanged = {{}, 1920, 1080};
const Kilnhouse::OutputVideoSettings kReduced = {{}, 1280, 720};
const Kilnhouse::OutputVideoSettings kEnlargedCrop = {{true, CropType::ScaleToFit, {160, 90, 160, 90}}, 1920, 1080};

BENCHMARK_CAPTURE(Step, Unchanged, kUnchanged)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Step, Reduced, kReduced)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Step, EnlargedCrop, kEnlargedCrop)->UseRealTime()->Unit(benchmark::kMillisecond);

const bench::Ratio kReducing("1080p frame with a 720p output / the frame alone", "Step/Reduced", "Step/Unchanged", 3);
const bench::Ratio kEnlarging("1080p frame with an enlarged crop / the frame alone", "Step/EnlargedCrop",
                              "Step/Unchanged", 3);

} // namespace

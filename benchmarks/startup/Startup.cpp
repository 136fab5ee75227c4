/*
 * Times a program from its launch to its first output, which it writes once its window is painted,
 * and reads its memory use from that output. Start launches the program anew in each iteration and
 * sets the time by hand, so both captures need UseManualTime.
 */
#include "Ratio.h"

#include <benchmark/benchmark.h>

#include <QProcess>

#include <chrono>

namespace {

constexpr double kKiBPerMiB = 1024;

/// From starting the program to its report that the window is painted.
void Start(benchmark::State& ioState, const char* inProgram)
{
    for ([[maybe_unused]] auto iteration : ioState) {
        QProcess process;
        const auto start = std::chrono::steady_clock::now();
        process.start(inProgram, {});
        process.waitForReadyRead();
        ioState.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // The time is already set, so the program's exit is not measured.
        process.waitForFinished();

        const double resident = process.readAllStandardOutput().trimmed().toDouble();
        // Text that is empty or no number converts to 0, so a program that could not be started
        // ends here too.
        if (resident <= 0) {
            ioState.SkipWithError("the program painted no window");
            break;
        }
        // The output is in KiB: 92,160 gives 90 MiB, just within the limit below.
        ioState.counters["residentMiB"] = resident / kKiBPerMiB;
    }
}

BENCHMARK_CAPTURE(Start, Dialog, VNT_DIALOG_PROGRAM)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Start, BareWindow, VNT_BARE_PROGRAM)->UseManualTime()->Unit(benchmark::kMillisecond);

const bench::Ratio kStartUp("start to painted dialog / bare window of 40 rows", "Start/Dialog", "Start/BareWindow",
                            1.5);
const bench::Limit kResident("MiB resident with the built-in clip", "Start/Dialog", "residentMiB", 90);

} // namespace

#include "Ratio.h"
#include "Sandbox.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>

namespace {

std::vector<const bench::Ratio*>& Ratios()
{
    static std::vector<const bench::Ratio*> sRatios;
    return sRatios;
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& inRuns) override
    {
        for (const Run& run : inRuns) {
            if (run.error_occurred || run.aggregate_name == "median")
                ConsoleReporter::ReportRuns({run});
            if (run.aggregate_name != "median")
                continue;
            const std::string& args = run.run_name.args;
            mSeconds[run.run_name.function_name + (args.empty() ? "" : "/" + args)] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    void PrintRatios()
    {
        for (const bench::Ratio* ratio : Ratios()) {
            if (!mSeconds.contains(ratio->measured) || !mSeconds.contains(ratio->baseline)) {
                std::printf("RATIO %s: not measured\n", ratio->title.c_str());
                continue;
            }
            const double value = mSeconds[ratio->measured] / mSeconds[ratio->baseline];
            std::printf("RATIO %s: %.2f (at most %g) %s\n", ratio->title.c_str(), value, ratio->limit,
                        value <= ratio->limit ? "ok" : "MISS");
        }
    }

private:
    std::map<std::string, double> mSeconds;
};

} // namespace

bench::Ratio::Ratio(std::string inTitle, std::string inMeasured, std::string inBaseline, double inLimit)
    : title(std::move(inTitle)), measured(std::move(inMeasured)), baseline(std::move(inBaseline)), limit(inLimit)
{
    Ratios().push_back(this);
}

int main(int argc, char** argv)
{
    const test::Sandbox sandbox;

    // Interleaved repetitions spread a busy moment of the machine over both sides of a ratio.
    std::string defaults[] = {"--benchmark_repetitions=7", "--benchmark_min_time=0.2",
                              "--benchmark_enable_random_interleaving=true"};
    std::vector<char*> arguments{argv[0]};
    for (std::string& option : defaults)
        arguments.push_back(option.data());
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
}

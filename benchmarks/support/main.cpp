/*
 * Runs the benchmarks in repetitions, shows only medians and errors, and then holds the medians
 * against the targets. Ratio and Limit objects enter themselves in a list as they are constructed,
 * before main when they stand at namespace scope. RatioReporter stores times and counters by
 * benchmark name during the run, and PrintRatios looks them up afterwards, so it has to come last.
 * A missed target is printed but leaves the exit status at 0.
 */
#include "Ratio.h"
#include "Sandbox.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace {

// One list for each kind of target. It is built at the first call, so a target can register from
// any file, in whatever order the files are initialised.
template <class Target>
std::vector<const Target*>& Targets()
{
    static std::vector<const Target*> sTargets;
    return sTargets;
}

void PrintTarget(const std::string& inTitle, std::optional<double> inValue, double inLimit)
{
    // The comparison uses the unrounded value, so 3.004 is printed as 3.00 and still misses a
    // limit of 3. A value equal to the limit is ok.
    if (inValue)
        std::printf("RATIO %s: %.2f (at most %g) %s\n", inTitle.c_str(), *inValue, inLimit,
                    *inValue <= inLimit ? "ok" : "MISS");
    else
        std::printf("RATIO %s: not measured\n", inTitle.c_str());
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
            // Leaves out suffixes that the library adds for timing options:
            // "LoadCuePoints/1000/manual_time" is stored as "LoadCuePoints/1000", the form that
            // the targets use.
            const std::string name = run.run_name.function_name + (args.empty() ? "" : "/" + args);
            // Stored in seconds, so that benchmarks with different units can be divided: 250 ms /
            // 1,000 gives 0.25. With manual timing this is the time set by hand.
            mSeconds[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            mCounters[name] = run.counters;
        }
    }

    void PrintRatios()
    {
        for (const bench::Ratio* ratio : Targets<bench::Ratio>()) {
            std::optional<double> value;
            // A filter on the command line may leave out either side, and indexing alone would
            // then add a zero to divide by.
            if (mSeconds.contains(ratio->measured) && mSeconds.contains(ratio->baseline))
                value = mSeconds[ratio->measured] / mSeconds[ratio->baseline];
            PrintTarget(ratio->title, value, ratio->limit);
        }
        for (const bench::Limit* limit : Targets<bench::Limit>()) {
            std::optional<double> value;
            // Indexing adds an empty entry for a benchmark that did not run, which has no counters
            // and so counts as not measured.
            if (mCounters[limit->measured].contains(limit->counter))
                value = mCounters[limit->measured][limit->counter].value;
            PrintTarget(limit->title, value, limit->limit);
        }
    }

private:
    std::map<std::string, double> mSeconds;
    std::map<std::string, benchmark::UserCounters> mCounters;
};

} // namespace

bench::Ratio::Ratio(std::string inTitle, std::string inMeasured, std::string inBaseline, double inLimit)
    : title(std::move(inTitle)), measured(std::move(inMeasured)), baseline(std::move(inBaseline)), limit(inLimit)
{
    // The list keeps the address, so a target must stay in place until the ratios are printed.
    Targets<Ratio>().push_back(this);
}

bench::Limit::Limit(std::string inTitle, std::string inMeasured, std::string inCounter, double inLimit)
    : title(std::move(inTitle)), measured(std::move(inMeasured)), counter(std::move(inCounter)), limit(inLimit)
{
    Targets<Limit>().push_back(this);
}

int main(int argc, char** argv)
{
    const test::Sandbox sandbox;

    // Interleaved repetitions spread a busy moment of the machine over both sides of a ratio.
    std::string defaults[] = {"--benchmark_repetitions=7", "--benchmark_min_time=0.2",
                              "--benchmark_enable_random_interleaving=true"};
    std::vector<char*> arguments{argv[0]};
    // These pointers lead into the strings of defaults, which have to outlive the parsing.
    for (std::string& option : defaults)
        arguments.push_back(option.data());
    // The user's options come after the defaults, so that they win where both set the same one.
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
}

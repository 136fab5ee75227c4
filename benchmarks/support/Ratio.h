#pragma once

#include <string>

namespace bench {

/// A speed target: after the run, the program prints the median time of one benchmark divided by that of
/// another, and whether it stays within the limit. Define one at namespace scope beside the benchmarks:
///
///     const bench::Ratio kScaling("1,000 rows / 100 rows", "BuildPane/1000", "BuildPane/100", 15);
struct Ratio {
    Ratio(std::string inTitle, std::string inMeasured, std::string inBaseline, double inLimit);

    std::string title;
    std::string measured;
    std::string baseline;
    double limit;
};

/// A target for the median of one of a benchmark's counters, such as memory; printed with the ratios.
struct Limit {
    Limit(std::string inTitle, std::string inMeasured, std::string inCounter, double inLimit);

    std::string title;
    std::string measured;
    std::string counter;
    double limit;
};

} // namespace bench

/*
 * Times a dialog from the start of reading a cue point file until its list is shown, for 1,000 and
 * 10,000 points. Session writes the file, gives the host a TimedStore and opens the file by a
 * click in each iteration. The store notes when reading begins, and Measure takes that from the
 * time at which the click returns. That time is set by hand, so the benchmark has to be registered
 * with UseManualTime.
 */
#include "DialogFixture.h"
#include "Ratio.h"
#include "Sandbox.h"

#include <Kilnhouse/StandardCuePointStore.h>
#include <yrn/MultiColumnList.h>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace zkoui;
using Clock = std::chrono::steady_clock;

/// The clock starts here, after the file dialog, whose cost would hide that of the points.
struct TimedStore : Kilnhouse::StandardCuePointStore {
    ZUP::Result ReadCuePointsFromFile(UTF16String inPath, std::vector<Kilnhouse::CuePoint>& outPoints) override
    {
        readStarted = Clock::now();
        return StandardCuePointStore::ReadCuePointsFromFile(std::move(inPath), outPoints);
    }

    Clock::time_point readStarted;
};

class Session : public test::DialogFixture {
public:
    /// From the start of the read until the window is painted.
    void Measure(benchmark::State& ioState)
    {
        const UTF16String path = WriteFile(ioState.range(0));
        const auto store = ZUP::Make<TimedStore>();
        mHost->cuePointStore = store;
        Start(u"Glimmer Video");
        RunAdvanced([&] {
            for ([[maybe_unused]] auto iteration : ioState) {
                mDriver.ExpectFileDialog(path);
                mDriver.Click(ByID("OpenCuePointFile"));
                ioState.SetIterationTime(std::chrono::duration<double>(Clock::now() - store->readStarted).count());
                // The iteration time is set already, so clearing the undo history is not measured,
                // and the history does not grow from one load to the next.
                Model().GetUndoer()->Clear();
            }

            auto& list = ByID<yrn::MultiColumnList>("CuePointsList");
            // After several iterations this also shows that each load replaced the points before
            // it: two loads of 1,000 that added up would give 2,000 rows.
            if (static_cast<std::int64_t>(list.GetRowCount()) != ioState.range(0))
                ioState.SkipWithError("the points were not loaded");
            ioState.counters["rows with cells"] =
                static_cast<double>(test::UIDriver::FindAll<controls::UI_Popup>(list, true).size());
        });
    }

private:
    void TestBody() override {}

    /// The points are a millisecond apart and have a parameter each.
    static UTF16String WriteFile(std::int64_t inCount)
    {
        const auto store = ZUP::Make<Kilnhouse::StandardCuePointStore>();
        for (std::int64_t number = 0; number < inCount; ++number) {
            const UTF16String text = zkocore::utility::NumberToString(number);
            // At 1,000 frames a second the frame number is the time in milliseconds, so point 250
            // lies at 0.25 seconds.
            Kilnhouse::CuePoint point{.name = u"Chapter " + text,
                                      .time = {number, ZUP::FrameRate::FromRatio(1000, 1)},
                                      .parameters = {{u"number", text}}};
            store->AddCuePoint(point);
        }
        store->WriteCuePointsToFile(test::SandboxPath("points.xml"));
        return test::SandboxPath("points.xml");
    }
};

void LoadCuePoints(benchmark::State& ioState)
{
    Session().Measure(ioState);
}

BENCHMARK(LoadCuePoints)->Arg(1'000)->Arg(10'000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Growth in step with the points would give 10 and quadratic growth 100, so 15 leaves some room
// above the first only.
const bench::Ratio kScaling("loading and showing 10,000 cue points / 1,000", "LoadCuePoints/10000",
                            "LoadCuePoints/1000", 15);
const bench::Limit kCells("rows of 10,000 that have cells", "LoadCuePoints/10000", "rows with cells", 4);

} // namespace

/*
 * Checks that repeated use of the dialog does not pile up memory. One test opens windows many
 * times through two dialog objects and compares the widget count and the resident size; the other
 * steps through a clip and compares the size alone. Both take their baseline after a warm-up, so
 * that one-time loading does not pass for growth. With the sanitizers the size is not judged, but
 * the other expectations still hold.
 */
#include "DialogFixture.h"
#include "FileClip.h"
#include "Messages.h"
#include "TestClips.h"

#include <QApplication>

#include <unistd.h>

#include <fstream>

namespace test {
namespace {

constexpr int kOpenings = 200;
constexpr std::int64_t kAllowedGrowth = 5 << 20;

/// The sanitizers hold freed memory back. They look for leaks themselves, when the process ends.
#ifdef VNT_SANITIZE
constexpr bool kSizeTellsOfLeaks = false;
#else
constexpr bool kSizeTellsOfLeaks = true;
#endif

// The kernel gives both sizes in pages, the total first. If the file cannot be read, the result is
// 0.
std::int64_t GetResidentBytes()
{
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

using Reopening = DialogFixture;

TEST_F(Reopening, TwoDialogObjectsLeaveNothingBehind)
{
    // One object serves the whole time and opens every other window; the second is replaced each time.
    Start(u"Glimmer Video");
    const DialogRef lasting = mDialog;
    const auto openBoth = [&](bool inConfirm) {
        const auto use = [&] {
            mDriver.ClickTab(Window(), u"Output");
            mDriver.ClickTab(Window(), u"Source");
            inConfirm ? ClickOK() : ClickCancel();
        };
        const std::int32_t answer = inConfirm ? VNT::kDialogConfirmed : VNT::kDialogCancelled;

        Start(inConfirm ? u"H.264" : u"Windows Media");
        EXPECT_EQ(RunAdvanced(use), answer);
        // The new object moves to passing and the lasting one returns to the fixture, so the
        // second run and the check on the model concern the lasting one.
        const DialogRef passing = std::exchange(mDialog, lasting);
        EXPECT_EQ(RunAdvanced(use), answer);
        EXPECT_EQ(Model().GetExporterModule()->GetDisplayName(), u"Glimmer Video");
    };

    // Fonts, images and code are loaded once.
    openBoth(true);
    openBoth(false);
    mDriver.Settle();
    const std::int64_t sizeBefore = GetResidentBytes();
    const qsizetype widgetsBefore = QApplication::allWidgets().size();

    // 200 openings make 100 pairs, confirmed and cancelled in turn.
    for (int pair = 0; pair < kOpenings / 2; ++pair)
        openBoth(pair % 2 == 0);
    mDriver.Settle();

    EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore);
    if (kSizeTellsOfLeaks) {
        const std::int64_t growth = GetResidentBytes() - sizeBefore;
        std::cout << "The process grew by " << growth / 1024 << " KiB\n";
        EXPECT_LT(growth, kAllowedGrowth);
    }
}

using Watching = DialogFixture;

TEST_F(Watching, FramesThatWereShownTakeNoMemory)
{
    // Together the frames come to some 90 MiB.
    constexpr int kFrames = 400;
    // Frames 61 to 399 are measured. At four bytes a pixel they would come to some 74 MiB if they
    // stayed, far above the 5 MiB allowed.
    constexpr int kWarmUpFrames = 60;
    Start(u"H.264", host::FileClip::Open(MakeClip("long.mp4", "-f lavfi -i testsrc2=s=320x180:r=25 -frames:v " +
                                                                  std::to_string(kFrames))));
    Run([&] {
        PickPreset(u"Handset 360p");
        std::int64_t sizeBefore = 0;
        for (int frame = 1; frame < kFrames; ++frame) {
            Model().Broadcast(VNTUI::TimelineCurPosChange(VNTUI::TimeStep::Forward));
            if (frame == kWarmUpFrames)
                sizeBefore = GetResidentBytes();
        }
        // The loop makes 399 steps, and at 25 frames a second 15 * 25 + 24 = 399.
        EXPECT_TRUE(Shows(u"00:00:15:24"));
        if (kSizeTellsOfLeaks) {
            EXPECT_LT(GetResidentBytes() - sizeBefore, kAllowedGrowth);
        }
    });
}

} // namespace
} // namespace test

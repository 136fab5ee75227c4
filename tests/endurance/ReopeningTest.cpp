#include "DialogFixture.h"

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

} // namespace
} // namespace test

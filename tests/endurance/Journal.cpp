/*
 * Keeps a record of a random test run so that a failure can be repeated. Each action re-arms a
 * watchdog, adds to a tally and joins a short list of last lines; a failed check or a fatal signal
 * prints that list with the seed and the action count. A pointer at file level leads the signal
 * handler to the live object, so one Journal may exist at a time. A new round resets the seed, the
 * lines and the failure flag, while the tally runs on.
 */
#include "Journal.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <utility>

#ifdef VNT_SANITIZE
// The sanitizers end their report with SIGABRT, so that the last actions follow it.
extern "C" const char* __asan_default_options()
{
    return "abort_on_error=1";
}

extern "C" const char* __ubsan_default_options()
{
    return "abort_on_error=1:print_stacktrace=1";
}
#endif

namespace test {

namespace {

#ifdef VNT_SANITIZE
constexpr int kFatalSignals[] = {SIGABRT, SIGALRM};
#else
constexpr int kFatalSignals[] = {SIGABRT, SIGALRM, SIGSEGV, SIGFPE};
#endif

constexpr std::size_t kLinesKept = 30;
constexpr unsigned kSecondsUntilHang = 120;

const Journal* sJournal = nullptr;

} // namespace

Journal::Journal()
{
    sJournal = this;
    for (const int signal : kFatalSignals)
        std::signal(signal, OnFatalSignal);
}

Journal::~Journal()
{
    // A pending alarm must go before the handlers do, or the default action of SIGALRM would end
    // the process.
    alarm(0);
    for (const int signal : kFatalSignals)
        std::signal(signal, SIG_DFL);
    sJournal = nullptr;
}

void Journal::BeginRound(std::uint32_t inSeed)
{
    mSeed = inSeed;
    mRoundActions = 0;
    mRoundFailed = false;
    mLastLines.clear();
}

void Journal::Action(const std::string& inKind, const std::string& inDetail)
{
    // A new alarm replaces the pending one, so the 120 seconds run from the latest action.
    alarm(kSecondsUntilHang);
    Count("Actions", inKind);
    Note(std::to_string(++mRoundActions) + ". " + inKind + " " + inDetail);
}

void Journal::Note(const std::string& inLine)
{
    mLastLines.push_back(inLine);
    if (mLastLines.size() > kLinesKept)
        mLastLines.pop_front();
}

void Journal::Fail(const std::string& inWhy)
{
    // The exchange yields the old flag, so later failures of the same round stay silent.
    if (!std::exchange(mRoundFailed, true))
        ADD_FAILURE() << inWhy << "\n" << DescribeRound();
}

std::string Journal::DescribeRound() const
{
    std::string text = "To repeat: VNT_RANDOM_SEED=" + std::to_string(mSeed) +
                       " VNT_RANDOM_ACTIONS=" + std::to_string(mRoundActions) + "\nThe last actions:\n";
    for (const std::string& line : mLastLines)
        text += "  " + line + "\n";
    return text;
}

void Journal::PrintTally() const
{
    for (const auto& [section, entries] : mTally) {
        int total = 0;
        for (const auto& entry : entries)
            total += entry.second;
        std::printf("%s: %d\n", section.c_str(), total);
        for (const auto& [entry, count] : entries)
            std::printf("%8d  %s\n", count, entry.c_str());
    }
}

/// Not safe in a signal handler, but the process is lost either way.
void Journal::OnFatalSignal(int inSignal)
{
    // With the default action back, the raise below ends the process with the signal that came in.
    std::signal(inSignal, SIG_DFL);
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n%s", inSignal == SIGALRM ? "An action never ended." : "An action crashed.",
                 sJournal->DescribeRound().c_str());
    std::raise(inSignal);
}

} // namespace test

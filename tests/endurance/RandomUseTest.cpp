// A longer run: VNT_RANDOM_SEED=1000 VNT_RANDOM_ACTIONS=25000 test_endurance --gtest_filter='RandomUse.*'

#include "RandomUser.h"
#include "Sandbox.h"
#include "UIDriver.h"

#include <zkoui/Application.h>

#include <gtest/gtest.h>

namespace test {
namespace {

constexpr int kDefaultSeed = 1;
constexpr int kDefaultActions = 1500;

/// Each round starts from nothing, with the next seed, so that a failure late in a long run is quick to repeat.
constexpr int kActionsPerRound = 500;

int ReadNumber(const char* inVariable, int inDefault)
{
    const char* text = std::getenv(inVariable);
    return text ? std::stoi(text) : inDefault;
}

void PlayRound(std::uint32_t inSeed, int inActionCount, Journal& ioJournal)
{
    const Sandbox sandbox;
    const zkoui::Application application;
    SilenceOffscreenPlatform();
    ioJournal.BeginRound(inSeed);
    Dice dice(inSeed);
    RandomHost host(dice, ioJournal);
    const RandomUser user(host, dice, ioJournal, inActionCount);
    while (!user.IsDone())
        host.ShowDialog();
    std::cout << "Seed " << inSeed << ": " << ioJournal.GetRoundActions() << " actions, "
              << (ioJournal.HasRoundFailed() ? "failed" : "clean") << std::endl;
}

TEST(RandomUse, BreaksNothing)
{
    Journal journal;
    int seed = ReadNumber("VNT_RANDOM_SEED", kDefaultSeed);
    for (int left = ReadNumber("VNT_RANDOM_ACTIONS", kDefaultActions); left > 0; left -= kActionsPerRound)
        PlayRound(seed++, std::min(left, kActionsPerRound), journal);
    journal.PrintTally();
}

} // namespace
} // namespace test

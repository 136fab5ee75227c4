#include <yrn/MultiUndoer.h>

#include <gtest/gtest.h>

#include <string>

namespace {

/// Writes its letter into a log when it is undone.
class LetterDeed : public yrn::undo::Deed {
public:
    LetterDeed(char inLetter, std::string& ioLog) : Deed(true, true, {}), mLetter(inLetter), mLog(ioLog) {}

private:
    void DoRedo() override {}
    void DoUndo() override { mLog += mLetter; }
    bool DoCanUndo() const override { return mLetter != '!'; }
    bool DoCanRedo() const override { return true; }

    char mLetter;
    std::string& mLog;
};

TEST(MultiUndoer, UndoesTheLatestDeedsSinceTheLastClearInReverse)
{
    // A letter posts a deed, '!' one that cannot be undone, and '|' clears. The stack has three levels.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"ab", "ba"}, {"abcde", "edc"}, {"a!b", "ba"}, {"ab|", ""}, {"abc|d", "d"}, {"abc|defg", "gfe"},
    };
    for (const auto& [steps, expected] : cases) {
        std::string log;
        yrn::undo::MultiUndoer undoer(3);
        for (const char step : steps) {
            if (step == '|')
                undoer.Clear();
            else
                undoer.PostDeed(std::make_unique<LetterDeed>(step, log));
        }
        for (std::size_t left = undoer.size(); left > 0; --left)
            undoer.Undo();
        undoer.Undo();
        EXPECT_EQ(log, expected) << steps;
    }
}

} // namespace

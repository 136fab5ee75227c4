#pragma once

#include <boost/noncopyable.hpp>

#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace test {

/// What a random run did. While it lives, a crash or a hang prints the seed and the last actions too.
class Journal : boost::noncopyable {
public:
    Journal();
    ~Journal();

    void BeginRound(std::uint32_t inSeed);

    /// Counts an action, before it is carried out.
    void Action(const std::string& inKind, const std::string& inDetail);
    /// Adds a line to the last actions.
    void Note(const std::string& inLine);
    /// Adds to the tally only.
    void Count(const std::string& inSection, const std::string& inEntry) { ++mTally[inSection][inEntry]; }

    /// Fails the test, once in a round, and tells how to get there again.
    void Fail(const std::string& inWhy);
    bool HasRoundFailed() const { return mRoundFailed; }
    int GetRoundActions() const { return mRoundActions; }

    void PrintTally() const;

private:
    static void OnFatalSignal(int inSignal);
    std::string DescribeRound() const;

    std::uint32_t mSeed = 0;
    int mRoundActions = 0;
    bool mRoundFailed = false;
    std::deque<std::string> mLastLines;
    std::map<std::string, std::map<std::string, int>> mTally;
};

} // namespace test

/*
 * Runs the test program with a listener that gives each test its own sandbox, made before the
 * fixture is constructed and dropped after it is destroyed.
 */
#include "Sandbox.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

class SandboxPerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { mSandbox.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override { mSandbox.reset(); }

    std::optional<test::Sandbox> mSandbox;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // The listener list owns and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new SandboxPerTest);
    return RUN_ALL_TESTS();
}

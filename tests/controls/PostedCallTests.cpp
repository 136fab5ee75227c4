/*
 * Checks calls that are posted from some thread and run later on the UI thread. A post returns a
 * number, the registered target window receives that number in an OS event, and RunPostedCall runs
 * the call it stands for. Marks pushed into a vector show which calls ran and in what order.
 */
#include "ControlsFixture.h"
#include "ErrorBox.h"
#include "PostedCalls.h"

#include <zkoui/OS_Window.h>

#include <thread>

namespace VNT {
namespace {

using testing::ElementsAre;
using zkocore::utility::MakeCounted;

struct Target : zkoui::ui::OS_Window {
    Target() : OS_Window(nullptr, u"Target", {100, 100}) {}

    bool UI_HandleOSEvent(const zkoui::ui::OSEvent& inEvent) override
    {
        RunPostedCall(static_cast<std::uint32_t>(inEvent.wParam));
        return true;
    }

    // Being a member, the registration is made after the window base and given up before it.
    PostedCallRegistration registration = SetPostedCallTarget(*this);
};

class PostedCallTest : public ControlsFixture {
protected:
    std::uint32_t Post(int inMark)
    {
        return PostCallToUIThread([this, inMark] { mRun.push_back(inMark); });
    }

    std::vector<int> mRun;
};

TEST_F(PostedCallTest, CallsRunLaterInOrderAndOnceEvenWhenTheyThrow)
{
    const auto window = MakeCounted<Target>();
    const std::uint32_t first = Post(1);
    const std::uint32_t thrower = PostCallToUIThread([] { throw std::runtime_error("failed"); });
    std::thread([&] { Post(2); }).join();
    EXPECT_EQ(thrower, first + 1);
    EXPECT_THAT(mRun, ElementsAre());

    mUser.ExpectMessageBox();
    mUser.Settle();
    // Both calls have run by now, so their numbers must do nothing the second time.
    RunPostedCall(first);
    EXPECT_NO_THROW(RunPostedCall(thrower));
    EXPECT_THAT(mRun, ElementsAre(1, 2));
}

TEST_F(PostedCallTest, ACallMayPostWaitForAPosterAndOpenABox)
{
    const auto window = MakeCounted<Target>();
    PostCallToUIThread([&] {
        Post(1);
        // The UI thread waits here for another thread's post, so posting must not wait for the UI
        // thread.
        std::thread([&] { Post(2); }).join();
        VNTUI::ShowErrorBox(mView, "Caption", u"Text");
        Post(3);
    });
    mUser.ExpectMessageBox();
    EXPECT_TRUE(mUser.WaitUntil([&] { return mRun.size() == 3; }));
    EXPECT_THAT(mRun, ElementsAre(1, 2, 3));
}

TEST_F(PostedCallTest, CallsGoWithTheirWindowAndOnlyWithIt)
{
    auto older = MakeCounted<Target>();
    const std::uint32_t dropped = Post(1);
    auto newer = MakeCounted<Target>();
    Post(2);
    // The new registration is made before the old one is given up, and giving up the old must not
    // clear the target.
    newer->registration = SetPostedCallTarget(*newer);
    older = nullptr;
    RunPostedCall(dropped);
    Post(3);
    MakeCounted<Target>();
    Post(4);
    mUser.Settle();

    newer = nullptr;
    RunPostedCall(Post(5));
    EXPECT_THAT(mRun, ElementsAre(2, 3, 4));
}

} // namespace
} // namespace VNT

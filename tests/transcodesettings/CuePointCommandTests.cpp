/*
 * Checks that the commands which add, change, remove and read cue points can be undone exactly.
 * The fixture puts three points into a store and keeps a copy of what it then holds. The tests run
 * commands through the model's undoer, then either undo everything and compare with that copy, or
 * check that a refused command left nothing to undo.
 */
#include "CuePointCommands.h"
#include "ModelFixture.h"
#include "Sandbox.h"

#include <Kilnhouse/Results.h>
#include <Kilnhouse/StandardCuePointStore.h>

#include <algorithm>

namespace {

using namespace VNT;
using Kilnhouse::CuePoint;

/// A host's store may take a point whose identity it holds already, as a second point.
struct LenientStore : Kilnhouse::StandardCuePointStore {
    ZUP::Result AddCuePoint(CuePoint& ioPoint) override
    {
        const std::vector<CuePoint> held = GetCuePoints();
        // A duplicate loses its identity before the base class sees it, so it no longer clashes
        // with the point held.
        if (std::ranges::any_of(held, [&](const CuePoint& inHeld) { return inHeld.identity == ioPoint.identity; }))
            ioPoint.identity = {};
        return StandardCuePointStore::AddCuePoint(ioPoint);
    }
};

class CuePointCommands : public test::ModelFixture {
protected:
    CuePointCommands()
    {
        Start();
        mModel->GetEncoder()->GetCuePointStore(mStore);
        for (CuePoint point : {At(1), At(2), At(99)})
            mStore->AddCuePoint(point);
        // The copy is read back from the store, so it carries the identities and order found
        // there.
        mOriginal = mStore->GetCuePoints();
    }

    static CuePoint At(double inSeconds) { return {u"Point", ZUP::Time::FromSeconds(inSeconds)}; }

    template <class T, class... Args>
    ZUP::Result Perform(const Args&... inArgs)
    {
        // The command gets whatever store mStore refers to now, so a test can swap the store
        // first.
        return RunCommand(zkocore::utility::MakeCounted<T>(mStore, inArgs...), mModel->GetUndoer());
    }

    void ExpectCancelRestoresTheOriginal()
    {
        while (mModel->GetUndoer()->size() > 0)
            mModel->GetUndoer()->Undo();
        EXPECT_TRUE(mStore->GetCuePoints() == mOriginal);
    }

    Kilnhouse::CuePointStoreRef mStore;
    std::vector<CuePoint> mOriginal;
};

TEST_F(CuePointCommands, EditsThatBuildOnEachOtherAreUndone)
{
    Perform<AddCuePointCommand>(At(0));
    CuePoint renamed = mOriginal[0];
    renamed.parameters = {{u"chapter", u"1"}};
    Perform<UpdateCuePointCommand>(mOriginal[0], renamed);
    // The added point at 0 seconds comes first, giving 0, 1, 2, 99, so the changed point is at
    // index 1. Once it is removed, index 1 is the point at 2 seconds.
    EXPECT_TRUE(mStore->GetCuePoints().at(1) == renamed);
    Perform<RemoveCuePointCommand>(renamed);
    EXPECT_EQ(mStore->GetCuePoints().at(1).identity, mOriginal[1].identity);
    ExpectCancelRestoresTheOriginal();
}

TEST_F(CuePointCommands, ARefusedEditLeavesNoDeed)
{
    // Undoing these would remove a point that was there before, and add one that never was.
    EXPECT_TRUE(ZUP::Failed(Perform<AddCuePointCommand>(mOriginal[0])));
    EXPECT_TRUE(ZUP::Failed(Perform<RemoveCuePointCommand>(At(5))));
    EXPECT_TRUE(ZUP::Failed(Perform<UpdateCuePointCommand>(At(5), At(6))));
    EXPECT_EQ(mModel->GetUndoer()->size(), 0U);
}

TEST_F(CuePointCommands, UndoingAReadRestoresExactlyTheEarlierPoints)
{
    const zkocore::UTF16String path = test::SandboxPath("points.xml");
    ASSERT_EQ(mStore->WriteCuePointsToFile(path), kSuccess);
    EXPECT_EQ(Perform<ReadCuePointsFromFileCommand>(path, mOriginal), Kilnhouse::CuePointsDiscarded);
    // The read reports discarded points and keeps two of three, so undoing has to bring back one
    // that the file's reading dropped.
    EXPECT_EQ(mStore->GetCuePoints().size(), 2U);
    ExpectCancelRestoresTheOriginal();

    EXPECT_TRUE(ZUP::Failed(Perform<ReadCuePointsFromFileCommand>(test::WriteSandboxFile("bad.xml", "<"), mOriginal)));
    ExpectCancelRestoresTheOriginal();
}

TEST_F(CuePointCommands, UndoingAReadAddsNoSecondCopiesToAStoreThatWouldTakeThem)
{
    const zkocore::UTF16String path = test::SandboxPath("points.xml");
    ASSERT_EQ(mStore->WriteCuePointsToFile(path), kSuccess);
    mStore = ZUP::Make<LenientStore>();
    for (CuePoint point : {At(3), At(4)})
        mStore->AddCuePoint(point);
    // The swapped store starts from other points, so the copy to compare with is taken again.
    mOriginal = mStore->GetCuePoints();

    // The failed read leaves the earlier points in the store, and the good one replaces them.
    EXPECT_TRUE(ZUP::Failed(Perform<ReadCuePointsFromFileCommand>(test::WriteSandboxFile("bad.xml", "<"), mOriginal)));
    EXPECT_EQ(Perform<ReadCuePointsFromFileCommand>(path, mOriginal), kSuccess);
    // Three points and not five: the read replaces the two held before.
    EXPECT_EQ(mStore->GetCuePoints().size(), 3U);
    // This store would accept a point twice, so a restore that adds one already present would show
    // up as a difference here.
    ExpectCancelRestoresTheOriginal();
}

} // namespace

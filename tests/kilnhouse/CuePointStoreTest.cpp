/*
 * Exercises the store of cue points that an exporter hands out: its order, its identities, its
 * refusals and its XML files. The fixture fetches the store from the sample exporter and gives it
 * the clip, whose duration decides which points a file may bring back. Tests add points through
 * Add, keep the returned copies and use their identities to update or remove them, then compare
 * the store's list.
 */
#include "SampleFormat.h"

namespace {

using namespace Kilnhouse;
using test::SandboxPath;
using testing::ElementsAre;
using zkocore::UTF16String;

class CuePointStore : public test::SampleFormatTest {
protected:
    CuePointStore()
    {
        mExporter->GetCuePointStore(mStore);
        mStore->SetClip(mClip);
    }

    // Returns the point as it is after the call, so that the copy carries the identity under which
    // the store knows it.
    CuePoint Add(const char16_t* inName, std::int64_t inTicks)
    {
        CuePoint point{inName, ZUP::Time::FromTicks(inTicks)};
        EXPECT_EQ(mStore->AddCuePoint(point), ZUP::kSuccess);
        return point;
    }

    // Joins the names in the store's order, so one string comparison checks both content and
    // order.
    UTF16String Names() const
    {
        UTF16String names;
        for (const CuePoint& point : mStore->GetCuePoints())
            names += point.name;
        return names;
    }

    CuePointStoreRef mStore;
};

TEST_F(CuePointStore, KeepsTimeOrderAndIdentitiesForAllExportersOfTheHost)
{
    // "b" and "c" share tick 20 and keep the order in which they were added, while "a" at 10 moves
    // to the front although it came last.
    CuePoint b = Add(u"b", 20);
    Add(u"c", 20);
    CuePoint a = Add(u"a", 10);
    EXPECT_EQ(Names(), u"abc");

    b.name = u"B";
    EXPECT_EQ(mStore->UpdateCuePoint(b.identity, b), ZUP::kSuccess);
    a.time = ZUP::Time::FromTicks(30);
    // The new value is passed without an identity; the point keeps its old one, by which it is
    // removed below. At tick 30 it now sorts behind "B" and "c".
    EXPECT_EQ(mStore->UpdateCuePoint(a.identity, {a.name, a.time}), ZUP::kSuccess);
    EXPECT_EQ(Names(), u"Bca");

    EXPECT_EQ(mStore->RemoveCuePoint(a.identity), ZUP::kSuccess);
    // The copy still has the identity of the removed point, and adding it again must keep that
    // identity for the comparison with a to hold.
    CuePoint again = a;
    EXPECT_EQ(mStore->AddCuePoint(again), ZUP::kSuccess);
    // The store now comes from a second exporter, of another format but the same host, and has to
    // show the same points.
    CreateExporter(test::kSoundType)->GetCuePointStore(mStore);
    EXPECT_EQ(mStore->GetCuePoints().at(2), a);
}

TEST_F(CuePointStore, ARefusedChangeChangesNothing)
{
    CuePoint held = Add(u"a", 10);
    CuePoint early{u"early", ZUP::Time::FromTicks(-1)};
    // Refused in turn: an identity already held, a time before zero, a move to such a time, an
    // unknown identity and an empty one.
    EXPECT_TRUE(ZUP::Failed(mStore->AddCuePoint(held)));
    EXPECT_TRUE(ZUP::Failed(mStore->AddCuePoint(early)));
    EXPECT_TRUE(ZUP::Failed(mStore->UpdateCuePoint(held.identity, early)));
    EXPECT_TRUE(ZUP::Failed(mStore->UpdateCuePoint(ZUP::Guid::Create(), held)));
    EXPECT_TRUE(ZUP::Failed(mStore->RemoveCuePoint({})));
    EXPECT_THAT(mStore->GetCuePoints(), ElementsAre(held));
}

TEST_F(CuePointStore, AFileKeepsTextsAndTicksAndLosesWhatLiesOutsideTheClip)
{
    // The clip's end itself still counts as inside: "end" at exactly this tick is read back, and
    // "late" one tick later is dropped.
    const std::int64_t end = mClip->GetDuration().GetTicks();
    CuePoint rich{
        u" مرحبا <&> 😀", ZUP::Time::FromTicks(end - 1), CuePointType::Navigation, {{u"z", u"1\n2"}, {u"", u""}}};
    mStore->AddCuePoint(rich);
    Add(u"end", end);
    ASSERT_EQ(mStore->WriteCuePointsToFile(SandboxPath("inside.xml")), ZUP::kSuccess);
    Add(u"late", end + 1);
    ASSERT_EQ(mStore->WriteCuePointsToFile(SandboxPath("beyond.xml")), ZUP::kSuccess);
    EXPECT_EQ(mStore->WriteCuePointsToFile(SandboxPath("missing/a.xml")), kErrWriteFailed);

    for (const auto& [file, result] :
         {std::pair("inside.xml", ZUP::kSuccess), std::pair("beyond.xml", CuePointsDiscarded)}) {
        std::vector<CuePoint> read;
        EXPECT_EQ(mStore->ReadCuePointsFromFile(SandboxPath(file), read), result);
        // Reading replaces the store's content. It held three points before the first file and one
        // before the second, and has two after either.
        EXPECT_EQ(read, mStore->GetCuePoints());
        ASSERT_EQ(read.size(), 2U);
        rich.identity = read[0].identity;
        EXPECT_EQ(read[0], rich);
        // Takes "end" out by its newly read identity, so the second file has to bring it back.
        EXPECT_EQ(mStore->RemoveCuePoint(read[1].identity), ZUP::kSuccess);
    }
}

TEST_F(CuePointStore, AnInvalidFileLeavesTheStoreAsItWas)
{
    const CuePoint held = Add(u"a", 10);
    // The valid point comes before the fault, so a reader that stored points as it went would
    // leave "good" behind.
    const std::string start = "<CuePoints version='1'><CuePoint name='good' time='1' type='event'/>";
    for (const std::string& document :
         {start, std::string("<Preset version='1'/>"), "<!DOCTYPE CuePoints>" + start + "</CuePoints>",
          start + "<CuePoint name='x' time='soon' type='event'/></CuePoints>",
          start + "<CuePoint name='x' time='2' type='other'/></CuePoints>"}) {
        // Starting with a point in the vector shows that a failed read empties it.
        std::vector<CuePoint> read{held};
        EXPECT_EQ(mStore->ReadCuePointsFromFile(test::WriteSandboxFile("a.xml", document), read), kErrInvalidFile)
            << document;
        EXPECT_THAT(read, testing::IsEmpty());
        EXPECT_THAT(mStore->GetCuePoints(), ElementsAre(held));
    }
}

} // namespace

/*
 * Tests the audiences of a Windows Media preset: adding, removing, renaming and selecting them
 * through the Targets object obtained from the model. Changes are checked in the current preset's
 * settings, because that is where the host reads them. Several tests go on to another format to
 * see that the model's group index and the same Targets object follow.
 */
#include "Exceptions.h"
#include "ModelFixture.h"
#include "Targets.h"

#include <gmock/gmock.h>

namespace {

using namespace VNT;
using testing::ElementsAre;

class Audiences : public test::ModelFixture {
protected:
    Audiences()
    {
        Start(u"Windows Media");
        mTargets = mModel->GetAudienceTarget();
    }

    // The copy is made from the first entry on offer, Slow, and not from the audience Modem
    // already in the preset.
    STQ::ParamRef AddSlow() { return mTargets->AddTarget(mTargets->GetTargetParams(0)); }

    /// "number name" of each audience, as the host reads them.
    std::vector<std::string> InPreset() const
    {
        std::vector<std::string> lines;
        for (const auto& target : mModel->GetCurrentPreset().GetPresetRef()->GetSettings().targets)
            lines.push_back(std::to_string(target.number) + ' ' + zkocore::utility::UTF16to8(target.name));
        return lines;
    }

    // An empty result means that nothing was thrown. Exceptions of other types pass through and
    // fail the test.
    template <class Action>
    static zkocore::UTF16String MessageOf(Action inAction)
    {
        try {
            inAction();
        } catch (const VNTMessageException& exception) {
            return exception.GetMessage();
        }
        return {};
    }

    boost::shared_ptr<Targets> mTargets;
};

TEST_F(Audiences, CopiesGetNamesOfTheirOwnWithinTheLimits)
{
    EXPECT_EQ(MessageOf([&] { mTargets->RemoveTarget(mTargets->GetTarget(0)); }),
              u"You must have at least one Audiences selected.");
    // Both calls copy Slow. As "Copy of Slow" is taken the second time, the prefix is added once
    // more.
    AddSlow();
    AddSlow();
    EXPECT_EQ(MessageOf([&] { AddSlow(); }), u"You cannot select more than 3 Audiences.");
    EXPECT_THAT(InPreset(), ElementsAre("0 Modem", "1 Copy of Slow", "2 Copy of Copy of Slow"));

    mModel->SetFormat(test::FindModule(u"Movie"));
    EXPECT_FALSE(mTargets->HasMultiplexer());
    EXPECT_EQ(mTargets->GetTargetNoun(), u"Audience");
}

TEST_F(Audiences, ANewOneNeverTakesAnIdentifierInUse)
{
    EXPECT_EQ(AddSlow()->GetIdentifier(), u"1");
    // One audience, number 1, is left. A number taken from the count would be 1 again, so the new
    // one must get 2.
    mTargets->RemoveTarget(mTargets->GetTarget(0));
    const STQ::ParamRef added = mTargets->AddTarget(mTargets->GetTargetParams(1));
    EXPECT_EQ(added->GetIdentifier(), u"2");
    mTargets->RemoveTarget(added);
    EXPECT_THAT(InPreset(), ElementsAre("1 Copy of Slow"));
}

TEST_F(Audiences, ANewNameIsCheckedAndReachesThePreset)
{
    const STQ::ParamRef target = mTargets->GetTarget(0);
    EXPECT_THROW(mTargets->RenameTarget(nullptr, u"x"), VNTNullArgumentException);
    EXPECT_THROW(mTargets->RenameTarget(target, u""), NullStringException);
    // Even the audience's own unchanged name counts as taken, while a change of case alone, as
    // below, is accepted.
    EXPECT_THROW(mTargets->RenameTarget(target, u"Modem"), NameExistsException);
    // The refused names must not have turned the settings custom.
    EXPECT_FALSE(mModel->GetCurrentPreset().IsCustom());
    mTargets->RenameTarget(target, u"MODEM");
    EXPECT_THAT(InPreset(), ElementsAre("0 MODEM"));
}

TEST_F(Audiences, TheGroupIndexNeverLeavesTheGroups)
{
    // The check runs inside each announcement, so a view that looks up the current group while
    // audiences come and go must find one.
    const test::MessageTap tap(mModel->GetStationID(),
                               [&](const ZUP::Message&) { EXPECT_TRUE(mModel->GetCurrentParamGroup()); });
    AddSlow();
    const STQ::ParamRef last = AddSlow();
    mTargets->SelectTarget(2);
    // Index 9 is out of range and ends at the last group, 2. Removing that group then moves the
    // index to 1.
    mModel->SelectParamGroup(9);
    EXPECT_TRUE(mModel->GetCurrentParamGroup() == last);

    mTargets->RemoveTarget(last);
    EXPECT_EQ(mModel->GetParamGroupIndex(), 1);
    EXPECT_EQ(mTargets->GetSelectedIndex(), 1);

    // Also when the new exporter takes no preset.
    mScript->applyResult = -1;
    mModel->SetFormat(test::FindModule(u"Movie"));
    EXPECT_EQ(mModel->GetParamGroupIndex(), 0);
    EXPECT_TRUE(mModel->GetParamGroup(Transcoder::kFilterGroupCode) ==
                mModel->GetEncoder()->GetFilterGroup()->GetParam(0));
}

} // namespace

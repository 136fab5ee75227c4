/*
 * Runs the settings model through choosing, editing, saving, importing, resetting and deleting
 * presets. A scripted user answers the name prompts, small host classes hide presets or record
 * what they hear, and mScript sets what the exporter side answers. Start() builds a model over the
 * same stored files and preferences, so a second Start() within a test reads back what the model
 * before it left. Checks mostly compare DescribeCurrent(), a name and a width such as "Custom
 * 400", with the user list as "index name" lines. Widths are chosen to differ so that a wrong
 * source of settings shows up in the number.
 */
#include "Exceptions.h"
#include "ModelFixture.h"
#include "Sandbox.h"

#include <Kilnhouse/FileBasedPresetHandler.h>
#include <Kilnhouse/ParamWriter.h>
#include <Kilnhouse/Results.h>
#include <zkocore/File.h>

#include <gmock/gmock.h>

#include <deque>
#include <filesystem>

namespace {

using namespace VNT;
using Kilnhouse::FileBasedPresetHandler;
using testing::ElementsAre;
using zkocore::UTF16String;

constexpr Result kRejected = Kilnhouse::kErrWrongFormat;
constexpr Result kDiskFull = Kilnhouse::kErrWriteFailed;

/// A user who gives these names in turn, an empty one accepting the proposal, and then cancels.
struct User : Transcoder::SavePresetCallbacks {
    bool AskPresetName(UTF16String& ioName, bool&, bool&) override
    {
        // Running out of names is the cancel. After a refused overwrite the model asks again, so a
        // single taken name ends here at the second prompt.
        if (names.empty())
            return false;
        // With an empty answer ioName keeps what the caller put there, for example "Copy of
        // Small".
        if (!names.front().empty())
            ioName = names.front();
        names.pop_front();
        return true;
    }
    bool ConfirmOverwrite(const UTF16String&) override { return overwrites; }

    std::deque<UTF16String> names;
    bool overwrites = false;
};

// Each call makes a user for one operation: Answers({}) cancels at once, Answers({u""}) accepts
// the proposal, and Answers({u"B", u"C"}) falls back to C when B is taken.
std::unique_ptr<User> Answers(std::deque<UTF16String> inNames, bool inOverwrites = false)
{
    auto user = std::make_unique<User>();
    user->names = std::move(inNames);
    user->overwrites = inOverwrites;
    return user;
}

struct PickyHost : OptiboardCallbacks {
    explicit PickyHost(UTF16String inHidden) : hidden(std::move(inHidden)) {}
    bool AllowListNextPreset(std::uint32_t, bool, const UTF16String& inName) override
    {
        // "*" keeps the whole list empty; another value hides just the preset of exactly that
        // name.
        return hidden != u"*" && inName != hidden;
    }
    // Imports are compared by name alone, so "*" has no wildcard meaning here.
    bool AllowImportPreset(Kilnhouse::PresetRef inPreset) override { return inPreset->GetName() != hidden; }

    UTF16String hidden;
};

class Presets : public test::ModelFixture {
protected:
    // A model exists before the test body runs. Tests that need another host call Start() again
    // with their own callbacks.
    Presets() { Start(); }

    // The edit comes first because it makes the settings custom, and those are what gets saved.
    // The name must be new: a taken one leads to a second prompt, which cancels, and the assertion
    // fails. That assertion leaves only this helper, not the calling test.
    void Save(const UTF16String& inName, std::int32_t inWidth)
    {
        EditWidth(inWidth);
        ASSERT_EQ(mModel->SaveCurrentPresetAs(Answers({inName})), kSuccess);
    }

    std::vector<std::string> UserPresets() const
    {
        std::vector<std::string> lines;
        // The index is the one the preset carries, not its position in the list. With a hidden
        // preset at 0, the first line can therefore read "1 C".
        for (const Preset& preset : mModel->GetUserPresets())
            lines.push_back(std::to_string(preset.GetIndex()) + ' ' + zkocore::utility::UTF16to8(preset.GetName()));
        return lines;
    }

    // The width 555 is used by no other preset here, so an import that was wrongly applied would
    // be visible. The check is an EXPECT because ASSERT cannot be used in a function that returns
    // a value.
    static UTF16String PresetFile(const UTF16String& inName, zkocore::UTF16View inFormat = u"Movie")
    {
        UTF16String path = test::SandboxPath() + u'/' + inName + u".epr";
        EXPECT_EQ(FileBasedPresetHandler::WritePresetToFile(test::MakePreset(inName, 555, inFormat), path), kSuccess);
        return path;
    }

    static UTF16String LegacyFile(const std::string& inName, const std::string& inFileType = "AVIV")
    {
        return test::WriteSandboxFile(inName + ".vpr", "<LegacyPreset version='1' classCode='????"
                                                       "' fileType='" +
                                                           inFileType + "' name='" + inName +
                                                           "' description='Dated' audio='false'>"
                                                           "<Integer id='CRVNVideoWidth' value='444'/></LegacyPreset>");
    }
};

// Whatever way leads back to the custom preset, it has to show the last edit and not the state at
// which some copy was taken. The copy from width 100 is passed in twice to prove that it serves
// only as a request for "custom".
TEST_F(Presets, EveryRouteToCustomFindsTheLatestEdits)
{
    EditWidth(100);
    const Preset stale = mModel->GetCustomPreset();
    // The first three routes pick Large beforehand so that custom is really left and entered
    // again. The last two pick nothing at the end, since a change of source or a restart has to
    // bring the custom settings back by itself.
    const std::pair<const char*, std::function<void()>> routes[] = {
        {"the process-wide value",
         [&] {
             Pick(kPresetSystem, u"Large");
             mModel->ApplyPreset(Preset::Custom(), true, false);
         }},
        {"an old copy",
         [&] {
             Pick(kPresetSystem, u"Large");
             mModel->ApplyPreset(stale, true, false);
         }},
        {"the host",
         [&] {
             Pick(kPresetSystem, u"Large");
             mModel->SelectPreset(kPresetCustom, nullptr);
         }},
        {"refreshed lists",
         [&] {
             mModel->RefreshPresetLists(true);
             mModel->ApplyPreset(stale, true, true);
         }},
        {"a save",
         [&] {
             mModel->SaveCurrentPresetAs(Answers({u"Mine"}));
             Pick(kPresetCustom);
         }},
        {"a reset",
         [&] {
             // Preset::None() asks for a reset, which deletes the user presets. The route before
             // it has left "Mine" for it to delete.
             mModel->DeletePreset(Preset::None());
             Pick(kPresetCustom);
         }},
        {"another format",
         [&] {
             mModel->SetFormat(test::FindModule(u"Still"));
             mModel->SetFormat(test::FindModule(u"Movie"));
             Pick(kPresetCustom);
         }},
        {"another source",
         [&] {
             AddSource();
             mModel->SetCurrentSource(1);
         }},
        {"a restart", [&] { Start(); }},
    };
    std::int32_t width = 200;
    for (const auto& [name, route] : routes) {
        // Two edits are made so that a value stored at the first one is caught. The first route
        // sees 201 and then 202, and must end at 202.
        EditWidth(++width);
        EditWidth(++width);
        route();
        EXPECT_EQ(DescribeCurrent(), "Custom " + std::to_string(width)) << name;
    }
    // The edits went to other settings than those behind the copy, so a preset handed out earlier
    // does not change under its holder.
    EXPECT_EQ(test::WidthOf(stale.GetPresetRef()), 100);
}

TEST_F(Presets, TheHostSelectsByNameOrBringsItsOwnSettings)
{
    // For a listed kind only the name counts: the width 1 passed along is ignored in favour of the
    // 1920 of the list entry.
    mModel->SelectPreset(kPresetSystem, test::MakePreset(u"Large", 1));
    EXPECT_EQ(DescribeCurrent(), "Large 1920");
    // There is no user preset called Small. The call still reports success and leaves the
    // selection alone, so the result does not tell whether anything was found.
    EXPECT_EQ(mModel->SelectPreset(kPresetUser, test::MakePreset(u"Small", 1)), kSuccess);
    EXPECT_EQ(DescribeCurrent(), "Large 1920");
    // With kPresetNone the given settings are used as they are, under their own name.
    mModel->SelectPreset(kPresetNone, test::MakePreset(u"Job", 77));
    EXPECT_EQ(DescribeCurrent(), "Job 77");

    EditWidth(78);
    // With kPresetCustom the given settings replace the custom preset, 78 becoming 88, and lose
    // the name Job. Going to Small and back shows that they were stored and not just applied.
    mModel->SelectPreset(kPresetCustom, test::MakePreset(u"Job", 88));
    Pick(kPresetSystem, u"Small");
    Pick(kPresetCustom);
    EXPECT_EQ(DescribeCurrent(), "Custom 88");
}

TEST_F(Presets, CommentsGoToTheCustomPresetAndSurviveEditsAndSaving)
{
    // The comments and the edit that follows must together announce a single new selection, as the
    // settings are already custom by the time of the second change.
    int announced = 0;
    const test::MessageTap tap(mModel->GetStationID(),
                               [&](const ZUP::Message& inMessage) { announced += inMessage.Is<SelectNewPreset>(); });
    mModel->SetCurrentPresetComments(u"For the client");
    EditWidth(400);
    EXPECT_EQ(announced, 1);
    // The proposal is built from the preset the settings came from, which gives "Copy of Small".
    mModel->SaveCurrentPresetAs(Answers({u""}));

    EXPECT_EQ(mModel->FindPreset(kPresetUser, u"Copy of Small").GetPresetRef()->GetDescription(), u"For the client");
    // The system preset the settings started from must be untouched, in its description as well as
    // in its name and width. Sharing its settings object with the custom preset would break this.
    const Kilnhouse::PresetRef listed = mModel->GetSystemPresets().front().GetPresetRef();
    EXPECT_EQ(listed->GetDescription(), u"For phones");
    EXPECT_EQ(listed->GetName(), u"Small");
    EXPECT_EQ(test::WidthOf(listed), 320);
}

TEST_F(Presets, EditedSettingsKeepTheCommentsOfThePresetTheyCameFrom)
{
    Pick(kPresetSystem, u"Large");
    EditWidth(400);
    // An edit changes the name to Custom but carries the description over from Large.
    const Kilnhouse::PresetRef edited = mModel->GetCurrentPreset().GetPresetRef();
    EXPECT_EQ(DescribeCurrent(), "Custom 400");
    EXPECT_EQ(edited->GetName(), u"Custom");
    EXPECT_EQ(edited->GetDescription(), u"For screens");

    // The description passes through the saved file too: it is still there after a further edit
    // and after a restart has read the list from disk.
    Save(u"Mine", 500);
    EditWidth(600);
    EXPECT_EQ(mModel->GetCurrentPreset().GetPresetRef()->GetDescription(), u"For screens");
    Start();
    EXPECT_EQ(mModel->FindPreset(kPresetUser, u"Mine").GetPresetRef()->GetDescription(), u"For screens");
}

TEST_F(Presets, ARejectedPresetChangesNothing)
{
    // Custom 400 is set up before Small is picked, so the checks below can tell a change to the
    // current preset from a change to the stored custom one.
    EditWidth(400);
    Pick(kPresetSystem, u"Small");
    mScript->applyResult = kRejected;
    EXPECT_EQ(Pick(kPresetSystem, u"Large"), kRejected);
    // The host's settings must not reach the custom preset when they are refused: it stays at 400
    // instead of taking the 88.
    EXPECT_EQ(mModel->SelectPreset(kPresetCustom, test::MakePreset(u"Job", 88)), kRejected);
    EXPECT_EQ(DescribeCurrent(), "Small 320");
    EXPECT_EQ(test::WidthOf(mModel->GetCustomPreset().GetPresetRef()), 400);

    // Applied in part: no failure, but the preset does not become current.
    mScript->applyResult = 1;
    // The positive result is passed on to the caller as it came.
    EXPECT_EQ(Pick(kPresetSystem, u"Large"), 1);
    EXPECT_EQ(mModel->GetCurrentPreset().GetName(), u"Small");

    // A new exporter that takes no preset has its own defaults, and the host must read those.
    mScript->applyResult = kRejected;
    // Here the refusal comes while a format is being set up. The outcome is the exporter's own
    // width of 720, neither the 320 of Small nor the stored 400.
    mModel->SetFormat(nullptr);
    EXPECT_EQ(DescribeCurrent(), "Custom 720");
}

TEST_F(Presets, WithoutListedPresetsTheSettingsAreCustom)
{
    // This host hides system and user presets alike, so there is no list entry to start with.
    Start(u"Movie", std::make_unique<PickyHost>(u"*"));
    EXPECT_EQ(DescribeCurrent(), "Custom 720");
    // Without a preset to name the copy after, the proposal uses a general name. The saved preset
    // becomes current although the host lists nothing.
    mModel->SaveCurrentPresetAs(Answers({u""}));
    EXPECT_EQ(DescribeCurrent(), "Copy of Video Preset File 720");

    EditWidth(400);
    // The custom preset is not part of the lists, so the host's filter does not keep it from being
    // restored.
    Start(u"Movie", std::make_unique<PickyHost>(u"*"));
    EXPECT_EQ(DescribeCurrent(), "Custom 400");
}

TEST_F(Presets, ASavedPresetIsItsListEntryAndComesBackAtTheNextStart)
{
    // B is saved before A to show that the list is ordered by name and not by time: A ends up at
    // index 0.
    Save(u"B", 200);
    Save(u"A", 100);
    EXPECT_TRUE(mModel->GetCurrentPreset() == mModel->GetUserPresets().at(0));

    EditWidth(300);
    // B is taken and overwriting is refused, so the user is asked again and C is accepted. B keeps
    // its width of 200.
    EXPECT_EQ(mModel->SaveCurrentPresetAs(Answers({u"B", u"C"})), kSuccess);
    EditWidth(201);
    // With overwriting allowed, B is replaced in place: it stays at index 1, now with width 201,
    // and is the current preset.
    EXPECT_EQ(mModel->SaveCurrentPresetAs(Answers({u"B"}, true)), kSuccess);
    EXPECT_TRUE(mModel->GetCurrentPreset() == mModel->GetUserPresets().at(1));

    Start();
    // The restart shows that names, order and the last selection were stored, not just held in
    // memory.
    EXPECT_THAT(UserPresets(), ElementsAre("0 A", "1 B", "2 C"));
    EXPECT_EQ(DescribeCurrent(), "B 201");

    // Only the first format of a model gets the remembered preset.
    mModel->SetFormat(nullptr);
    EXPECT_EQ(DescribeCurrent(), "Small 320");
}

TEST_F(Presets, SaveOptionsThinTheFileButNotTheCurrentSettings)
{
    // A preset counts as blurred when its Blur parameter is not disabled.
    const auto blurIsOn = [](const Preset& inPreset) {
        return !inPreset.GetPresetRef()->GetParams()->FindParam(u"Blur")->IsDisabled();
    };
    // Blur is switched on first; otherwise the current settings and the saved entry could not
    // differ in it.
    mModel->GetEncoder()->GetFilterGroup()->FindParam(u"Blur").Query<STQ::ParamWriter>()->SetDisabled(false);
    mModel->SetSavePresetOptions(false, true);
    Save(u"Plain", 100);

    // The current preset and the list entry share the name Plain but not their content. The
    // current one still has Blur on, while the entry found by name has it off.
    EXPECT_EQ(DescribeCurrent(), "Plain 100");
    EXPECT_TRUE(blurIsOn(mModel->GetCurrentPreset()));
    EXPECT_FALSE(blurIsOn(mModel->FindPreset(kPresetUser, u"Plain")));
}

TEST_F(Presets, ASaveThatIsCancelledOrFailsChangesNothing)
{
    Save(u"A", 100);
    EditWidth(200);
    // A cancelled prompt and invalid settings both return kSuccess, so success does not prove that
    // a preset was saved. A taken name gives an error that IsSaveFailure does not count as a
    // failure; only the failed write is one.
    const struct {
        std::deque<UTF16String> names;
        test::HostScript script;
        Result result;
        bool isFailure;
    } cases[] = {
        {{}, {}, kSuccess, false},
        {{u"A"}, {}, Kilnhouse::kErrPresetExists, false},
        {{u"B"}, {.settingsAreValid = false}, kSuccess, false},
        {{u"B"}, {.saveResult = kDiskFull}, kDiskFull, true},
    };
    // Each row replaces the whole script, so nothing set by one row carries over to the next.
    for (const auto& test : cases) {
        *mScript = test.script;
        const Result result = mModel->SaveCurrentPresetAs(Answers(test.names));
        EXPECT_EQ(result, test.result);
        EXPECT_EQ(Transcoder::IsSaveFailure(result), test.isFailure);
        EXPECT_EQ(DescribeCurrent(), "Custom 200");
        EXPECT_THAT(UserPresets(), ElementsAre("0 A"));
    }
}

TEST_F(Presets, ExportedAndLegacyFilesImportAsUserPresets)
{
    EditWidth(400);
    const UTF16String path = test::SandboxPath("Shared.epr");
    EXPECT_EQ(mModel->WriteCurrentPresetToFile(path, u"Take this"), kSuccess);
    // The folder "missing" was not created, so the write has to report an error.
    EXPECT_TRUE(ZUP::Failed(mModel->WriteCurrentPresetToFile(test::SandboxPath("missing/Shared.epr"), u"")));

    // The legacy file goes first because it turns audio export off. The import after it must turn
    // audio back on, which shows that the switch follows each imported preset.
    EXPECT_EQ(mModel->ImportPresetFile(LegacyFile("Old"), Answers({u""})), kSuccess);
    EXPECT_EQ(DescribeCurrent(), "Old 444");
    EXPECT_FALSE(mModel->IsExportAudio());

    // The accepted proposal is "Shared", and the comment given at export returns as the
    // description. Old sorts before Shared, hence index 1 below.
    EXPECT_EQ(mModel->ImportPresetFile(path, Answers({u""})), kSuccess);
    EXPECT_EQ(DescribeCurrent(), "Shared 400");
    EXPECT_TRUE(mModel->IsExportAudio());
    EXPECT_EQ(mModel->GetCurrentPreset().GetPresetRef()->GetDescription(), u"Take this");
    EXPECT_TRUE(mModel->GetCurrentPreset() == mModel->GetUserPresets().at(1));
}

TEST_F(Presets, AnImportThatDoesNotGoThroughLeavesTheSettings)
{
    // The host's ban applies to one name, so "Mine" can be saved and serves as the selection that
    // must survive.
    Start(u"Movie", std::make_unique<PickyHost>(u"Banned"));
    Save(u"Mine", 200);
    // Except for the cancelled prompt, which returns kSuccess, each row ends in its own error. The
    // rows cover the stages in turn: reading the file, asking the host, naming, saving and
    // applying.
    const struct {
        UTF16String path;
        std::deque<UTF16String> names;
        test::HostScript script;
        Result result;
    } cases[] = {
        {test::WriteSandboxFile("broken.epr", "<Preset"), {u""}, {}, Kilnhouse::kErrPresetImportFailed},
        {PresetFile(u"Banned"), {u""}, {}, kErrImportRefused},
        {LegacyFile("Banned"), {u""}, {}, kErrImportRefused},
        {PresetFile(u"Good"), {}, {}, kSuccess},
        {PresetFile(u"Good"), {u"Mine"}, {}, Kilnhouse::kErrPresetExists},
        {PresetFile(u"Good"), {u""}, {.saveResult = kDiskFull}, kDiskFull},
        {LegacyFile("Good"), {u""}, {.saveResult = kDiskFull}, kDiskFull},
        {PresetFile(u"Good"), {u""}, {.applyResult = kRejected}, kRejected},
    };
    for (const auto& test : cases) {
        // The distance from the start of the table is the row number, shown with a failure.
        SCOPED_TRACE(&test - cases);
        *mScript = test.script;
        EXPECT_EQ(mModel->ImportPresetFile(test.path, Answers(test.names)), test.result);
        EXPECT_EQ(DescribeCurrent(), "Mine 200");
        // The selection must still be the list entry itself, not just settings with the same name
        // and width.
        EXPECT_TRUE(mModel->GetCurrentPreset() == mModel->FindPreset(kPresetUser, u"Mine"));
    }

    // A preset for another format, a legacy one with another file type and a file that is no
    // preset are reported by exception, unlike the errors in the table, which are returned.
    for (const UTF16String& path :
         {PresetFile(u"Other", u"Still"), LegacyFile("Other", "PNG "), test::WriteSandboxFile("a.txt", "text")})
        EXPECT_THROW(mModel->ImportPresetFile(path, Answers({u""})), InvalidPresetFile);
    EXPECT_EQ(DescribeCurrent(), "Mine 200");
}

TEST_F(Presets, DeletingMovesToTheNextPresetAndSparesThoseTheHostHides)
{
    Save(u"A", 100);
    Save(u"B", 200);
    Save(u"C", 300);
    Save(u"D", 400);
    Start(u"Movie", std::make_unique<PickyHost>(u"A"));

    // Deleting B selects C, the entry after it. C moves from index 2 to 1, while the hidden A
    // still takes up index 0.
    mModel->DeletePreset(mModel->FindPreset(kPresetUser, u"B"));
    EXPECT_THAT(UserPresets(), ElementsAre("1 C", "2 D"));
    EXPECT_EQ(DescribeCurrent(), "C 300");
    // D is the last user preset, so nothing follows it. The selection goes to Small, the first
    // system preset, and not back to C.
    mModel->DeletePreset(mModel->FindPreset(kPresetUser, u"D"));
    EXPECT_EQ(DescribeCurrent(), "Small 320");
    // The reset removes C but not A, which this host does not show. The restart with a host that
    // hides nothing brings A back into view.
    mModel->DeletePreset(Preset::None());

    Start();
    EXPECT_THAT(UserPresets(), ElementsAre("0 A"));
}

TEST_F(Presets, PresetsCopiedInUnderTheLongestNamesAreDeletedAndReset)
{
    // 247 bytes with the extension.
    const UTF16String wide(80, u'預');
    const std::filesystem::path folder = zkocore::utility::UTF16to8(test::SandboxPresetFolders::GetFolder());
    // No preset was saved in this test, so the folder may not exist yet; an existing one is no
    // error.
    std::filesystem::create_directories(folder);
    for (const char16_t last : {u'一', u'二', u'三'}) {
        // The name has 81 characters of three UTF-8 bytes each, 243, and ".epr" adds four. That
        // leaves little room below the 255 bytes common file systems allow, so a longer temporary
        // name during deletion would not fit.
        const UTF16String name = wide + last;
        std::filesystem::copy_file(zkocore::utility::UTF16to8(PresetFile(name)),
                                   folder / zkocore::utility::UTF16to8(name + u".epr"));
    }
    // The files were put there behind the model's back and are only listed after a restart.
    Start();
    ASSERT_EQ(mModel->GetUserPresets().size(), 3U);

    mModel->DeletePreset(mModel->FindPreset(kPresetUser, wide + u'二'));
    EXPECT_EQ(mModel->GetUserPresets().size(), 2U);
    mModel->DeletePreset(Preset::None());
    Start();
    EXPECT_THAT(mModel->GetUserPresets(), testing::IsEmpty());
    // A deletion must leave nothing under another extension either, such as a renamed file; only
    // the .xml files may remain.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().extension(), ".xml") << entry.path();
}

// Hiding the system presets takes away the place a deletion would otherwise move to.
struct UserPresetsOnly : OptiboardCallbacks {
    bool AllowListNextPreset(std::uint32_t, bool inSystem, const UTF16String&) override { return !inSystem; }
};

TEST_F(Presets, WhenNothingElseIsLeftADeletionMakesTheSettingsCustom)
{
    // The order matters: the model has to go first, because its destruction writes the custom
    // preset, and a file removed earlier would come back. The next start then has to choose among
    // the user presets.
    const auto restartWithoutCustomPreset = [&] {
        mModel.reset(); // which stores the custom preset
        for (const UTF16String& path : zkocore::file::ListFiles(test::SandboxPresetFolders::GetFolder(), u"xml"))
            std::filesystem::remove(zkocore::utility::UTF16to8(path));
        Start(u"Movie", std::make_unique<UserPresetsOnly>());
    };
    Save(u"A", 100);
    Save(u"B", 200);
    restartWithoutCustomPreset();
    EXPECT_EQ(DescribeCurrent(), "B 200");

    // B is last and no system preset is listed, so the settings stay at 200 as custom ones. A is
    // still there but is not selected in its place.
    mModel->DeletePreset(mModel->GetCurrentPreset());
    EXPECT_EQ(DescribeCurrent(), "Custom 200");
    EXPECT_EQ(mModel->GetBasePresetName(), u"");
    EXPECT_THAT(UserPresets(), ElementsAre("0 A"));

    // With neither B nor a custom preset to return to, the start takes A, the one that is left.
    restartWithoutCustomPreset();
    EXPECT_EQ(DescribeCurrent(), "A 100");
    mModel->DeletePreset(Preset::None());
    EXPECT_EQ(DescribeCurrent(), "Custom 100");
    EXPECT_EQ(mModel->GetBasePresetName(), u"");
    EXPECT_THAT(UserPresets(), ElementsAre());
    // The settings have lost their preset, so closing now counts as having unsaved custom
    // settings.
    EXPECT_EQ(mModel->CommitCustomPreset(), kErrCustomPresetUnsaved);

    // Settings edited from a preset outlive it, but not its name.
    Save(u"C", 300);
    EditWidth(301);
    mModel->DeletePreset(Preset::None());
    EXPECT_EQ(DescribeCurrent(), "Custom 301");
    // The proposal would be "Copy of C" if the name of the deleted preset were still remembered.
    EXPECT_EQ(mModel->SaveCurrentPresetAs(Answers({u""})), kSuccess);
    EXPECT_EQ(DescribeCurrent(), "Copy of Video Preset File 301");
}

struct AttentiveHost : OptiboardCallbacks {
    std::int32_t OnCreateNewWriter() override
    {
        heard.emplace_back("applied");
        return 0;
    }
    std::int32_t OnDeletePreset(std::uint32_t inIndex, const UTF16String& inName) override
    {
        heard.push_back("deleted " + std::to_string(inIndex) + ' ' + zkocore::utility::UTF16to8(inName));
        return 0;
    }

    std::vector<std::string> heard;
};

TEST_F(Presets, TheHostHearsOfDeletionsAndOfPresetsThatWereAppliedWhole)
{
    Save(u"A", 100);
    Save(u"B", 200);
    Start(u"Movie", std::make_unique<AttentiveHost>());
    // The list belongs to the callbacks the model holds, so this reference is valid only until the
    // next Start().
    std::vector<std::string>& heard = static_cast<AttentiveHost&>(*mModel->GetCallbacks()).heard;
    // Taking the entries out clears the start's own "applied", and the final check sees only what
    // follows.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("applied"));

    // Picking the current preset again must not be reported.
    Pick(kPresetUser, u"B"); // current already
    // A refused preset and one applied in part, answer 1, must both stay unreported.
    for (const Result answer : {kRejected, 1}) {
        mScript->applyResult = answer;
        Pick(kPresetSystem, u"Large");
    }
    mScript->applyResult = kSuccess;
    // The host is told of the index B had in the list, 1, and then of the preset the selection
    // moves on to.
    mModel->DeletePreset(mModel->GetCurrentPreset());
    EXPECT_THAT(heard, ElementsAre("deleted 1 B", "applied"));
}

TEST_F(Presets, WhatCannotBeDeletedIsReportedAndStays)
{
    Save(u"A", 100);
    EXPECT_THROW(mModel->DeletePreset(mModel->GetSystemPresets().front()), CantDeleteSystemPreset);
    // The custom preset is refused with the same exception as a system one.
    EXPECT_THROW(mModel->DeletePreset(Preset::Custom()), CantDeleteSystemPreset);
    // Index 0 belongs to A, but the name does not match. Deleting by index alone would remove the
    // wrong preset.
    EXPECT_THROW(mModel->DeletePreset(Preset(0, kPresetUser, nullptr, u"Z")), PresetDeleteError);

    mScript->deleteResult = kDiskFull;
    EXPECT_THROW(mModel->DeletePreset(mModel->GetCurrentPreset()), PresetDeleteError);
    EXPECT_EQ(DescribeCurrent(), "A 100");
    EXPECT_THROW(mModel->DeletePreset(Preset::None()), PresetDeleteError);
    EXPECT_THAT(UserPresets(), ElementsAre("0 A"));
}

TEST_F(Presets, AFailedDeletionOrResetSaysWhyAndChangesNothing)
{
    Save(u"A", 100);
    Save(u"B", 200);
    // The first row deletes one preset; the other two are resets. The last row edits B first, so
    // the settings are custom and still remember B as their base. The presets are looked up before
    // failures are switched on.
    const struct {
        const char16_t* picked;
        bool edited;
        Preset deleted;
        const char* current;
        const char* message;
    } cases[] = {
        {u"A", false, mModel->FindPreset(kPresetUser, u"A"), "A 100",
         "The preset \"A\" could not be deleted: Operation not permitted."},
        {u"A", false, Preset::None(), "A 100", "The preset \"B\" could not be deleted: Operation not permitted."},
        {u"B", true, Preset::None(), "Custom 300", "The preset \"B\" could not be deleted: Operation not permitted."},
    };
    mScript->deleteResult = kDiskFull;
    mScript->deleteReason = u"Operation not permitted";
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        Pick(kPresetUser, test.picked);
        if (test.edited)
            EditWidth(300);
        // The name is read after picking and editing, so the comparison below covers just the
        // failed deletion.
        const UTF16String baseName = mModel->GetBasePresetName();
        try {
            mModel->DeletePreset(test.deleted);
            // Without this a deletion that succeeds would pass through the try block unnoticed.
            ADD_FAILURE() << "no failure";
        } catch (const PresetDeleteError& error) {
            EXPECT_EQ(zkocore::utility::UTF16to8(error.GetMessage()), test.message);
        }
        EXPECT_EQ(DescribeCurrent(), test.current);
        EXPECT_EQ(mModel->GetBasePresetName(), baseName);
        EXPECT_THAT(UserPresets(), ElementsAre("0 A", "1 B"));
    }
}

TEST_F(Presets, CommitAsksForANameOnlyForCustomSettingsAndTakesInLateEdits)
{
    // The settings still belong to a listed preset, so there is nothing to name.
    EXPECT_EQ(mModel->CommitCustomPreset(), kSuccess);
    EditWidth(400);
    EXPECT_EQ(mModel->CommitCustomPreset(), kErrCustomPresetUnsaved);

    // In this mode the same custom settings commit without a name.
    mModel->SetDialogMode(kModeNoSavePrompt);
    // The crop switch is set directly on the encoder, not through the model, shortly before the
    // commit.
    mModel->GetEncoder()->GetStandardFilterSettings()->SetCropEnabled(true);
    EXPECT_EQ(mModel->CommitCustomPreset(), kSuccess);
    EXPECT_EQ(DescribeCurrent(), "Custom 400");

    // Invalid settings fail the commit even in the mode that needs no name.
    mScript->settingsAreValid = false;
    EXPECT_EQ(mModel->CommitCustomPreset(), kErrPresetsNotSupported);
}

} // namespace

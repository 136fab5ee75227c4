/*
 * Follows presets from an exporter's settings into files, through the preset manager and back.
 * Snapshot() takes the settings, the file handler or a manager stores them, and a new exporter or
 * a new manager shows what really reached the disk. Further tests feed hand-written documents to
 * the reader, lock files to make deletions fail halfway, and plant leftovers of deletions that
 * were cut short. They share one sandbox, where "data/user" holds the user's presets and "common"
 * those offered to everyone.
 */
#include "SampleFormat.h"

#include <Kilnhouse/FileBasedPresetHandler.h>
#include <Kilnhouse/PresetManager.h>
#include <ZUP/ClassFactory.h>
#include <zkocore/File.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <system_error>

namespace {

using namespace Kilnhouse;
using test::SandboxPath;
using test::WriteSandboxFile;
using testing::ElementsAre;
using testing::HasSubstr;
using zkocore::UTF16String;
using zkocore::utility::UTF8to16;

// Builds a document around the given body. The parts are inserted as they are, so callers must
// escape them and quote attributes themselves; the file type is four characters long, padded with
// a blank where needed.
std::string Document(const std::string& inRoot, const std::string& inBody, const std::string& inAttributes = {},
                     const std::string& inFileType = "SMPL")
{
    return "<" + inRoot + " version='1' classCode='TST ' fileType='" + inFileType + "' " + inAttributes + ">" + inBody +
           "</" + inRoot + ">";
}

std::vector<UTF16String> Names(const std::vector<PresetRef>& inPresets)
{
    std::vector<UTF16String> names;
    for (const PresetRef& preset : inPresets)
        names.push_back(preset->GetName());
    return names;
}

// Finds regular files at any depth of the sandbox, so a file that escaped its folder shows up as
// well. The order is unspecified, hence the unordered comparisons.
std::vector<UTF16String> AllFiles()
{
    std::vector<UTF16String> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SandboxPath())) {
        if (entry.is_regular_file())
            paths.push_back(entry.path().u16string());
    }
    return paths;
}

/// Makes a file or folder immutable while it lives, so that not even root can remove or rename what it holds. Not
/// every file system, nor every user, may do that.
class Immutable {
public:
    // mFile is declared before mSet and so is opened before Turn uses it. Opening for reading is
    // enough for the flag and works for folders too.
    explicit Immutable(const UTF16String& inPath)
        : mFile(open(zkocore::utility::UTF16to8(inPath).c_str(), O_RDONLY | O_NONBLOCK)), mSet(Turn(true))
    {
    }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    ~Immutable()
    {
        // The flag has to go while the file is still open; left on, it would keep later steps and
        // the clean-up from removing the file. If it could not be set, nothing is undone.
        if (mSet)
            Turn(false);
        if (mFile >= 0)
            close(mFile);
    }

    // Tests must ask this before relying on the lock, and skip themselves if it is false.
    bool IsSet() const { return mSet; }

private:
    // Reads the flags first and changes one bit, so that the others stay as they are. Gives false
    // if the file did not open or the file system or user may not do this.
    bool Turn(bool inOn) const
    {
        int flags = 0;
        if (mFile < 0 || ioctl(mFile, FS_IOC_GETFLAGS, &flags) != 0)
            return false;
        flags = inOn ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        return ioctl(mFile, FS_IOC_SETFLAGS, &flags) == 0;
    }

    int mFile;
    bool mSet;
};

class Presets : public test::SampleFormatTest {
protected:
    /// Each is as good as a new start of the program.
    PresetManagerRef NewManager(std::uint32_t inFileType = test::kSampleType) const
    {
        // The first folder is the one that user presets are saved to and deleted from; presets
        // found in the second are listed among the system's.
        return ZUP::ClassFactory::Create<IPresetManagerFactory>(kPresetManagerFactoryClassID)
            ->CreatePresetManager({SandboxPath("data/user"), SandboxPath("common")},
                                  CreatePresetManagerContext(Module(inFileType)));
    }

    // The file's name matters: a document without a name attribute yields a preset called "Some
    // File". A refused document gives null.
    static PresetRef Read(const std::string& inDocument)
    {
        return FileBasedPresetHandler::ReadPresetFromFile(WriteSandboxFile("Some File.epr", inDocument));
    }
};

TEST_F(Presets, EverythingSurvivesAFileAndReachesAnotherExporter)
{
    const PresetRef untouched = Snapshot();
    EditEverything();
    const PresetRef edited = Snapshot();
    edited->SetName(u"名前 <1>");
    edited->SetDescription(u"two\nlines");
    ASSERT_EQ(FileBasedPresetHandler::WritePresetToFile(edited, SandboxPath("a.epr")), ZUP::kSuccess);

    const PresetRef read = FileBasedPresetHandler::ReadPresetFromFile(SandboxPath("a.epr"));
    EXPECT_EQ(read->GetName(), u"名前 <1>");
    EXPECT_EQ(read->GetDescription(), u"two\nlines");
    EXPECT_EQ(read->GetCropInsets(), (CropInsets{1, 2, 3, 4}));
    EXPECT_EQ(read->GetParams()->FindParam(u"Radius")->Read<double>(), 2.5);

    // A new exporter starts from the defaults, so what the snapshot shows can only have come from
    // the file.
    mExporter = CreateExporter(test::kSampleType);
    ASSERT_EQ(mExporter->ApplyPreset(read), ZUP::kSuccess);
    EXPECT_EQ(Snapshot()->GetSettings(), edited->GetSettings());
    EXPECT_EQ(mExporter->GetParamRoot()->GetParam(1)->GetDisplayName(), u"High");
    EXPECT_TRUE(Find(u"Keys")->IsOptionOn());
    EXPECT_FALSE(Find(u"Blur")->IsDisabled());

    // The way back must also remove what the edits added, such as the second target.
    ASSERT_EQ(mExporter->ApplyPreset(untouched), ZUP::kSuccess);
    EXPECT_EQ(Snapshot()->GetSettings(), untouched->GetSettings());
}

TEST_F(Presets, APasswordStaysInMemory)
{
    EditEverything();
    Edit<UTF16String>(u"Password", u"sesame");
    const PresetManagerRef manager = NewManager();
    ASSERT_EQ(FileBasedPresetHandler::WritePresetToFile(Snapshot(), SandboxPath("a.epr")), ZUP::kSuccess);
    ASSERT_EQ(manager->SavePreset(Snapshot(), u"Mine", u"", false), ZUP::kSuccess);
    ASSERT_EQ(manager->SetCustomPreset(Snapshot()), ZUP::kSuccess);

    // One file written directly, one saved by the manager and one for the custom preset.
    EXPECT_EQ(AllFiles().size(), 3U);
    // Finding "Server" proves that the tasks were written, so the missing password is no side
    // effect of leaving them out.
    for (const UTF16String& path : AllFiles())
        EXPECT_THAT(test::FileContent(path), testing::AllOf(HasSubstr("Server"), testing::Not(HasSubstr("sesame"))));
    for (const NamedValue& setting : ListSettings(*Snapshot()))
        EXPECT_NE(setting.value, Value(u"sesame"));

    // The clone and the manager's own presets live in memory and keep the password. Each goes to a
    // new exporter, which cannot have it from elsewhere.
    for (const PresetRef& preset : {Snapshot()->Clone(), manager->GetCustomPreset(), manager->GetUserPresets().at(0)}) {
        mExporter = CreateExporter(test::kSampleType);
        mExporter->ApplyPreset(preset);
        EXPECT_EQ(Find(u"Password")->Read<UTF16String>(), u"sesame");
    }
}

TEST_F(Presets, AHostileFileGivesOnlyValuesThatTheFormatCanTake)
{
    std::string body =
        "<Crop on='true' type='77' left='-1' top='2147483647' right='5' bottom='2147483647'/>"
        "<Target name='First' number='2147483647'>"
        "<Integer id='CRVNVideoCodec' value='3'/><Integer id='Depth' value='32'/>"
        "<Integer id='CRVNVideoWidth' value='2000000000'/><Text id='CRVNVideoHeight' value='tall'/>"
        "<FrameRate id='CRVNVideoFrameRate' value='0'/><Ratio id='CRVNVideoPixelAspect' value='100000:0'/>"
        "<Float id='Rate' value='1e300'/><Float id='Peak' value='nan'/>"
        "<Integer id='Unknown' value='1'/><Nonsense/></Target>"
        "<Tasks><Text id='Server' value='" +
        std::string(100000, 'x') + "'/></Tasks>";
    // Far more targets than are accepted; three remain after applying.
    for (int i = 0; i < 500; ++i)
        body += "<Target/>";
    const PresetRef preset = Read(Document("Preset", body, "video='false' audio='false'"));
    ASSERT_EQ(mExporter->ApplyPreset(preset), ZUP::kSuccess);

    EXPECT_EQ(preset->GetName(), u"Some File");
    // Once applied, the preset agrees with the exporter, so saving it would not carry the unfit
    // values on.
    EXPECT_EQ(preset->GetSettings(), Snapshot()->GetSettings());
    // Of the crop only the switch survives: the unknown type and the impossible insets fall back
    // to their defaults.
    EXPECT_EQ(preset->GetSettings().crop, (CropSettings{true}));
    // The document turns both media off, which would leave nothing to export, so both come out on.
    EXPECT_TRUE(mExporter->IsVideoEnabled() && mExporter->IsAudioEnabled());
    EXPECT_EQ(mExporter->GetParamRoot()->GetCount(), 3);
    EXPECT_LT(Find(u"0")->GetTargetNumber(), 2147483647);
    // Depth 32 does not go with codec 3, whose one depth is 24.
    EXPECT_EQ(Find(u"Depth")->Read<std::int32_t>(), 24);
    // A number beyond the limit is clamped, 2000000000 to 4096, while a value of the wrong kind
    // such as 'tall' is dropped and leaves the default 240.
    EXPECT_EQ(Output().width, 4096);
    EXPECT_EQ(Output().height, 240);
    EXPECT_EQ(Output().frameRate, ZUP::kFrameRate_Film24);
    EXPECT_EQ(Output().pixelAspectRatio, STQ::PixelAspectRatio());
    // Peak's own 'nan' is dropped. It reads 1000 because it follows the rate, whose 1e300 is
    // clamped.
    EXPECT_EQ(Find(u"Peak")->Read<double>(), 1000.0);
    // The text of 100000 characters is cut to 4096.
    EXPECT_EQ(Find(u"Server")->Read<UTF16String>().size(), 4096U);
}

TEST_F(Presets, WhatIsNoPresetOfThisFormatIsRefused)
{
    // In turn: no content, an unclosed element, another root, a file type of more than four
    // characters, a document type declaration and an unknown version.
    for (const std::string& document :
         {std::string(), Document("Preset", "<Target>"), Document("Other", ""), Document("Preset", "", "", "TOO LONG"),
          "<!DOCTYPE Preset>" + Document("Preset", ""),
          std::string("<Preset version='2' classCode='TST ' fileType='SMPL'/>")})
        EXPECT_FALSE(Read(document)) << document;

    // The settings are moved away from their defaults first, so a refused preset that reset
    // anything would be noticed.
    EditEverything();
    const ExportSettings before = Snapshot()->GetSettings();
    for (const char* fileType : {"SND ", "NONE"})
        EXPECT_EQ(mExporter->ApplyPreset(Read(Document("Preset", "", "", fileType))), kErrWrongFormat);
    EXPECT_EQ(Snapshot()->GetSettings(), before);
}

TEST_F(Presets, ALegacyFileIsImportedOnlyIntoItsOwnFormat)
{
    const UTF16String path = WriteSandboxFile(
        "old.vpr", Document("LegacyPreset",
                            "<Integer id='CRVNVideoWidth' value='5'/><Group id='Blur'/><Float id='Radius' value='3'/>",
                            "name='Old' description='Dusty' audio='false'"));
    KXR::ModuleRef module;
    EXPECT_EQ(mHost->ReadLegacyPreset(module, path), ZUP::kSuccess);
    EXPECT_EQ(module, Module(test::kSampleType));
    EXPECT_EQ(mHost->ReadLegacyPreset(module, SandboxPath("missing.vpr")), kErrInvalidFile);
    // The module found by the earlier call must be cleared when a later one fails.
    EXPECT_FALSE(module);

    LegacyPresetInfo info;
    EXPECT_EQ(CreateExporter(test::kSoundType)->ImportLegacyPreset(path, info), kErrWrongFormat);
    ASSERT_EQ(mExporter->ImportLegacyPreset(path, info), ZUP::kSuccess);
    EXPECT_EQ(std::tie(info.name, info.description), std::tuple(u"Old", u"Dusty"));
    // The document says nothing of video, which therefore counts as on.
    EXPECT_TRUE(info.exportVideo && !info.exportAudio);
    // The width of 5 is raised to the lower limit, 16.
    EXPECT_EQ(Output().width, 16);
    // The bare Group element is enough to switch the filter on.
    EXPECT_FALSE(Find(u"Blur")->IsDisabled());
    EXPECT_EQ(Find(u"Radius")->Read<double>(), 3.0);
}

TEST_F(Presets, TheManagerSavesOverwritesAndDeletesByName)
{
    const PresetManagerRef manager = NewManager();
    const PresetManagerRef other = NewManager();
    const PresetRef preset = Snapshot();
    // One name looks like a path. It must stay a mere name, so that four files lie in the user's
    // folder and none outside.
    for (const char16_t* name : {u"b", u"../../escape", u"C", u"A"})
        ASSERT_EQ(manager->SavePreset(preset, name, u"first", false), ZUP::kSuccess);
    // Saving gives the preset the name it was saved under, here the last of the four.
    EXPECT_EQ(preset->GetName(), u"A");
    EXPECT_EQ(zkocore::file::ListFiles(SandboxPath("data/user"), u"epr").size(), 4U);

    Edit(u"Rate", 7.0);
    const PresetRef newer = Snapshot();
    // The second manager existed before "b" was saved by the first, and still has to notice it. A
    // refused save leaves the preset without a name.
    EXPECT_EQ(other->SavePreset(newer, u"b", u"second", false), kErrPresetExists);
    EXPECT_EQ(newer->GetName(), u"");
    EXPECT_EQ(other->SavePreset(newer, u"b", u"second", true), ZUP::kSuccess);
    // Names are ordered without regard to case, so the last one is "C"; by character codes it
    // would be "b".
    EXPECT_EQ(manager->DeletePreset(manager->GetUserPresets().back()), ZUP::kSuccess);
    EXPECT_EQ(manager->DeletePreset(manager->GetSystemPresets().at(0)), kErrNoSuchItem);

    const std::vector<PresetRef> listed = NewManager()->GetUserPresets();
    ASSERT_THAT(Names(listed), ElementsAre(u"../../escape", u"A", u"b"));
    EXPECT_EQ(listed[2]->GetDescription(), u"second");
    EXPECT_EQ(listed[2]->GetSettings(), newer->GetSettings());
    EXPECT_EQ(AllFiles().size(), 3U);
}

TEST_F(Presets, ADeletionTakesAllOrNoneAndGivesTheSystemsReason)
{
    const PresetManagerRef manager = NewManager();
    for (const char16_t* name : {u"A", u"B", u"C"})
        ASSERT_EQ(manager->SavePreset(Snapshot(), name, u"", false), ZUP::kSuccess);
    const std::vector<PresetRef> listed = manager->GetUserPresets();
    const UTF16String folder = SandboxPath("data/user");
    const std::vector<UTF16String> files = zkocore::file::ListFiles(folder, u"epr");
    // Finds a file by the preset name inside it, as the file's own name is the store's affair. A
    // preset of that name must exist, since the result is dereferenced unchecked.
    const auto fileOf = [&](const UTF16String& inName) {
        return *std::find_if(files.begin(), files.end(), [&](const UTF16String& inPath) {
            return FileBasedPresetHandler::ReadPresetFromFile(inPath)->GetName() == inName;
        });
    };
    const UTF16String fileOfA = fileOf(u"A");
    const UTF16String fileOfB = fileOf(u"B");
    const UTF16String fileOfC = fileOf(u"C");

    // The first goes aside before the second is refused, and comes back.
    const std::pair<UTF16String, PresetRef> cases[] = {{folder, listed[0]}, {fileOfB, listed[1]}};
    for (const auto& [locked, refused] : cases) {
        // A locked folder refuses the very first move, so "A" is named; a locked file "B" lets "A"
        // be moved first. The lock ends with each round.
        const Immutable lock(locked);
        if (!lock.IsSet())
            GTEST_SKIP() << "this file system or user cannot make a file immutable";
        DeletionFailure failure;
        EXPECT_EQ(manager->DeletePresets(listed, failure), kErrWriteFailed);
        EXPECT_EQ(failure.preset, refused);
        // The reason is the system's own text for EPERM, the error that an immutable file or
        // folder gives.
        EXPECT_EQ(failure.reason, zkocore::utility::UTF8to16(std::generic_category().message(EPERM)));
        EXPECT_THAT(AllFiles(), testing::UnorderedElementsAreArray(files));
        // A new manager reads the folder again, so this checks the files' content and not a list
        // in memory.
        EXPECT_THAT(Names(NewManager()->GetUserPresets()), ElementsAre(u"A", u"B", u"C"));
    }

    // A file already gone by hand is not moved; the one moved after it still goes back to its own place.
    ASSERT_TRUE(zkocore::file::RemoveFile(fileOfA));
    {
        // "A" is missing and "C" is locked, so "B" is the one that is moved and has to return.
        const Immutable lock(fileOfC);
        DeletionFailure failure;
        EXPECT_EQ(manager->DeletePresets(listed, failure), kErrWriteFailed);
        EXPECT_EQ(failure.preset, listed[2]);
        EXPECT_THAT(AllFiles(), testing::UnorderedElementsAre(fileOfB, fileOfC));
        EXPECT_THAT(Names(NewManager()->GetUserPresets()), ElementsAre(u"B", u"C"));
    }

    DeletionFailure failure;
    // The lock is gone, and the old list, which still names the missing "A", can now be deleted in
    // full.
    EXPECT_EQ(manager->DeletePresets(listed, failure), ZUP::kSuccess);
    EXPECT_THAT(AllFiles(), testing::IsEmpty());
}

TEST_F(Presets, AFileAlreadyGoneByHandDoesNotStopADeletion)
{
    const PresetManagerRef manager = NewManager();
    ASSERT_EQ(manager->SavePreset(Snapshot(), u"A", u"", false), ZUP::kSuccess);
    // Taken while "A" is the only file, as AllFiles has no order to tell two apart by.
    const UTF16String fileOfA = AllFiles().at(0);
    ASSERT_EQ(manager->SavePreset(Snapshot(), u"B", u"", false), ZUP::kSuccess);
    const std::vector<PresetRef> listed = manager->GetUserPresets();
    ASSERT_TRUE(zkocore::file::RemoveFile(fileOfA));
    DeletionFailure failure;
    EXPECT_EQ(manager->DeletePresets(listed, failure), ZUP::kSuccess);
    EXPECT_THAT(AllFiles(), testing::IsEmpty());
}

/// Preset files whose names, with the extension, are 255 and 247 bytes long, so that neither has room left for a
/// suffix, and one of a short name.
class PresetsOfTheLongestNames : public Presets {
protected:
    PresetsOfTheLongestNames()
    {
        for (const std::string& name : {mLongest, mWide, std::string("z")})
            WriteSandboxFile("data/user/" + name + ".epr", Document("Preset", "", "name='" + name + "'"));
        // Recorded before a manager has touched the folder, as the state to which a failed
        // deletion must return.
        mFiles = AllFiles();
        mManager = NewManager();
        mListed = mManager->GetUserPresets();
    }

    // Done here and not in the constructor, because a fatal assertion needs a function without a
    // result, and a failure in SetUp keeps the test's body from running on a wrong list.
    void SetUp() override { ASSERT_THAT(Names(mListed), ElementsAre(UTF8to16(mLongest), u"z", UTF8to16(mWide))); }

    // With ".epr" this makes 251 + 4 = 255 bytes, the longest name that common Linux file systems
    // take.
    const std::string mLongest = std::string(251, 'x');
    // The character takes three bytes in UTF-8, so 81 of them and ".epr" make 243 + 4 = 247 bytes.
    // It shows that length has to be counted in bytes, not characters.
    const std::string mWide = [] {
        std::string wide;
        for (int i = 0; i < 81; ++i)
            wide += "預";
        return wide;
    }();
    std::vector<UTF16String> mFiles;
    PresetManagerRef mManager;
    std::vector<PresetRef> mListed; ///< by name: the longest, "z", the wide one
};

TEST_F(PresetsOfTheLongestNames, AreDeletedOneByOneAndAllAtOnce)
{
    // The wide name goes alone first, leaving the longest and "z" for the deletion of several.
    EXPECT_EQ(mManager->DeletePreset(mListed[2]), ZUP::kSuccess);
    EXPECT_THAT(Names(NewManager()->GetUserPresets()), ElementsAre(UTF8to16(mLongest), u"z"));
    DeletionFailure failure;
    EXPECT_EQ(mManager->DeletePresets(mManager->GetUserPresets(), failure), ZUP::kSuccess);
    EXPECT_THAT(AllFiles(), testing::IsEmpty());
}

TEST_F(PresetsOfTheLongestNames, GoBackWhenALaterOneIsRefused)
{
    // Both long names go aside before "z" is refused, and come back.
    {
        // Locks the file and not its folder, so the other two can still be moved.
        const Immutable lock(SandboxPath("data/user/z.epr"));
        if (!lock.IsSet())
            GTEST_SKIP() << "this file system or user cannot make a file immutable";
        DeletionFailure failure;
        // "z" is passed last, unlike in mListed, so that both long names are already aside when it
        // is refused.
        EXPECT_EQ(mManager->DeletePresets({mListed[0], mListed[2], mListed[1]}, failure), kErrWriteFailed);
        EXPECT_EQ(failure.preset, mListed[1]);
        EXPECT_THAT(AllFiles(), testing::UnorderedElementsAreArray(mFiles));
    }
    DeletionFailure failure;
    EXPECT_EQ(mManager->DeletePresets(mListed, failure), ZUP::kSuccess);
    EXPECT_THAT(AllFiles(), testing::IsEmpty());
}

TEST_F(Presets, WhatADeletionCutShortSetAsideIsFinishedByTheNextRead)
{
    const std::string gone = Document("Preset", "", "name='Gone'");
    // The name has the form that counts as set aside: 32 lower-case hexadecimal digits and
    // ".deleting".
    const UTF16String leftover = WriteSandboxFile("data/user/0123456789abcdef0123456789abcdef.deleting", gone);
    // As an earlier version of the store set a file aside.
    const UTF16String earlier = WriteSandboxFile("data/user/Gone.epr.deleting", gone);
    // The user's files that merely look like what the store sets aside stay.
    const std::vector<UTF16String> kept = {
        WriteSandboxFile("data/user/Kept.epr", Document("Preset", "", "name='Kept'")),
        WriteSandboxFile("data/user/.epr.deleting", gone),
        WriteSandboxFile("data/user/0123456789ABCDEF0123456789ABCDEF.deleting", gone),
        WriteSandboxFile("data/user/0123456789abcdef0123456789abcde.deleting", gone),
        WriteSandboxFile("data/user/0123456789abcdef0123456789abcdef0.deleting", gone),
        WriteSandboxFile("data/user/0123456789abcdef0123456789abcdef.deleting.txt", gone),
    };
    const PresetManagerRef manager = NewManager();
    {
        // As a deletion still running in another process holds it, which may yet put its files back.
        const zkocore::file::FolderLock running(SandboxPath("data/user"), zkocore::file::FolderLock::Mode::kShared);
        EXPECT_THAT(Names(manager->GetUserPresets()), ElementsAre(u"Kept"));
        EXPECT_TRUE(zkocore::file::Exists(leftover));
        EXPECT_TRUE(zkocore::file::Exists(earlier));
    }
    // The same manager reads again after the lock is released, and this time clears the leftovers
    // away.
    EXPECT_THAT(Names(manager->GetUserPresets()), ElementsAre(u"Kept"));
    EXPECT_THAT(AllFiles(), testing::UnorderedElementsAreArray(kept));
}

TEST_F(Presets, TheSaveOptionsLeaveOutFiltersAndTasks)
{
    EditEverything();
    const PresetRef preset = Snapshot();
    for (const bool filters : {false, true}) {
        // The options are opposite in each round, so one of the two parts is saved and the other
        // left out.
        preset->SetSaveOptions(filters, !filters);
        const PresetManagerRef manager = NewManager();
        // The second round saves under the same name, hence the overwriting.
        ASSERT_EQ(manager->SavePreset(preset, u"Mine", u"", true), ZUP::kSuccess);
        // The saving manager answers from what it holds and the new one from the disk; both must
        // leave out the same part.
        for (const PresetManagerRef& reader : {manager, NewManager()}) {
            mExporter->ApplyPreset(reader->GetUserPresets().at(0));
            EXPECT_EQ(Find(u"Blur")->IsDisabled(), !filters);
            // The exporter still has values from before, so a part that was left out has to be set
            // back to its default, 1.0 for the radius.
            EXPECT_EQ(Find(u"Radius")->Read<double>(), filters ? 2.5 : 1.0);
            EXPECT_EQ(Find(u"Upload")->IsDisabled(), filters);
            EXPECT_EQ(Find(u"Server")->Read<UTF16String>().empty(), filters);
            // The crop belongs to neither option and is kept in both rounds.
            EXPECT_TRUE(mExporter->GetStandardFilterSettings()->GetCropEnabled());
        }
    }
}

TEST_F(Presets, ForeignFilesAreSkippedAndLeftAlone)
{
    const UTF16String corrupt = WriteSandboxFile("data/user/Mine.epr", "<Preset name='Mine'");
    // Another format's preset with the same name, which must neither be listed here nor be
    // overwritten by the save below.
    WriteSandboxFile("data/user/sound.epr", Document("Preset", "", "name='Mine'", "SND "));
    WriteSandboxFile("common/shared.epr", Document("Preset", "", "name='Shared'"));

    const PresetManagerRef manager = NewManager();
    EXPECT_THAT(manager->GetUserPresets(), testing::IsEmpty());
    // The format's own presets come first, then those of the common folder.
    EXPECT_THAT(Names(manager->GetSystemPresets()), ElementsAre(u"Standard", u"Shared"));
    // The obvious file name is taken by the corrupt file, so the save has to find another one,
    // even though overwriting is allowed.
    EXPECT_EQ(manager->SavePreset(Snapshot(), u"Mine", u"", true), ZUP::kSuccess);
    EXPECT_EQ(test::FileContent(corrupt), "<Preset name='Mine'");
    EXPECT_THAT(Names(NewManager(test::kSoundType)->GetUserPresets()), ElementsAre(u"Mine"));
}

TEST_F(Presets, TheCustomPresetOutlastsTheManagerAndIsNoUserPreset)
{
    EXPECT_FALSE(NewManager()->GetCustomPreset());
    EditEverything();
    // Setting and reading go through separate managers, so the preset must have passed through a
    // file.
    ASSERT_EQ(NewManager()->SetCustomPreset(Snapshot()), ZUP::kSuccess);
    EXPECT_EQ(NewManager()->GetCustomPreset()->GetSettings(), Snapshot()->GetSettings());
    EXPECT_THAT(NewManager()->GetUserPresets(), testing::IsEmpty());
    // The custom preset is kept per format: the sound format shares the folders but has none.
    EXPECT_FALSE(NewManager(test::kSoundType)->GetCustomPreset());
}

TEST_F(Presets, AFailedWriteIsReported)
{
    // With a plain file at the folder's path, nothing can be created beneath it.
    WriteSandboxFile("data/user", "a file where the folder should be");
    const PresetManagerRef manager = NewManager();
    const PresetRef preset = Snapshot();
    EXPECT_EQ(manager->SavePreset(preset, u"Mine", u"", false), kErrWriteFailed);
    // A failed save must not leave its name on the preset.
    EXPECT_EQ(preset->GetName(), u"");
    EXPECT_THAT(manager->GetUserPresets(), testing::IsEmpty());
    EXPECT_EQ(manager->SetCustomPreset(preset), kErrWriteFailed);
    // Though the write fails, the manager still holds the custom preset in memory.
    EXPECT_TRUE(manager->GetCustomPreset());
    EXPECT_EQ(FileBasedPresetHandler::WritePresetToFile(preset, SandboxPath("data/user/a.epr")), kErrWriteFailed);
}

TEST_F(Presets, TheReportListsWhatIsInEffect)
{
    EditEverything();
    // Switched off again after the edits, so that the radius is set but without effect.
    Writer(u"Blur")->SetDisabled(true);
    std::map<UTF16String, Value> report;
    // The insertion fails on a repeated name, so the names with their target prefix must be
    // unique.
    for (const NamedValue& setting : ListSettings(*Snapshot()))
        EXPECT_TRUE(report.emplace(setting.name, setting.value).second);

    // A choice is reported by its text, as "Two", and an optional value by its number when on and
    // as false when off, as the two "Keys" show.
    const std::pair<const char16_t*, Value> expected[] = {
        {u"ExportAudio", false},
        {u"Crop/Right", 3},
        {u"Low/CRVNVideoCodec", u"Two"},
        {u"Low/Quality", 50},
        {u"Low/Keys", 10},
        {u"High/Keys", false},
        {u"High/Rate", 184.0},
        {u"Blur", false},
        {u"Upload", true},
        // Hidden, disabled, of a medium that is off, and of a filter that is off.
        {u"High/Quality", {}},
        {u"Low/CRVNVideoWidth", {}},
        {u"Low/CRVNAudioSampleRate", {}},
        {u"Radius", {}}};
    // Looking up a missing name creates an empty value, which is what {} in the table expects.
    for (const auto& [name, value] : expected)
        EXPECT_EQ(report[name], value) << zkocore::utility::UTF16to8(name);
}

} // namespace

/*
 * Plays the host application around the settings dialog in a random run. The constructor installs
 * the formats and a scripted host and fills the sandbox with sound and broken files. Each
 * ShowDialog then clears the scripted failures, takes or makes one of two dialog objects, sets it
 * up by dice and blocks until the window closes. Meanwhile the simulated user can ask for paths,
 * make services fail or have an event raised on a second thread. The choices come from the shared
 * dice, so adding or reordering rolls changes what a given seed plays.
 */
#include "RandomHost.h"

#include "HostFormats.h"
#include "PatternClip.h"
#include "Sandbox.h"
#include "TestFormats.h"
#include "Transcoder.h"

#include <Kilnhouse/FileBasedPresetHandler.h>

#include <filesystem>
#include <sstream>

namespace test {

namespace {

using Kilnhouse::FileBasedPresetHandler;
using zkocore::UTF16String;
using zkocore::utility::UTF16to8;
using ZUP::Time;

constexpr const char16_t* kFormats[] = {u"AVI",           u"H.264",          u"Glimmer Video",
                                        u"Windows Media", u"Waveform Audio", u"PNG Image"};

// The clips range from a single frame to a whole day, and the last has no picture, hence its size
// of 0 by 0.
const host::ClipInfo kClips[] = {
    {u"Wide", 320, 180, {}, ZUP::kFrameRate_VideoPAL, Time::FromSeconds(10)},
    {u"Narrow pixels", 180, 120, {10, 11}, ZUP::kFrameRate_VideoNTSC, Time::FromSeconds(700)},
    {u"Wide pixels", 144, 108, {4, 3}, ZUP::kFrameRate_23976, Time::FromSeconds(3)},
    {u"Upright, a day long", 91, 161, {}, ZUP::kFrameRate_VideoNTSC_HD, Time::FromSeconds(24 * 3600)},
    {u"One tiny frame", 4, 2, {}, ZUP::kFrameRate_VideoPAL, Time(1, ZUP::kFrameRate_VideoPAL)},
    {u"Odd rate", 200, 200, {}, ZUP::FrameRate::FromRatio(7, 1), Time::FromSeconds(20.5)},
    {u"Sound", 0, 0, {}, ZUP::FrameRate::FromRatio(48000, 1), Time::FromSeconds(30)},
};

constexpr std::string_view kPacket =
    R"(<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">)"
    R"(<rdf:Description xmlns:dc="http://purl.org/dc/elements/1.1/" dc:format="video"/></rdf:RDF>)";

// Well-formed files stand beside ones that break off within an attribute, hold no markup worth the
// name or are empty. Names are relative to the sandbox.
constexpr std::pair<const char*, std::string_view> kFiles[] = {
    {"files/cues.xml", R"(<CuePoints version="1"><CuePoint name="章" time="0" type="navigation"/>)"
                       R"(<CuePoint name="Start" time="254016000000" type="event"><Parameter name="a" value="b"/>)"
                       R"(</CuePoint><CuePoint name="Late" time="25401600000000000" type="event"/></CuePoints>)"},
    {"files/cut.xml", R"(<CuePoints version="1"><CuePoint name="a" ti)"},
    {"files/old.vpr", R"(<LegacyPreset version="1" classCode="????" fileType="AVIV" name="Old" description="" )"
                      R"(video="true" audio="false"><Integer id="CRVNVideoWidth" value="640"/></LegacyPreset>)"},
    {"files/junk.gvp", "\xFF\xFE<<<"},
    {"files/empty.epr", ""},
};

} // namespace

RandomHost::RandomHost(Dice& ioDice, Journal& ioJournal) : mDice(ioDice), mJournal(ioJournal)
{
    host::InstallFormats();
    mScript = InstallScriptedHost();
    WriteFiles();
}

void RandomHost::WriteFiles()
{
    for (const auto& [name, content] : kFiles)
        WriteSandboxFile(name, content);
    for (const char16_t* format : kFormats) {
        const KXR::ModuleRef module = FindModule(format);
        // Cloned, since the loop below renames the preset before each write.
        const Kilnhouse::PresetRef preset =
            mDice.Pick(Kilnhouse::CreatePresetManagerContext(module)->GetSystemPresets())->Clone();
        FileBasedPresetHandler::WritePresetToFile(preset, SandboxPath("files/" + UTF16to8(format) + ".epr"));

        const UTF16String folder = host::UserPresetFolders().GetUserPresetFolder(module);
        std::filesystem::create_directories(UTF16to8(folder));
        for (const UTF16String name : {u"Mine", u"1"}) {
            preset->SetName(name);
            FileBasedPresetHandler::WritePresetToFile(preset, folder + u"/" + name + u".epr");
        }
    }
    // Half of a preset just written gives a file that starts out right and then breaks off.
    const std::string whole = FileContent(SandboxPath("files/AVI.epr"));
    WriteSandboxFile("files/cut.epr", whole.substr(0, whole.size() / 2));
}

// Needs a shown dialog, whose format names one of the files. With OneIn(n) as one chance in n, a
// quarter of the paths are special ones, a quarter the preset of the current format (3/4 * 1/3),
// an eighth the cue points (1/2 * 1/4) and the remaining three eighths are picked from the folder.
UTF16String RandomHost::PickPath()
{
    if (mDice.OneIn(4))
        return SandboxPath(mDice.Pick({"files/new", "files/new.epr", "files/é ü.mov", "files/missing/new", "files"}));
    if (mDice.OneIn(3))
        return SandboxPath("files/" + UTF16to8(mShown->GetModel()->GetExporterModule()->GetDisplayName()) + ".epr");
    if (mDice.OneIn(4))
        return SandboxPath("files/cues.xml");

    // With what the user has saved so far.
    std::set<std::string> names;
    // The order of a directory listing is unspecified. The set sorts the names, so that the same
    // roll picks the same file when a seed is repeated.
    for (const auto& entry : std::filesystem::directory_iterator(UTF16to8(SandboxPath("files"))))
        names.insert(entry.path().filename());
    return SandboxPath("files/" + mDice.Pick(names));
}

RandomHost::DialogRef RandomHost::MakeDialog()
{
    // The condition covers the whole "or": a format set by the interest is taken without a roll.
    // If there is none, one dialog in four starts without a module and the others get a random
    // format.
    const char16_t* format = mInterest->format || mDice.OneIn(4) ? mInterest->format : mDice.Pick(kFormats);
    const KXR::ModuleRef module = format ? FindModule(format) : nullptr;
    const DialogRef dialog = ZUP::Make<VNT::VNTSettingsDlg>();
    mJournal.Note("The host makes a dialog object");
    dialog->Initialize(nullptr, std::make_unique<host::UserPresetFolders>(), module,
                       std::make_unique<ScriptedCallbacks>(mCallbacks));
    for (int count = mDice.Between(1, 4); count > 0; --count)
        AddSource(*dialog);
    dialog->SetOutputFileName(SandboxPath("files/movie"));
    return dialog;
}

void RandomHost::AddSource(VNT::VNTSettingsDlg& ioDialog)
{
    const host::ClipRef clip = ZUP::Make<host::PatternClip>(mDice.Pick(kClips));
    // Now and then the first argument is null, while the second still names the clip.
    ioDialog.AddSource(mDice.OneIn(20) ? nullptr : clip, clip, clip->GetTimeDisplayCode());
}

void RandomHost::SetUpWindow()
{
    // The dialog object may have been shown before, so what an earlier run hid must come back
    // first.
    mShown->SetDialogElementsVisible(VNT::kAllElements, true);
    if (mDice.OneIn(4))
        mShown->SetDialogElementsVisible(mDice.OneIn(8) ? VNT::kAllElements : mDice.Word(), false);
    mShown->SetDialogOption(VNT::kOptionFormatEnabled, !mDice.OneIn(10));
    mCallbacks->categories = mDice.OneIn(10) ? mDice.Word() : VNT::kAllCategories;
    // Most of the controls are in the advanced mode.
    if (!mDice.OneIn(5))
        mShown->GetModel()->SetAdvancedMode(true);
}

/// The crop need not fit the source.
void RandomHost::SelectCroppedPreset()
{
    const Kilnhouse::PresetRef current = mShown->GetModel()->GetCurrentPreset().GetPresetRef();
    // A copy, in which the crop alone is replaced; the other settings carry over into the custom
    // preset.
    Kilnhouse::ExportSettings settings = current->GetSettings();
    settings.crop = {true,
                     static_cast<Kilnhouse::CropType>(mDice.Between(0, 2)),
                     {mDice.Between(0, 70), mDice.Between(0, 70), mDice.Between(0, 70), mDice.Between(0, 70)}};
    mJournal.Note("The host selects a preset with a crop");
    mShown->SelectPreset(VNT::kPresetCustom,
                         Kilnhouse::CreatePreset(current->GetClassCode(), current->GetFileType(), settings));
}

void RandomHost::SetUpJob()
{
    const VNT::Transcoder& model = *mShown->GetModel();
    // An index from 0 to size - 1, which needs at least one source; MakeDialog adds one to four.
    const int source = mDice.Between(0, static_cast<int>(model.GetSources().size()) - 1);
    if (mDice.OneIn(8)) {
        mJournal.Note("The host selects a preset");
        mShown->SelectPreset(VNT::kPresetSystem, mDice.Pick(model.GetSystemPresets()).GetPresetRef());
    }
    // Comes after the system preset, since the crop is put on whatever preset is current by then.
    if (mDice.OneIn(3))
        SelectCroppedPreset();
    if (mDice.OneIn(8)) {
        // The start lies between -1.0 and 4.0 seconds and the length between 0 and 10, so the area
        // can begin before the clip, be empty or run past the end of a clip of 3 seconds.
        const Time in = Time::FromSeconds(mDice.Between(-10, 40) / 10.0);
        mJournal.Note("The host sets a work area");
        mShown->SetWorkArea(source, in, in + Time::FromSeconds(mDice.Between(0, 100) / 10.0));
    }
    if (mDice.OneIn(8)) {
        mJournal.Note("The host sets the first frame to show");
        mShown->SetStillSequenceStart(source, mDice.Between(-5, 300));
    }
    if (mDice.OneIn(8)) {
        // Half of the packet is cut-off XML, which tries the handling of corrupt metadata.
        mShown->SetMetadataPacket(reinterpret_cast<const std::uint8_t*>(kPacket.data()),
                                  mDice.OneIn(3) ? kPacket.size() / 2 : kPacket.size());
    }
}

void RandomHost::ShowDialog()
{
    *mScript = {};
    // A reference to the slot, so that a new dialog takes the place of the old one in the array.
    // The array also keeps alive the object that mShown points to.
    DialogRef& dialog = mDialogs.at(mDice.Between(0, 1));
    mInterest = &PickInterest(mDice);
    // A format set by the interest calls for a new object, since the format is chosen in
    // MakeDialog. Otherwise a filled slot is mostly used again, with the state that its last run
    // left.
    if (!dialog || mInterest->format || mDice.OneIn(4))
        dialog = MakeDialog();
    mShown = dialog.Get();
    SetUpWindow();
    SetUpJob();

    VNT::DialogMode mode = mDice.OneIn(8) ? VNT::kModeSettingsOnly : VNT::kModeDefault;
    mode |= mDice.OneIn(3) ? VNT::kModeNoSavePrompt : VNT::kModeDefault;
    const VNT::Transcoder& model = *mShown->GetModel();
    std::ostringstream line;
    line << "The host shows " << UTF16to8(model.GetExporterModule()->GetDisplayName()) << ", "
         << UTF16to8(model.GetCurrentPreset().GetName()) << ", " << UTF16to8(model.GetCurrentSource().clip->GetName())
         << std::hex << "; mode " << mode << ", elements " << model.GetDialogElementsFlags() << ", categories "
         << mCallbacks->categories;
    mJournal.Note(line.str());

    // Raised before the window opens, so that RandomUser sees a new run and does not count the
    // host's own set-up as changes by the user.
    ++mRunCount;
    const std::int32_t answer = mShown->ShowDialog(0, nullptr, mode);
    mJournal.Count("Runs", answer == VNT::kDialogConfirmed ? "confirmed" : "cancelled");
    if (answer == VNT::kDialogFailed)
        mJournal.Fail("ShowDialog failed");

    Time in;
    Time out;
    // The results are dropped; the calls are made to try the object after its window has closed.
    mShown->GetWorkArea(model.GetCurrentSourceIndex(), in, out);
    mShown->GetCuePoints();
}

void RandomHost::RaiseEvent()
{
    const KXR::SDKErrors::Event event{mDice.Between(0, 2), mDice.OneIn(5) ? u"" : u"Host event", u"It happened."};
    // Rolled here and copied into the thread, as the dice are shared with the caller and the
    // locals end with this call.
    const bool fromTask = mDice.OneIn(3);
    // Assigning to a std::thread that is still joinable would terminate the program.
    AwaitEvent();
    mEventThread = std::thread([event, fromTask] {
        if (fromTask)
            ZUP::StationUtils::BroadcastMessage(Tailrun::kEventSuite, Tailrun::PostEncoderEventMessage(event));
        else
            KXR::SDKErrors::PostEvent(event);
    });
}

void RandomHost::AwaitEvent()
{
    // After a join the thread is no longer joinable, so further calls do nothing. The destructor
    // relies on this too.
    if (mEventThread.joinable())
        mEventThread.join();
}

std::string RandomHost::ChangeFailures()
{
    constexpr ZUP::Result kFailure = VNT::kErrException;
    using Failure = std::pair<const char*, void (*)(HostScript&)>;
    // Lambdas without captures convert to plain function pointers; kFailure needs no capture
    // because it is a constant expression.
    static constexpr Failure kFailures[] = {
        {"no exporter can be made", [](HostScript& ioScript) { ioScript.createsExporters = false; }},
        {"the settings are invalid", [](HostScript& ioScript) { ioScript.settingsAreValid = false; }},
        {"presets cannot be applied", [](HostScript& ioScript) { ioScript.applyResult = kFailure; }},
        {"presets cannot be saved", [](HostScript& ioScript) { ioScript.saveResult = kFailure; }},
        {"presets cannot be deleted", [](HostScript& ioScript) { ioScript.deleteResult = kFailure; }},
    };

    *mScript = {};
    if (mDice.OneIn(2))
        return "all works";
    // The script was reset above, so one failure at most is in force at a time.
    const auto [description, provoke] = mDice.Pick(kFailures);
    provoke(*mScript);
    return description;
}

} // namespace test

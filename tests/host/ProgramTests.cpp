/*
 * Runs the host program as a process of its own in the sandbox and checks its exit status, the
 * JSON report on its output, its error line and its screenshot. RunHost starts it; Confirm expects
 * status 0 and returns the report, ExpectError expects status 2 and a single line. Runs within a
 * test share the remembered settings, so their order matters. Only the test for Cancel, which has
 * status 1, calls the program's entry inside the test process, because it must answer the dialog
 * itself.
 */
#include "FormatChoice.h"
#include "HostFormats.h"
#include "Program.h"
#include "RealDisplay.h"
#include "Sandbox.h"
#include "TestClips.h"

#include <ZUP/ClassFactory.h>
#include <gmock/gmock.h>
#include <zkoui/Application.h>
#include <zkoui/OS_Dialog.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <optional>

namespace {

using testing::HasSubstr;

// Without a name this is the sandbox folder, which RunHost makes the working directory; relative
// arguments therefore refer to it.
QString PathOf(std::string_view inName = {})
{
    return QString::fromStdU16String(test::SandboxPath(inName));
}

// Text that is no JSON gives an empty object, so the expectations on its keys fail instead of the
// test crashing.
QJsonObject ParseReport(const std::string& inText)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(inText)).object();
}

// Two minutes, allowed for each run and not for a whole test.
constexpr int kPatienceMs = 120'000;

struct HostRun {
    /// -1 after a crash or a hang.
    int status;
    std::string output;
    std::string errors;
};

// Offscreen hands on the test's own environment as it is. The others first remove what could lead
// Qt to a display: None leaves it at that, Unreachable names a display that nobody serves, and
// Real starts one.
enum class Display { Offscreen, None, Unreachable, Real };

/// Runs the real program in the sandbox.
HostRun RunHost(const QStringList& inArguments, Display inDisplay = Display::Offscreen)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (inDisplay != Display::Offscreen) {
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(name);
    }
    if (inDisplay == Display::Unreachable)
        environment.insert("DISPLAY", ":54321");
    // Declared outside the if, and before the process, so that the display is there for the whole
    // run and goes away after the process does.
    std::optional<test::RealDisplay> display;
    if (inDisplay == Display::Real)
        environment = display.emplace().GetEnvironment(environment);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(PathOf());
    process.start(VNT_HOST_PROGRAM, inArguments);
    // A program that fails to start, crashes or runs out of time gets -1, which matches none of
    // the statuses the tests expect.
    const bool ended = process.waitForFinished(kPatienceMs) && process.exitStatus() == QProcess::NormalExit;
    return {ended ? process.exitCode() : -1, process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

/// The report of a run that saves "shot.png" and is confirmed.
QJsonObject Confirm(const QStringList& inArguments, Display inDisplay = Display::Offscreen)
{
    const HostRun run = RunHost(inArguments + QStringList{"--screenshot", "shot.png"}, inDisplay);
    EXPECT_EQ(run.status, 0);
    // Warnings count as failures too, even when the status is 0.
    EXPECT_EQ(run.errors, "");
    return ParseReport(run.output);
}

void ExpectError(const HostRun& inRun, const std::string& inText)
{
    EXPECT_EQ(inRun.status, 2) << inText;
    EXPECT_EQ(inRun.output, "");
    // The expression must match the whole text, so a second line or a missing line end fails.
    EXPECT_THAT(inRun.errors, testing::MatchesRegex("vnt-host: [^\n]*\n"));
    EXPECT_THAT(inRun.errors, HasSubstr(inText));
}

TEST(HostProgram, HelpNeedsNoDisplay)
{
    // The clip does not exist, and there is no display: help is given before either is looked for.
    const HostRun run = RunHost({"missing.mp4", "--help"}, Display::None);
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.output, testing::StartsWith("Usage: vnt-host [CLIP...]"));
    EXPECT_EQ(run.errors, "");
}

TEST(HostProgram, AMistakeGetsOneLineAndChangesNothing)
{
    test::WriteSandboxFile("notes.mp4", "no video here");
    // All cases run without a display, so each message but the last shows that the mistake is
    // found before a display is needed. With two mistakes the first is reported, as in "-h=no"
    // ahead of "--frobnicate". The value of an option may begin with a dash, as after "--output",
    // and everything after "--" is a clip. The line break in "Tape\nDeck" is shown as "?", which
    // keeps the message on one line.
    const std::pair<QStringList, const char*> cases[] = {
        {{"--frobnicate"}, "Unknown option '--frobnicate'"},
        {{"-dash.mov"}, "Unknown option '-dash.mov'"},
        {{"-take=2.mov"}, "Unknown option '-take=2.mov'"},
        {{"--settings-only=1"}, "Unexpected value in '--settings-only=1'"},
        {{"--output", "-dash.mov", "-h=no", "--frobnicate"}, "Unexpected value in '-h=no'"},
        {{"--", "-x.mov", "-dash.mov=", "-dash.mov"}, "Cannot read the clip '-x.mov'"},
        {{"--format"}, "Missing value after '--format'"},
        {{"-format", "", "--settings-only=1"}, "Missing value after '-format'"},
        {{"--screenshot="}, "Missing value after '--screenshot'"},
        {{"-screenshot="}, "Missing value after '-screenshot'"},
        {{"--format", "Tape\nDeck"}, "Unknown format 'Tape?Deck'. The formats are 'AVI', 'H.264'"},
        {{"--preset", "Bést"}, "Unknown preset 'Bést'"},
        {{"--format", "H.264", "--preset", "Best"}, "Unknown preset 'Best'. The presets of H.264 are '"},
        {{"--metadata", "none.xmp"}, "Cannot read the metadata file 'none.xmp'"},
        {{"--", "--help"}, "Cannot read the clip '--help': No such file"},
        {{"notes.mp4"}, "Cannot read the clip 'notes.mp4': Not a video or audio file"},
        {{}, "There is no display"},
    };
    for (const auto& [arguments, text] : cases)
        ExpectError(RunHost(arguments, Display::None), text);
    ExpectError(RunHost({}, Display::Unreachable), "Cannot open a display");
    // The settings are kept in this folder, so its absence shows that none of the runs stored
    // anything.
    EXPECT_FALSE(std::filesystem::exists(PathOf("config").toStdString()));
}

TEST(HostProgram, AScreenshotThatCannotBeWrittenIsAnError)
{
    ExpectError(RunHost({"--screenshot", "no/such/folder.png"}), "Cannot write the screenshot 'no/such/folder.png'");
}

TEST(HostProgram, WithoutArgumentsItReportsOnTheBuiltInClip)
{
    const QJsonObject report = Confirm({});
    // QJsonObject returns its keys sorted, hence the alphabetical list. It is complete, so a new
    // key in the report needs an entry here.
    EXPECT_EQ(report.keys(),
              (QStringList{"confirmed", "cuePoints", "format", "metadata", "output", "preset", "settings", "sources"}));
    EXPECT_EQ(report["confirmed"], true);
    EXPECT_EQ(report["format"], "AVI");
    EXPECT_EQ(report["output"], PathOf("Test Pattern-export.avi"));
    EXPECT_EQ(report["settings"]["ExportVideo"], true);
    EXPECT_EQ(report["sources"], (QJsonArray{QJsonObject{{"name", "Test Pattern"}, {"in", 0}, {"out", 60}}}));
    EXPECT_EQ(report["cuePoints"], QJsonArray());
    EXPECT_EQ(report["metadata"], "");

    const int fullWidth = QImage(PathOf("shot.png"), "PNG").width();
    // Forgets what the first run stored, so that the two widths differ by the option alone.
    std::filesystem::remove_all(PathOf("config").toStdString());
    Confirm({"--settings-only"});
    // An image that cannot be loaded has width 0, which would pass the upper bound by itself.
    EXPECT_THAT(QImage(PathOf("shot.png"), "PNG").width(), testing::AllOf(testing::Gt(0), testing::Lt(fullWidth)));
}

// On a real display with a window manager Qt talks to the system's services. In the sanitizer build, what their
// libraries leave behind must not change the exit status.
TEST(HostProgram, OnARealDisplayTheStatusIsTheProgramsOwn)
{
    EXPECT_EQ(Confirm({}, Display::Real)["confirmed"], true);
}

TEST(HostProgram, PassesClipsOutputAndMetadataThrough)
{
    const char* packet = "<packet><!-- é \\ --></packet>\n";
    // The accent, the backslash and the line end have to survive the trip through the JSON report
    // unchanged.
    test::WriteSandboxFile("in/packet.xmp", packet);
    test::MakeNumberedClip("in/cut.v2.mp4", 50);
    test::MakeClip("voice.wav", "-f lavfi -i sine=d=3");

    // The times are in seconds: the three-second tone ends at 3. Options and clips may be mixed,
    // and the clips keep their order.
    const QJsonObject report = Confirm({"in/cut.v2.mp4", "--format=AVI", "voice.wav", "--metadata", "in/packet.xmp"});
    EXPECT_EQ(report["sources"], (QJsonArray{QJsonObject{{"name", "cut.v2.mp4"}, {"in", 0}, {"out", 2}},
                                             QJsonObject{{"name", "voice.wav"}, {"in", 0}, {"out", 3}}}));
    // Without "--output" the file goes next to the first clip, and only the last extension is
    // dropped: "cut.v2.mp4" becomes "cut.v2-export.avi".
    EXPECT_EQ(report["output"], PathOf("in/cut.v2-export.avi"));
    EXPECT_EQ(report["metadata"], packet);

    // The format decides the extension, so ".mov" gives way to ".avi". The next two outputs name
    // an existing folder, and the file name is then made from the clip.
    EXPECT_EQ(Confirm({"voice.wav", "--output", "final.mov"})["output"], PathOf("final.avi"));
    EXPECT_EQ(Confirm({"voice.wav", "--output", "in"})["output"], PathOf("in/voice-export.avi"));
    EXPECT_EQ(Confirm({"voice.wav", "--output", "./in/./"})["output"], PathOf("in/voice-export.avi"));

    test::MakeClip("-take.wav", "-f lavfi -i sine=d=1");
    // The "./" in front makes this a clip; a bare "-take.wav" would be taken for an option.
    const QJsonObject dashed = Confirm({"--format=AVI", "./-take.wav"});
    EXPECT_EQ(dashed["sources"], (QJsonArray{QJsonObject{{"name", "-take.wav"}, {"in", 0}, {"out", 1}}}));
    EXPECT_EQ(dashed["output"], PathOf("-take-export.avi"));
}

TEST(HostProgram, OpensEveryFormatAndRemembersTheLast)
{
    // Declared outside the loop because the checks after it need the values of the last round.
    QString format;
    QString preset;
    for (const Kilnhouse::FormatDescription& description : host::DescribeFormats()) {
        format = QString::fromStdU16String(description.name);
        preset = QString::fromStdU16String(description.systemPresets.back().name);
        const QJsonObject report = Confirm({"--format", format, "--preset", preset});
        EXPECT_EQ(report["format"], format);
        EXPECT_EQ(report["preset"], preset);
    }
    const QJsonObject remembered = Confirm({});
    EXPECT_EQ(remembered["format"], format);
    EXPECT_EQ(remembered["preset"], preset);

    // Makes another format the remembered one, so that the next run has to find the format by the
    // name of the preset.
    Confirm({"--format", "AVI"});
    EXPECT_EQ(Confirm({"--preset", preset})["format"], format);
}

TEST(HostProgram, TakesUserPresetsAndNeverWaitsOnSettingsThatAreRefused)
{
    host::InstallFormats();
    // Saves through the same kind of preset manager and folders that the host uses, so the program
    // started later finds the preset as one of the user's.
    const auto save = [](const char* inFormat, const char16_t* inName, const Kilnhouse::ExportSettings& inSettings) {
        const KXR::ModuleRef module = host::ChooseFormat(inFormat, "");
        host::UserPresetFolders folders;
        ZUP::ClassFactory::Create<Kilnhouse::IPresetManagerFactory>(Kilnhouse::kPresetManagerFactoryClassID)
            ->CreatePresetManager({folders.GetUserPresetFolder(module)}, folders.GetPresetManagerContext(module))
            ->SavePreset(Kilnhouse::CreatePreset(module->GetClassCode(), module->GetFileType(), inSettings), inName,
                         u"", false);
    };
    save("H.264", u"Silent", {.exportAudio = false});
    save("Glimmer Video", u"Silent", {.exportAudio = false});
    save("H.264", u"No server", {.postEncodeTasks = {{u"Upload"}}});

    // Has to come before the runs that confirm: no format has been used yet that could settle
    // which "Silent" is meant. RunHost adds no "--screenshot" by itself, so it is given here to
    // let the run answer its own dialog.
    ExpectError(RunHost({"--preset", "Silent", "--screenshot", "shot.png"}), "Several formats have a preset 'Silent'");
    // Also makes H.264 the format last used, on which the next line relies.
    EXPECT_EQ(Confirm({"--format", "H.264", "--preset", "Silent"}).value("settings")["ExportAudio"], false);
    EXPECT_EQ(Confirm({"--preset", "Silent"})["format"], "H.264"); // the format last used has one
    // The upload task has no server, so OK is refused. The run must end with an error then instead
    // of leaving the dialog open.
    ExpectError(RunHost({"--preset", "No server", "--screenshot", "shot.png"}), "The dialog refused OK");
}

TEST(HostProgram, CancelIsReportedAndHasItsOwnStatus)
{
    const zkoui::Application application;
    // Set before the program starts, because RunProgram does not return until the dialog has been
    // closed.
    application.WhenNextDialogIsUp([](zkoui::ui::OS_Dialog& ioWindow) { ioWindow.UI_CloseRequested(); });
    testing::internal::CaptureStdout();
    const int status = host::RunProgram({"vnt-host"});
    const QJsonObject report = ParseReport(testing::internal::GetCapturedStdout());
    // Checked only after the capture has ended, as a failure message printed earlier would land in
    // the captured text.
    EXPECT_EQ(status, 1);
    EXPECT_EQ(report["confirmed"], false);
    EXPECT_EQ(report["format"], "AVI");
}

} // namespace

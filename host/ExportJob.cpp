#include "ExportJob.h"

#include "Failure.h"
#include "FileClip.h"
#include "FormatChoice.h"
#include "HostFormats.h"
#include "PatternClip.h"
#include "Report.h"

#include <VNT/Optiboard.h>
#include <zkocore/File.h>
#include <zkoui/OS_Dialog.h>

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTimer>

#include <filesystem>

namespace host {

namespace {

namespace fs = std::filesystem;
using zkocore::utility::UTF8to16;

[[noreturn]] void Fail(const std::string& inFailure, ZUP::Result inResult)
{
    const QString code = QString::number(static_cast<std::uint32_t>(inResult), 16).toUpper();
    throw std::runtime_error(inFailure + " (error 0x" + code.toStdString() + ").");
}

void Check(ZUP::Result inResult, const std::string& inFailure)
{
    if (ZUP::Failed(inResult))
        Fail(inFailure, inResult);
}

std::vector<ClipRef> OpenClips(const std::vector<std::string>& inPaths)
{
    std::vector<ClipRef> clips;
    for (const std::string& path : inPaths) {
        try {
            clips.emplace_back(FileClip::Open(path));
        } catch (const ClipError& error) {
            throw std::runtime_error("Cannot read the clip '" + path + "': " + error.what() + ".");
        }
    }
    if (clips.empty())
        clips.emplace_back(ZUP::Make<PatternClip>());
    return clips;
}

std::string ReadMetadata(const std::string& inPath)
{
    if (inPath.empty())
        return {};
    std::optional<std::string> packet = zkocore::file::ReadFile(UTF8to16(inPath));
    if (!packet)
        throw std::runtime_error("Cannot read the metadata file '" + inPath + "'.");
    return std::move(*packet);
}

/// Qt's own messages go to the handler for as long as the result lives.
[[nodiscard]] auto DivertQtMessages(QtMessageHandler inHandler)
{
    return qScopeGuard([previous = qInstallMessageHandler(inHandler)] { qInstallMessageHandler(previous); });
}

/// Qt aborts after several lines of text when the display does not answer. This gives one line and the error status.
zkoui::Application StartToolkit()
{
    const auto diversion = DivertQtMessages([](QtMsgType inType, const QMessageLogContext&, const QString&) {
        if (inType != QtFatalMsg)
            return;
        PrintError("Cannot open a display. To run without one, set QT_QPA_PLATFORM=offscreen and use --screenshot.");
        std::_Exit(kExitError);
    });
    return {};
}

/// Made absolute, without the "." steps that a name such as "./take.mov" would leave inside it. ".." stays, since a
/// link may lie before it.
fs::path MakeAbsolute(const fs::path& inPath)
{
    fs::path result;
    for (const fs::path& step : fs::absolute(inPath)) {
        if (step != ".")
            result /= step;
    }
    return result;
}

/// Unless the user names a file: after the first clip, and never that clip itself; beside it or in the folder named.
zkocore::UTF16String ChooseOutputName(const Options& inOptions, const Clip& inFirstClip)
{
    fs::path path = inOptions.output;
    if (path.empty() && !inOptions.clips.empty())
        path = fs::path(inOptions.clips.front()).remove_filename();

    std::error_code ignored;
    if (!path.has_filename() || fs::is_directory(path, ignored)) {
        // The dialog replaces the extension; without one it would cut a name that has a dot in it.
        path /= fs::path(zkocore::utility::UTF16to8(inFirstClip.GetName())).stem().string() + "-export.out";
    }
    return UTF8to16(MakeAbsolute(path).string());
}

/// False when the window stays open. The timer only gets to fire if a message box comes up, which it then ends.
bool PressOK(zkoui::ui::OS_Dialog& ioWindow)
{
    // Off screen, Qt would add a warning about that box to the one line of the error.
    const auto diversion = DivertQtMessages([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QTimer timer;
    timer.callOnTimeout([] { QCoreApplication::exit(); });
    timer.start();
    ioWindow.Close(zkoui::ui::kResponse_OK);
    return ioWindow.GetResponse() == zkoui::ui::kResponse_OK;
}

} // namespace

ExportJob::ExportJob(const Options& inOptions)
    : mOptions(inOptions), mFormat(ChooseFormat(inOptions.format, inOptions.preset)),
      mClips(OpenClips(inOptions.clips)), mMetadata(ReadMetadata(inOptions.metadata)), mApplication(StartToolkit()),
      mParent(new zkoui::ui::OS_Window(nullptr, u"vnt-host", {})),
      mDialog(ZUP::ClassFactory::Create<VNT::IVNTSettingsDlg>(VNT::kVNTOptiboardClassID))
{
    Check(mDialog->Initialize(mParent.get(), std::make_unique<UserPresetFolders>(), mFormat,
                              std::make_unique<VNT::OptiboardCallbacks>()),
          "The dialog could not be set up");
    // The marker buttons have no action.
    mDialog->SetDialogElementsVisible(VNT::kElementSaveMarker | VNT::kElementImportMarker, false);
    for (const ClipRef& clip : mClips)
        Check(mDialog->AddSource(clip, clip, clip->GetTimeDisplayCode()), "The dialog refused a clip");
    if (!mOptions.preset.empty())
        SelectPreset();
    mDialog->SetOutputFileName(ChooseOutputName(mOptions, *mClips.front()));
    Check(mDialog->SetMetadataPacket(reinterpret_cast<const std::uint8_t*>(mMetadata.data()),
                                     static_cast<std::uint32_t>(mMetadata.size())),
          "The dialog refused the metadata");
}

void ExportJob::SelectPreset()
{
    const zkocore::UTF16String name = UTF8to16(mOptions.preset);
    const bool isUserPreset = mDialog->PresetNameExists(name.c_str(), false);
    if (!isUserPreset && !mDialog->PresetNameExists(name.c_str(), true))
        throw std::runtime_error("Several formats have a preset '" + mOptions.preset + "'. Choose one with --format.");

    // The dialog looks a listed preset up by its name alone.
    const Kilnhouse::PresetRef named = Kilnhouse::CreatePreset(0, 0, {});
    named->SetName(name);
    Check(mDialog->SelectPreset(isUserPreset ? VNT::kPresetUser : VNT::kPresetSystem, named),
          "The preset '" + mOptions.preset + "' could not be applied");
}

ExportJob::Outcome ExportJob::Run()
{
    VNT::DialogMode mode = mOptions.settingsOnly ? VNT::kModeSettingsOnly : VNT::kModeDefault;
    if (!mOptions.screenshot.empty()) {
        // Nobody is there to answer a question.
        mode |= VNT::kModeNoSavePrompt;
        mApplication.WhenNextDialogIsUp([this](zkoui::ui::OS_Dialog& ioWindow) { TakeScreenshotAndConfirm(ioWindow); });
    }

    const std::int32_t answer = mDialog->ShowDialog(0, nullptr, mode);
    if (answer == VNT::kDialogFailed) {
        std::uint32_t length = 0;
        Fail("The dialog could not be shown", mDialog->GetErrorMessage(0, nullptr, length));
    }
    if (!mScreenshotError.empty())
        throw std::runtime_error(mScreenshotError);

    const bool confirmed = answer == VNT::kDialogConfirmed;
    return {confirmed, MakeReport(*mDialog, mClips, confirmed)};
}

void ExportJob::TakeScreenshotAndConfirm(zkoui::ui::OS_Dialog& ioWindow)
{
    if (ioWindow.SaveAsPNG(UTF8to16(mOptions.screenshot))) {
        if (PressOK(ioWindow))
            return;
        mScreenshotError = "The dialog refused OK: the settings are incomplete.";
    } else {
        mScreenshotError = "Cannot write the screenshot '" + mOptions.screenshot + "'.";
    }
    ioWindow.Close(zkoui::ui::kResponse_Cancel);
}

} // namespace host

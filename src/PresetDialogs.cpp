#include "PresetDialogs.h"

#include "Constants.h"
#include "FileFilter.h"
#include "VNTPresetNameDialog.h"

#include <Kilnhouse/FileBasedPresetHandler.h>
#include <Kilnhouse/Preferences.h>
#include <ZUP/PathUtils.h>
#include <zkocore/Error.h>
#include <zkocore/File.h>
#include <zkocore/Localizer.h>
#include <zkoui/UI_NodeManager.h>

namespace VNTUI {
namespace {

using namespace zkoui;
using zkocore::Localize;

UTF16String GetParentFolder(const UTF16String& inPath)
{
    UTF16String folder = ZUP::PathUtils::GetDirectoryPart(inPath);
    if (folder.size() > 1)
        folder.pop_back();
    return folder;
}

std::optional<UTF16String> RunInPresetFolder(dialogs::OS_FileDialog& ioDialog, const char* inTitleKey)
{
    auto& preferences = VNT::foundation::CPreferences::GetInstance();
    UTF16String folder = zkocore::file::GetDocumentsFolder();
    preferences.GetString(VNT::kPrefDefaultPresetFolder, folder);
    ioDialog.SetDefaultDirectory(folder);
    ioDialog.SetWindowTitle(Localize(inTitleKey));

    const ui::UI_SuspendToolTips noToolTips;
    if (ioDialog.RunModal() != ui::kResponse_OK)
        return std::nullopt;
    preferences.SetString(VNT::kPrefDefaultPresetFolder, GetParentFolder(ioDialog.GetPath()));
    return ioDialog.GetPath();
}

} // namespace

std::optional<UTF16String> RunPresetExportDialog(ui::UI_Node* inParent, const UTF16String& inProposedName)
{
    constexpr std::uint32_t kFlags = dialogs::kFileDialog_ConfirmOverwrite | dialogs::kFileDialog_MustExist |
                                     dialogs::kFileDialog_KeepWorkingDirectory | dialogs::kFileDialog_RequireExtension;
    const UTF16String typeName = Localize(VNT::kPresetFileTypeKey);
    dialogs::OS_FileSaveAsDialog dialog(
        inParent, {MakeFileFilter(typeName, Kilnhouse::FileBasedPresetHandler::kPresetFileExtensionOnly)}, 0,
        inProposedName.empty() ? typeName : inProposedName, kFlags);
    return RunInPresetFolder(dialog, "$$$/VNTOptiboard/PresetExportCaption=Export Preset");
}

std::optional<UTF16String> RunPresetImportDialog(ui::UI_Node* inParent, const std::vector<PresetFileType>& inTypes)
{
    dialogs::FileDialogFilters filters;
    for (const PresetFileType& type : inTypes)
        filters.push_back(MakeFileFilter(type.name, type.extension));
    dialogs::OS_FileOpenDialog dialog(inParent, std::move(filters), 0, dialogs::kFileDialog_MustExist);
    return RunInPresetFolder(dialog, kImportPresetCaption);
}

bool RunPresetNameDialog(ui::UI_Node& inParent, UTF16String& ioName, bool inSaveFilters, bool inSaveOthers)
{
    const auto dialog = VNT::CreatePresetNameDialog(inParent, true, true);
    ZKO_REQUIRE(dialog, "saveDlg != NULL");

    const std::int32_t answer = dialog->Run(Localize("$$$/VNTOptiboard/PresetDialogCaption=Choose Name"),
                                            Localize("$$$/VNTOptiboard/PresetDialogPrompt=Please name this preset:"),
                                            ioName.c_str(), VNT::kMaxPresetNameLength, inSaveFilters, inSaveOthers);
    if (answer != VNT::VNTPresetNameDialog::kConfirmed)
        return false;
    dialog->GetName(ioName);
    return true;
}

} // namespace VNTUI

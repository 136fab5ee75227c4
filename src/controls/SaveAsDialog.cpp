#include <VNT/SaveAsDialog.h>

#include "FileFilter.h"

#include <Kilnhouse/ExporterModule.h>
#include <zkocore/File.h>
#include <zkocore/Localizer.h>
#include <zkoui/OS_Dialog.h>

namespace VNTUI::Dialogs {

using namespace zkoui::dialogs;
using zkocore::Localize;
using zkocore::UTF16String;

namespace {

const char* GetFilterLabel(const KXR::IExporterModule* inModule)
{
    if (inModule != nullptr && inModule->ExportsStill())
        return "$$$/VNT/Frontend/Dialogs/StillFiles=Still Files";
    if (inModule != nullptr && inModule->ExportsAudio() && !inModule->ExportsVideo())
        return "$$$/VNT/Frontend/Dialogs/AudioFiles=Audio Files";
    return "$$$/VNT/Frontend/Dialogs/VideoFiles=Video Files";
}

} // namespace

void DisplaySaveAsDialog(zkoui::ui::UI_Node* inParent, UTF16String& ioPath, const UTF16String& inDefaultDirectory,
                         const UTF16String& inDefaultFileName, const UTF16String& inExtension,
                         ZUP::InterfaceRef<KXR::IExporterModule> inModule, bool* outExists)
{
    // A typed name with a dot of its own ("Take.2") gets the extension as well, and the question about overwriting is
    // about the file of that full name: the one that will be written.
    OS_FileSaveAsDialog dialog(inParent, {MakeFileFilter(Localize(GetFilterLabel(inModule.Get())), inExtension)}, 0,
                               inDefaultFileName,
                               kFileDialog_ConfirmOverwrite | kFileDialog_MustExist | kFileDialog_RequireExtension);
    dialog.SetWindowTitle(Localize("$$$/VNT/Frontend/Dialogs/SaveAsDialogTitle=Save As"));
    dialog.SetDefaultDirectory(inDefaultDirectory);

    const bool chosen = dialog.RunModal() == zkoui::ui::kResponse_OK;
    if (chosen)
        ioPath = dialog.GetPath();
    if (outExists != nullptr)
        *outExists = chosen && zkocore::file::Exists(ioPath);
}

} // namespace VNTUI::Dialogs

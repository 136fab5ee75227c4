/*
 * Runs the system's open, save and folder dialogs. Run builds the filters, makes the dialog for
 * the chosen direction, applies the optional folder and title and stores the result in mPath,
 * which GetPath hands out later. A cancelled run returns before mPath is touched, so the earlier
 * path stays. BrowseForFolder works apart from this and keeps no state.
 */
#include "VNTFileDialog.h"

#include "Counted.h"

#include <ZUP/PathUtils.h>
#include <zkocore/File.h>
#include <zkoui/OS_Dialog.h>
#include <zkoui/OS_FileDialog.h>

namespace VNT {

using namespace zkoui::dialogs;
using zkocore::UTF16Char;
using zkocore::UTF16String;

namespace {

class VNTFileDialogImpl final : public Counted<VNTFileDialog> {
public:
    Result QueryInterface(const ZUP::Guid&, void**) override { return kErrNotSupported; }

    Result Run(bool inOpen, const UTF16String& inExtension, const UTF16String& inDefaultName,
               const std::vector<UTF16String>& inDescriptions, const std::vector<UTF16String>& inPatterns,
               zkoui::ui::UI_Node* inParent, const UTF16Char* inDefaultFolder, const UTF16Char* inTitle) override
    {
        FileDialogFilters filters;
        // Surplus entries of the longer list are ignored: three descriptions and two patterns make
        // two filters, and lastFilter is then 1.
        for (std::size_t i = 0; i < std::min(inDescriptions.size(), inPatterns.size()); ++i)
            filters.push_back({inDescriptions[i], inPatterns[i], inPatterns[i]});
        const int lastFilter = static_cast<int>(filters.size()) - 1;

        std::unique_ptr<OS_FileDialog> dialog;
        if (inOpen)
            dialog = std::make_unique<OS_FileOpenDialog>(inParent, filters, lastFilter, kFileDialog_MustExist);
        else
            dialog = std::make_unique<OS_FileSaveAsDialog>(inParent, filters, lastFilter, inDefaultName, kSaveFlags);
        if (inDefaultFolder != nullptr)
            dialog->SetDefaultDirectory(inDefaultFolder);
        if (inTitle != nullptr)
            dialog->SetWindowTitle(inTitle);
        if (dialog->RunModal() != zkoui::ui::kResponse_OK)
            return kCancelled;

        mPath = dialog->GetPath();
        const UTF16String suffix = ZUP::PathUtils::kExtension + inExtension;
        // A path to open is left as chosen. When saving with "epr", "Warm" becomes "Warm.epr",
        // while "Warm.epr" stays as it is.
        if (!inOpen && ZUP::PathUtils::GetExtensionPart(mPath) != suffix)
            mPath += suffix;
        return kSuccess;
    }

    void SetReserved(std::int32_t) override {}
    void GetPath(UTF16String& outPath) const override { outPath = mPath; }
    void GetDefaultExtension(UTF16String& outExtension) const override { outExtension = u".epr"; }

    void GetDefaultFolder(UTF16String& outFolder) const override
    {
        outFolder = zkocore::file::GetApplicationFolder() + u"/Presets";
    }

private:
    static constexpr std::uint32_t kSaveFlags =
        kFileDialog_ConfirmOverwrite | kFileDialog_MustExist | kFileDialog_KeepWorkingDirectory;

    UTF16String mPath;
};

} // namespace

IVUnknownRef<VNTFileDialog> CreateFileDialog()
{
    return IVUnknownRef<VNTFileDialog>::Adopt(new VNTFileDialogImpl);
}

UTF16String BrowseForFolder(const UTF16String& inDefaultFolder, VNTWindow& inOwner)
{
    // The dialog's parent is the root of the owner's node tree, so the owner must have a node by
    // now.
    OS_FolderDialog dialog(inOwner.GetNode()->UI_GetRootNode());
    dialog.SetDefaultDirectory(inDefaultFolder);
    dialog.RunModal();
    return dialog.GetPath();
}

} // namespace VNT

#pragma once

#include <zkoui/OS_Dialog.h>

class QFileDialog;

namespace zkoui::dialogs {

/// One entry of a file dialog's type list. An extension may be written "xml", ".xml" or "*.xml"; a description that
/// does not end in its patterns, as "Cue Point Files (*.xml)" does, gets them appended.
struct FileDialogFilterInfo {
    UTF16String description;
    UTF16String extension;        ///< the files that are listed
    UTF16String defaultExtension; ///< added when saving under a name that has none
};

using FileDialogFilters = std::vector<FileDialogFilterInfo>;

enum FileDialogFlags : std::uint32_t {
    kFileDialog_ConfirmOverwrite = 0x2,
    kFileDialog_MustExist = 0x4,            ///< the file to open; the folder to save into always must
    kFileDialog_KeepWorkingDirectory = 0x8, ///< always so on this platform
    /// Saving adds the chosen type's extension also to a name with a dot in it, such as "HD 29.97".
    kFileDialog_RequireExtension = 0x100,
};

/// What the system's file dialogs share. The parent may be null.
class OS_FileDialog {
public:
    virtual ~OS_FileDialog() = default;

    void SetWindowTitle(const UTF16String& inTitle) { mTitle = inTitle; }
    void SetDefaultDirectory(const UTF16String& inDirectory) { mDirectory = inDirectory; }

    /// Answers ui::kResponse_OK when something was chosen, else ui::kResponse_Cancel.
    virtual int RunModal();
    /// The full path chosen in the last run; empty after Cancel.
    const UTF16String& GetPath() const { return mPath; }

protected:
    explicit OS_FileDialog(ui::UI_Node* inParent, FileDialogFilters inFilters = {}, int inInitialFilter = 0);

    /// Adds the default extension of the type chosen in the last run to the path; false when none was missing.
    bool CompletePath();

private:
    virtual void Configure(QFileDialog& ioDialog) const = 0;
    void ApplyFilters(QFileDialog& ioDialog) const;

    Application mApplication;
    ui::UI_Node* mParent;
    FileDialogFilters mFilters;
    int mInitialFilter;
    UTF16String mTitle;
    UTF16String mDirectory;
    UTF16String mPath;
    UTF16String mChosenExtension;
};

class OS_FileOpenDialog : public OS_FileDialog {
public:
    OS_FileOpenDialog(ui::UI_Node* inParent, FileDialogFilters inFilters, int inInitialFilter, std::uint32_t inFlags);

private:
    void Configure(QFileDialog& ioDialog) const override;

    std::uint32_t mFlags;
};

class OS_FileSaveAsDialog : public OS_FileDialog {
public:
    OS_FileSaveAsDialog(ui::UI_Node* inParent, FileDialogFilters inFilters, int inInitialFilter,
                        UTF16String inDefaultName, std::uint32_t inFlags);

    int RunModal() override;

private:
    void Configure(QFileDialog& ioDialog) const override;

    UTF16String mDefaultName;
    std::uint32_t mFlags;
};

class OS_FolderDialog : public OS_FileDialog {
public:
    explicit OS_FolderDialog(ui::UI_Node* inParent) : OS_FileDialog(inParent) {}

private:
    void Configure(QFileDialog& ioDialog) const override;
};

} // namespace zkoui::dialogs

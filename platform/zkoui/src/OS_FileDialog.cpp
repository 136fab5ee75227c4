/*
 * Shows Qt's file dialog modally to open a file, save one or pick a folder, and reports a response
 * code, the path and the extension that goes with the filter in use. Each run builds a new
 * QFileDialog from the stored settings, sets up the filters, then lets the derived class adjust it
 * in Configure. That order matters, because the save dialog's Configure reads the default suffix
 * that the filters set.
 */
#include <zkoui/OS_FileDialog.h>

#include "ModalRun.h"
#include "QtConversions.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

namespace zkoui::dialogs {

namespace {

// Takes "*.txt", ".txt" or "txt" and gives "txt". A wildcard such as "*.*" or "*" gives an empty
// string, which stands for no particular extension.
QString BareExtension(const UTF16String& inExtension)
{
    QString extension = ToQt(inExtension);
    if (extension.startsWith(u'*'))
        extension.remove(0, 1);
    if (extension.startsWith(u'.'))
        extension.remove(0, 1);
    return extension == u"*" ? QString() : extension;
}

/// Qt reads the patterns from the parentheses at the end of the description.
QString ToNameFilter(const FileDialogFilterInfo& inFilter)
{
    const QString extension = BareExtension(inFilter.extension);
    const QString pattern = extension.isEmpty() ? QStringLiteral("(*)") : QStringLiteral("(*.%1)").arg(extension);
    const QString description = ToQt(inFilter.description);
    // A description that already ends in the pattern is left alone, so "Text (*.txt)" stays as it
    // is while "Text" becomes "Text (*.txt)".
    return description.endsWith(pattern) ? description : description + u' ' + pattern;
}

/// Qt's own dialog starts with columns too narrow for their sizes and dates. The desktop's dialog has no such list.
void FitColumns(QFileDialog& ioDialog)
{
    constexpr QSize kSize(720, 440);
    ioDialog.resize(kSize);
    if (const auto* list = ioDialog.findChild<QTreeView*>()) {
        list->header()->setStretchLastSection(false);
        list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        // The call without a column sets them all, so the first column's own mode has to come
        // after it.
        list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

} // namespace

OS_FileDialog::OS_FileDialog(ui::UI_Node* inParent, FileDialogFilters inFilters, int inInitialFilter)
    : mParent(inParent), mFilters(std::move(inFilters)), mInitialFilter(inInitialFilter)
{
}

int OS_FileDialog::RunModal()
{
    const ui::ModalRun run(mParent);
    QFileDialog dialog(run.GetParent(), ToQt(mTitle));
    // Otherwise Qt could end the application when this dialog closes as its last window.
    dialog.setAttribute(Qt::WA_QuitOnClose, false);
    if (!mDirectory.empty() && QFileInfo(ToQt(mDirectory)).isDir())
        dialog.setDirectory(ToQt(mDirectory));
    ApplyFilters(dialog);
    Configure(dialog);
    Toolkit::Get().ApplyWindowTheme(dialog);
    FitColumns(dialog);

    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    mPath = chosen ? dialog.selectedFiles().constFirst().toStdU16String() : UTF16String();
    // Read after the run, since the suffix follows the filter the user switches to.
    mChosenExtension = dialog.defaultSuffix().toStdU16String();
    return chosen ? ui::kResponse_OK : ui::kResponse_Cancel;
}

// Returns true only when it has changed the path. A cancelled run leaves the path empty, so
// nothing is added to it.
bool OS_FileDialog::CompletePath()
{
    if (mPath.empty() || mChosenExtension.empty() || mPath.ends_with(u'.' + mChosenExtension))
        return false;
    mPath += u'.' + mChosenExtension;
    return true;
}

void OS_FileDialog::ApplyFilters(QFileDialog& ioDialog) const
{
    if (mFilters.empty())
        return;

    QStringList names;
    for (const FileDialogFilterInfo& filter : mFilters)
        names.append(ToNameFilter(filter));
    ioDialog.setNameFilters(names);

    // The dialog adds the extension itself, so that it asks about overwriting the file that is really meant.
    const auto useExtensionOf = [this, names, &ioDialog](const QString& inName) {
        const auto index = static_cast<std::size_t>(std::max<qsizetype>(names.indexOf(inName), 0));
        ioDialog.setDefaultSuffix(BareExtension(mFilters[index].defaultExtension));
    };
    // The lambda holds its own copy of names because it is also called after this method has
    // returned; the connection ends with the dialog it refers to.
    QObject::connect(&ioDialog, &QFileDialog::filterSelected, useExtensionOf);
    const QString initial = names.value(mInitialFilter, names.constFirst());
    ioDialog.selectNameFilter(initial);
    // Selecting a filter from code does not emit filterSelected, so the first suffix is set by
    // hand.
    useExtensionOf(initial);
}

OS_FileOpenDialog::OS_FileOpenDialog(ui::UI_Node* inParent, FileDialogFilters inFilters, int inInitialFilter,
                                     std::uint32_t inFlags)
    : OS_FileDialog(inParent, std::move(inFilters), inInitialFilter), mFlags(inFlags)
{
}

void OS_FileOpenDialog::Configure(QFileDialog& ioDialog) const
{
    ioDialog.setFileMode((mFlags & kFileDialog_MustExist) != 0 ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
}

OS_FileSaveAsDialog::OS_FileSaveAsDialog(ui::UI_Node* inParent, FileDialogFilters inFilters, int inInitialFilter,
                                         UTF16String inDefaultName, std::uint32_t inFlags)
    : OS_FileDialog(inParent, std::move(inFilters), inInitialFilter), mDefaultName(std::move(inDefaultName)),
      mFlags(inFlags)
{
}

// Asks again while the path had to be completed and the completed file already exists. With the
// suffix "png", "cut.v2" becomes "cut.v2.png"; if that exists, the dialog reopens with its folder
// and name as the defaults. Accepting a name that already carries the suffix ends the loop.
int OS_FileSaveAsDialog::RunModal()
{
    for (;;) {
        const int response = OS_FileDialog::RunModal();
        if ((mFlags & kFileDialog_RequireExtension) == 0 || !CompletePath())
            return response;

        // When the file that is really meant exists, the user has yet to be asked about overwriting it.
        const QFileInfo meant(ToQt(GetPath()));
        if (!meant.exists())
            return response;
        SetDefaultDirectory(meant.path().toStdU16String());
        mDefaultName = meant.fileName().toStdU16String();
    }
}

void OS_FileSaveAsDialog::Configure(QFileDialog& ioDialog) const
{
    ioDialog.setAcceptMode(QFileDialog::AcceptSave);
    ioDialog.setOption(QFileDialog::DontConfirmOverwrite, (mFlags & kFileDialog_ConfirmOverwrite) == 0);

    // Qt adds the extension only to a name without a dot, and would take the "v2" of "cut.v2" for one.
    QString name = ToQt(mDefaultName);
    const QString extension = u'.' + ioDialog.defaultSuffix();
    if (!name.isEmpty() && !ioDialog.defaultSuffix().isEmpty() && !name.endsWith(extension))
        name += extension;
    ioDialog.selectFile(name);
}

void OS_FolderDialog::Configure(QFileDialog& ioDialog) const
{
    ioDialog.setFileMode(QFileDialog::Directory);
    ioDialog.setOption(QFileDialog::ShowDirsOnly);
}

} // namespace zkoui::dialogs

#include <zkocore/File.h>

#include "QtStrings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace zkocore::file {

namespace {

UTF16String StandardFolder(QStandardPaths::StandardLocation inLocation)
{
    return QStandardPaths::writableLocation(inLocation).toStdU16String();
}

} // namespace

bool Exists(UTF16View inPath)
{
    return QFileInfo::exists(ToQt(inPath));
}

bool IsFolder(UTF16View inPath)
{
    return QFileInfo(ToQt(inPath)).isDir();
}

std::optional<std::string> ReadFile(UTF16View inPath)
{
    // Opening a pipe would block, and a device may never end.
    const QFileInfo info(ToQt(inPath));
    if (!info.isFile() || info.size() > static_cast<qint64>(kMaxFileSize))
        return std::nullopt;

    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content.toStdString();
}

bool WriteFileAtomically(UTF16View inPath, std::string_view inContent)
{
    // The write and the flush are checked apart, so that a full disk never gets as far as the rename.
    QSaveFile file(ToQt(inPath));
    const auto size = static_cast<qint64>(inContent.size());
    return file.open(QIODevice::WriteOnly) && file.write(inContent.data(), size) == size && file.flush() &&
           file.commit();
}

bool RemoveFile(UTF16View inPath)
{
    return QFile::remove(ToQt(inPath));
}

bool RenameFile(UTF16View inFrom, UTF16View inTo, UTF16String* outReason)
{
    // Qt copies a file that the system will not rename, and then reports the copy's failure in place of the reason.
    const QByteArray from = QFile::encodeName(ToQt(inFrom));
    const QByteArray to = QFile::encodeName(ToQt(inTo));
    if (std::rename(from.constData(), to.constData()) == 0)
        return true;
    const int error = errno;
    if (outReason != nullptr)
        *outReason = QString::fromLocal8Bit(std::generic_category().message(error)).toStdU16String();
    return false;
}

bool CreateFolders(UTF16View inPath)
{
    return !inPath.empty() && QDir().mkpath(ToQt(inPath));
}

std::vector<UTF16String> ListFiles(UTF16View inFolder, UTF16View inExtension)
{
    std::vector<UTF16String> paths;
    if (inFolder.empty())
        return paths;
    const QDir folder(ToQt(inFolder));
    const QString suffix = u'.' + ToQt(inExtension);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (name.endsWith(suffix))
            paths.push_back(folder.filePath(name).toStdU16String());
    }
    return paths;
}

FolderLock::FolderLock(UTF16View inFolder, Mode inMode)
    : mFile(open(QFile::encodeName(ToQt(inFolder)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (mFile < 0)
        return;
    const int operation = inMode == Mode::kShared ? LOCK_SH : LOCK_EX | LOCK_NB;
    int result = 0;
    do
        result = flock(mFile, operation);
    while (result != 0 && errno == EINTR);
    mGranted = result == 0 || errno != EWOULDBLOCK;
}

FolderLock::~FolderLock()
{
    if (mFile >= 0)
        close(mFile);
}

UTF16String GetApplicationFolder()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath().toStdU16String();
}

UTF16String GetDocumentsFolder()
{
    const UTF16String documents = StandardFolder(QStandardPaths::DocumentsLocation);
    return IsFolder(documents) ? documents : StandardFolder(QStandardPaths::HomeLocation);
}

UTF16String GetUserConfigFolder()
{
    return StandardFolder(QStandardPaths::GenericConfigLocation);
}

UTF16String GetUserDataFolder()
{
    return StandardFolder(QStandardPaths::GenericDataLocation);
}

UTF16String GetCommonFilesFolder()
{
    return u"/usr/share";
}

} // namespace zkocore::file

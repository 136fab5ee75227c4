#pragma once

#include <zkocore/String.h>

#include <vector>

/// Files and well-known folders. Paths use '/', and folders are given without a trailing one.
namespace zkocore::file {

/// No settings file comes near this size; a larger one is not read into memory.
inline constexpr std::size_t kMaxFileSize = std::size_t{64} << 20;

bool Exists(UTF16View inPath);
bool IsFolder(UTF16View inPath);

/// Nothing for a missing, unreadable or oversized file, or for anything that is not a regular file.
std::optional<std::string> ReadFile(UTF16View inPath);

/// Whatever happens, the path holds either its old content or all of the new. False when it is the old.
[[nodiscard]] bool WriteFileAtomically(UTF16View inPath, std::string_view inContent);

[[nodiscard]] bool RemoveFile(UTF16View inPath);

/// Replaces a file at inTo. On failure outReason, when given, gets the system's reason, such as "Permission denied".
[[nodiscard]] bool RenameFile(UTF16View inFrom, UTF16View inTo, UTF16String* outReason = nullptr);

/// Creates the folder and those above it. True when it exists afterwards.
[[nodiscard]] bool CreateFolders(UTF16View inPath);

/// The full paths of the files in the folder that end in the extension (given without a dot), sorted by name.
std::vector<UTF16String> ListFiles(UTF16View inFolder, UTF16View inExtension);

/// An advisory lock on a folder while the object lives. The system drops it when the process ends, so that none
/// outlives its holder. Where the file system cannot lock a folder, every lock is granted and keeps nothing out.
class FolderLock {
public:
    enum class Mode {
        /// Waits while another holds the folder exclusively.
        kShared,
        /// Not granted while another holds the folder at all.
        kExclusiveIfFree,
    };

    FolderLock(UTF16View inFolder, Mode inMode);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool IsGranted() const { return mGranted; }

private:
    int mFile;
    bool mGranted = true;
};

/// The folder of the running program.
UTF16String GetApplicationFolder();
UTF16String GetDocumentsFolder();

/// $XDG_CONFIG_HOME and $XDG_DATA_HOME, or their defaults.
UTF16String GetUserConfigFolder();
UTF16String GetUserDataFolder();

/// Where installed programs keep the files they share.
UTF16String GetCommonFilesFolder();

} // namespace zkocore::file

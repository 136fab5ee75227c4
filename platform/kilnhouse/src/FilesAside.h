#pragma once

#include <zkocore/File.h>

#include <vector>

namespace Kilnhouse {

/// Deletes files of one folder together or not at all. Each first goes aside under a short name of this class's own
/// making, however long its own is; at the end all are removed, or else put back at their own paths. What a process
/// that died in between left aside, FinishInterrupted removes, since its deletion had been asked for.
class FilesAside {
public:
    explicit FilesAside(zkocore::UTF16View inFolder);
    FilesAside(const FilesAside&) = delete;
    FilesAside& operator=(const FilesAside&) = delete;
    /// Puts back what was not removed.
    ~FilesAside();

    /// On failure, outReason gets the system's reason, and the file stays where it was.
    bool Move(const zkocore::UTF16String& inPath, zkocore::UTF16String& outReason);
    void Remove();

    /// Leaves the files of a deletion that is still running elsewhere to it, and the user's own files alone.
    static void FinishInterrupted(zkocore::UTF16View inFolder);

private:
    zkocore::UTF16String mFolder;
    /// Kept from start to end, so that no other process takes these files for ones left behind.
    zkocore::file::FolderLock mLock;
    /// Each file's own path, and where it is now.
    std::vector<std::pair<zkocore::UTF16String, zkocore::UTF16String>> mMoved;
};

} // namespace Kilnhouse

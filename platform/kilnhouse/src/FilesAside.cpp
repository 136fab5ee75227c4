#include "FilesAside.h"

#include "RandomFileName.h"

#include <ZUP/PathUtils.h>

#include <algorithm>

namespace Kilnhouse {

namespace {

using zkocore::UTF16String;
using zkocore::UTF16View;
using zkocore::file::FolderLock;

/// No preset extension, so that a file aside is no preset any more.
constexpr UTF16View kAsideExtension = u"deleting";

/// Earlier, a file went aside under its own name with ".deleting" added, which a long name had no room for.
constexpr UTF16View kEarlierAsideEnd = u".epr";

bool IsMadeHere(UTF16View inPath)
{
    const UTF16String name = ZUP::PathUtils::GetFilePart(inPath);
    const bool ours =
        name.size() == kRandomFileNameLength && std::all_of(name.begin(), name.end(), [](char16_t inCharacter) {
            return (inCharacter >= u'0' && inCharacter <= u'9') || (inCharacter >= u'a' && inCharacter <= u'f');
        });
    return ours || (name.size() > kEarlierAsideEnd.size() && name.ends_with(kEarlierAsideEnd));
}

} // namespace

FilesAside::FilesAside(UTF16View inFolder) : mFolder(inFolder), mLock(inFolder, FolderLock::Mode::kShared) {}

FilesAside::~FilesAside()
{
    for (const auto& [path, aside] : mMoved)
        (void)zkocore::file::RenameFile(aside, path);
}

bool FilesAside::Move(const UTF16String& inPath, UTF16String& outReason)
{
    UTF16String aside = ZUP::PathUtils::MakeFullPath({}, mFolder, MakeRandomFileName(), kAsideExtension);
    if (!zkocore::file::RenameFile(inPath, aside, &outReason))
        return false;
    mMoved.emplace_back(inPath, std::move(aside));
    return true;
}

void FilesAside::Remove()
{
    for (const auto& [path, aside] : mMoved)
        (void)zkocore::file::RemoveFile(aside);
    mMoved.clear();
}

void FilesAside::FinishInterrupted(UTF16View inFolder)
{
    std::vector<UTF16String> leftovers = zkocore::file::ListFiles(inFolder, kAsideExtension);
    std::erase_if(leftovers, [](const UTF16String& inPath) { return !IsMadeHere(inPath); });
    if (leftovers.empty())
        return;
    // Any file of a deletion that has ended since the listing is gone from its name, removed or put back.
    const FolderLock lock(inFolder, FolderLock::Mode::kExclusiveIfFree);
    if (!lock.IsGranted())
        return;
    for (const UTF16String& path : leftovers)
        (void)zkocore::file::RemoveFile(path);
}

} // namespace Kilnhouse

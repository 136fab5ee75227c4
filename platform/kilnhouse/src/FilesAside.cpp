#include "FilesAside.h"

#include "RandomFileName.h"

#include <ZUP/PathUtils.h>

namespace Kilnhouse {

namespace {

using zkocore::UTF16String;
using zkocore::UTF16View;

/// No preset extension, so that a file aside is no preset any more.
constexpr UTF16View kAsideExtension = u"deleting";

} // namespace

FilesAside::FilesAside(UTF16View inFolder) : mFolder(inFolder) {}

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

} // namespace Kilnhouse

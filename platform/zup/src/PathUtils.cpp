/*
 * Splits a path at two indexes, FileStart and ExtensionStart, and joins parts back together. The
 * getters slice at those same two cuts, so their results neither overlap nor leave a gap.
 */
#include <ZUP/PathUtils.h>

namespace ZUP::PathUtils {

namespace {

constexpr UTF16View kExtendedPrefix = uR"(\\?\)";
constexpr UTF16View kExtendedSharePrefix = uR"(\\?\UNC\)";

std::size_t FileStart(UTF16View inPath)
{
    // Without a separator rfind gives npos, and adding 1 wraps to 0: the whole path is the file.
    return inPath.rfind(kSeparator) + 1;
}

/// The dot that starts a hidden file's name starts no extension.
std::size_t ExtensionStart(UTF16View inPath)
{
    const std::size_t dot = inPath.rfind(kExtension);
    // In "/a.b/c" the last dot, at 2, lies before the file start, 5, so there is no extension. In
    // "/x/.rc" both are 3, and the strict comparison rejects the dot.
    return dot != UTF16View::npos && dot > FileStart(inPath) ? dot : inPath.size();
}

} // namespace

bool IsValidPath(UTF16View inPath)
{
    return !inPath.empty() && inPath.find(u'\0') == UTF16View::npos;
}

bool IsNormalizedPath(UTF16View inPath)
{
    return inPath.starts_with(kExtendedPrefix);
}

UTF16String GetDrivePart(UTF16View)
{
    return {};
}

UTF16String GetDirectoryPart(UTF16View inPath)
{
    return UTF16String(inPath.substr(0, FileStart(inPath)));
}

UTF16String GetFilePart(UTF16View inPath)
{
    return UTF16String(inPath.substr(0, ExtensionStart(inPath)).substr(FileStart(inPath)));
}

UTF16String GetExtensionPart(UTF16View inPath)
{
    return UTF16String(inPath.substr(ExtensionStart(inPath)));
}

UTF16String MakeFullPath(UTF16View inDrive, UTF16View inDirectory, UTF16View inFile, UTF16View inExtension)
{
    UTF16String path(inDrive);
    path += inDirectory;
    if (!inDirectory.empty() && !inDirectory.ends_with(kSeparator))
        path += kSeparator;
    path += inFile;
    if (!inExtension.empty() && !inExtension.starts_with(kExtension))
        path += kExtension;
    return path += inExtension;
}

UTF16String Win::StripUNC(UTF16View inPath)
{
    // Tested first because this prefix begins with the shorter one: \\?\UNC\srv\x must become
    // \\srv\x, not UNC\srv\x.
    if (inPath.starts_with(kExtendedSharePrefix))
        return UTF16String(uR"(\\)").append(inPath.substr(kExtendedSharePrefix.size()));
    return UTF16String(IsNormalizedPath(inPath) ? inPath.substr(kExtendedPrefix.size()) : inPath);
}

} // namespace ZUP::PathUtils

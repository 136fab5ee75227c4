#pragma once

#include <zkocore/String.h>

/// Paths as text; nothing here touches the disk. The four parts of a path, joined, give the path again:
/// "/films/cut.v2.avi" is "", "/films/", "cut.v2" and ".avi".
namespace ZUP::PathUtils {

using zkocore::UTF16String;
using zkocore::UTF16View;

inline constexpr zkocore::UTF16Char kSeparator = u'/';
inline constexpr zkocore::UTF16Char kExtension = u'.';

/// Not empty, and without a null character.
bool IsValidPath(UTF16View inPath);

/// Whether the path carries the extended-length prefix \\?\, as one from a Windows project may.
bool IsNormalizedPath(UTF16View inPath);

/// Always empty: this system has no drives.
UTF16String GetDrivePart(UTF16View inPath);
UTF16String GetDirectoryPart(UTF16View inPath);
UTF16String GetFilePart(UTF16View inPath);
UTF16String GetExtensionPart(UTF16View inPath);

/// Adds the separator after the directory and the dot before the extension where they are missing.
UTF16String MakeFullPath(UTF16View inDrive, UTF16View inDirectory, UTF16View inFile, UTF16View inExtension);

namespace Win {

/// The path without its extended-length prefix.
UTF16String StripUNC(UTF16View inPath);

} // namespace Win
} // namespace ZUP::PathUtils

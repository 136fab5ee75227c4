/*
 * Splits UTF-16 paths into parts, joins them again with a new extension, and strips the Windows
 * extended prefix.
 */
#include <ZUP/PathUtils.h>

#include <gtest/gtest.h>

using namespace ZUP::PathUtils;

TEST(Paths, OnlyTheLastDotOfTheFileNameStartsTheExtension)
{
    const struct {
        UTF16View path, withAvi;
    } cases[] = {
        {u"/films/cut.v2.mov", u"/films/cut.v2.avi"},
        {u"/films.old/cut", u"/films.old/cut.avi"},
        {u"/films/.hidden", u"/films/.hidden.avi"},
        {u"cut.mov", u"cut.avi"},
    };
    for (const auto& [path, withAvi] : cases) {
        // The extension is passed without a dot; a leading dot starts none, so .hidden becomes
        // .hidden.avi.
        EXPECT_EQ(MakeFullPath(GetDrivePart(path), GetDirectoryPart(path), GetFilePart(path), u"avi"), withAvi);
        EXPECT_EQ(GetDirectoryPart(path) + GetFilePart(path) + GetExtensionPart(path), path);
    }
}

TEST(Paths, TheExtendedPrefixIsStripped)
{
    EXPECT_EQ(Win::StripUNC(uR"(\\?\/films/a.avi)"), u"/films/a.avi");
    // The UNC form keeps two leading backslashes.
    EXPECT_EQ(Win::StripUNC(uR"(\\?\UNC\server\a.avi)"), uR"(\\server\a.avi)");
}

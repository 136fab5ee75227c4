/*
 * Checks the settings store behind a single shared instance: typed values by key, the window
 * position, clearing, and the handling of a damaged or unwritable file. The tests reach the XML
 * file directly to damage it or to put a folder in its way, then watch what the getters and
 * setters return.
 */
#include "Sandbox.h"

#include <Kilnhouse/Preferences.h>
#include <zkocore/File.h>

#include <gmock/gmock.h>

#include <array>

namespace {

VNT::foundation::CPreferences& Store()
{
    return VNT::foundation::CPreferences::GetInstance();
}

TEST(Preferences, ValuesAreKeptByKeyAndType)
{
    ASSERT_TRUE(Store().SetInt("Aspect", 1) && Store().SetInt("Aspect", -254) && Store().SetBool("Mode", true));
    ASSERT_TRUE(Store().SetString("Name", u" 名前 <1>") && Store().SetString("Digits", u"5"));
    ASSERT_TRUE(Store().SetSettingsWindowPos(-10, 20, 300, 400));

    std::int32_t number = 0;
    bool flag = false;
    zkocore::UTF16String text;
    std::array<std::int32_t, 4> edges{};
    EXPECT_TRUE(Store().GetInt("Aspect", number) && Store().GetBool("Mode", flag) && Store().GetString("Name", text));
    // "Digits" holds a text, so it is not given as a number although it reads "5". Both failed
    // reads must leave number untouched, as the comparison below expects -254.
    EXPECT_FALSE(Store().GetInt("Missing", number) || Store().GetInt("Digits", number));
    EXPECT_TRUE(Store().GetSettingsWindowPos(edges[0], edges[1], edges[2], edges[3]));
    EXPECT_EQ(std::tie(number, flag, text), std::tuple(-254, true, u" 名前 <1>"));
    EXPECT_THAT(edges, testing::ElementsAre(-10, 20, 300, 400));

    EXPECT_TRUE(Store().ClearPreferences());
    EXPECT_FALSE(Store().GetInt("Aspect", number) ||
                 Store().GetSettingsWindowPos(edges[0], edges[1], edges[2], edges[3]));
}

TEST(Preferences, ACorruptFileGivesNothingAndIsReplaced)
{
    std::int32_t number = 0;
    ASSERT_TRUE(Store().SetInt("Tab", 3));
    const zkocore::UTF16String path = zkocore::file::GetUserConfigFolder() + u"/vnt/preferences.xml";
    // Keeps the first 80 bytes, so that the document breaks off midway.
    ASSERT_TRUE(zkocore::file::WriteFileAtomically(path, test::FileContent(path).substr(0, 80)));

    // The same instance stored 3 a moment ago. That the read fails shows it goes by the file and
    // not by a remembered value.
    EXPECT_FALSE(Store().GetInt("Tab", number));
    EXPECT_TRUE(Store().SetInt("Tab", 4) && Store().GetInt("Tab", number));
    EXPECT_EQ(number, 4);
}

TEST(Preferences, AFailedWriteIsReported)
{
    // A folder at the file's path makes the write fail, even for a user to whom permissions do not
    // apply.
    ASSERT_TRUE(zkocore::file::CreateFolders(zkocore::file::GetUserConfigFolder() + u"/vnt/preferences.xml"));
    EXPECT_FALSE(Store().SetInt("Tab", 3));
}

} // namespace

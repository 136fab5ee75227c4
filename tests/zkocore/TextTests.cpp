/*
 * Checks the text helpers: looking up and filling localized strings, reading and writing numbers,
 * cutting UTF-16 text and reporting broken contracts.
 */
#include <zkocore/Error.h>
#include <zkocore/Localizer.h>

#include <gtest/gtest.h>

using namespace zkocore;

TEST(Localizer, ResolvesKeysAndFillsPlaceholdersInOnePass)
{
    EXPECT_EQ(Localize("$$$/A/B=Say ^Qa=b^Q"), u"Say \"a=b\"");
    EXPECT_EQ(Localize("no key=^Q"), u"no key=^Q");
    // The text put in for @0 is itself "@1" and is not replaced again; @2 has no argument and
    // stays.
    EXPECT_EQ(Localize("$$$/A/B=@1 then @0, not @2 or @", {u"@1", u"@0"}), u"@0 then @1, not @2 or @");
}

TEST(Numbers, OnlyAWholeFiniteNumberParses)
{
    EXPECT_EQ(utility::ParseDouble(u" +1.5 "), 1.5);
    EXPECT_EQ(utility::ParseInteger(u"-12"), -12);
    for (const UTF16View text : {u"", u"1,5", u"1.5x", u"nan", u"inf", u"1e999", u"+-1"})
        EXPECT_FALSE(utility::ParseDouble(text)) << utility::UTF16to8(text);
    // This is 2^63, one more than a signed 64-bit integer holds.
    EXPECT_FALSE(utility::ParseInteger(u"9223372036854775808"));

    EXPECT_EQ(utility::ParseDouble(utility::FormatDouble(0.1 + 0.2)), 0.1 + 0.2);
    // A minus sign, 309 digits, the point and 24 decimals.
    EXPECT_EQ(utility::FormatFixed(-1.7e308, 24).size(), 1 + 309 + 1 + 24U);
}

TEST(Strings, TruncationKeepsSurrogatePairsWhole)
{
    EXPECT_EQ(utility::Truncate(u"a\U0001F3ACb", 2), u"a");
    EXPECT_EQ(utility::Truncate(u"a\U0001F3ACb", 3), u"a\U0001F3AC");
}

TEST(Contracts, AViolationIsReportedAndThenRaised)
{
    // The handler captures nothing, so what it is told has to go into a static.
    static std::string sReported;
    const auto previous = config::SetContractHandler([](const char* inText, const char*, int) { sReported = inText; });
    const int* missing = nullptr;
    EXPECT_THROW(ZKO_REQUIRE(missing, "inItem!=NULL"), config::Error);
    config::SetContractHandler(previous);
    EXPECT_EQ(sReported, "inItem!=NULL");
}

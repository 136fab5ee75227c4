/*
 * Pins down the typed value holder: its numeric tag, its text, its zero and the independence of
 * its clones. ExpectValue runs the same steps for a type, and the tests supply values at the edges
 * of their ranges.
 */
#include <Kilnhouse/ParamValue.h>

#include <gmock/gmock.h>

#include <limits>

namespace {

template <class T>
void ExpectValue(T inValue, std::int32_t inTag, const zkocore::UTF16String& inText)
{
    STQ::ParamValue<T> value(inValue);
    // Cloned before the original is overwritten, so the clone's text below must still be that of
    // inValue.
    const auto clone = value.Clone();
    const T zero{};
    value.SetValue(&zero);
    EXPECT_EQ(value.GetValue(), STQ::ParamValue<T>().GetValue());
    EXPECT_EQ(clone->GetType(), inTag);
    EXPECT_EQ(clone->ToString(), inText);
}

TEST(ParamValue, EachKindHasItsTagAndTextAndClonesIndependently)
{
    ExpectValue<std::int32_t>(-7, 5, u"-7");
    ExpectValue<std::uint32_t>(4294967295, 6, u"4294967295");
    ExpectValue(std::numeric_limits<std::uint64_t>::max(), 8, u"18446744073709551615");
    ExpectValue(0.5, 10, u"0.500000000000000000000000");
    ExpectValue<zkocore::UTF16String>(u"Größe", 11, u"Größe");
    ExpectValue(true, 12, u"true");
    // A ratio reports the tag -1, and its text keeps the sign and the zero denominator as given.
    ExpectValue(STQ::Ratio(-1, 0), -1, u"-1:0");
}

TEST(ParamValue, TheTextOfALargeDoubleIsWhole)
{
    EXPECT_EQ(STQ::ParamValue<double>(-1e7).ToString(), u"-10000000.000000000000000000000000");
    // The largest double has 309 digits before the point, then the point and 24 decimals, 334
    // characters in all.
    EXPECT_EQ(STQ::ParamValue<double>(std::numeric_limits<double>::max()).ToString().size(), 309U + 1 + 24);
}

} // namespace

/*
 * Checks the variant type through tables of values: what it stores, how it casts, compares and
 * adds, and how its arrays behave. Equality works across types, so the tests ask for VarType
 * separately wherever the type matters. Conversions that cannot give a proper value are expected
 * to raise EVariantError rather than return a substitute.
 */
#include "platform/rtl/variant.h"

#include "platform/rtl/exceptions.h"
#include "support/printers.h"
#include "support/scoped_locale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Variants : public testing::Test {
    // Supplies the decimal comma and the day.month.year order that the expected texts rely on, for
    // the whole life of each test.
    ScopedLocale fLocale{ScopedLocale::kGerman};
};

TEST_F(Variants, KeepTypeAndValue)
{
    const struct {
        Variant value;
        TVarType type;
        const wchar_t* text;
    } cases[] = {
        {{}, varEmpty, L""},
        {Null(), varNull, L""},
        {true, varBoolean, L"True"},
        {std::int8_t{-1}, varShortInt, L"-1"},
        {Byte{255}, varByte, L"255"},
        {short{-2}, varSmallint, L"-2"},
        {Word{2}, varWord, L"2"},
        {3, varInteger, L"3"},
        {UINT32_MAX, varLongWord, L"4294967295"},
        {INT64_MAX, varInt64, L"9223372036854775807"},
        {UINT64_MAX, varUInt64, L"18446744073709551615"},
        {0.1F, varSingle, L"0,1"},
        {2.5, varDouble, L"2,5"},
        {Currency::FromScaled(12345), varCurrency, L"1,2345"},
        {EncodeDate(2023, 3, 4) + 1, varDate, L"05.03.2023"},
        {"\xE4", varString, L"ä"},
        {L"€", varUString, L"€"},
        {VarAsType(7, varOleStr), varOleStr, L"7"},
        {VarAsType(L"7", varDecimal), varDecimal, L"7"},
    };
    // One variable takes all values in turn, so each assignment also has to replace the type and
    // content of the case before.
    Variant assigned;
    for (const auto& [value, type, text] : cases) {
        assigned = value;
        EXPECT_EQ(VarType(assigned), type);
        EXPECT_EQ(static_cast<UnicodeString>(assigned), text);
        EXPECT_EQ(assigned, value);
    }
}

TEST_F(Variants, CastsRoundAndRefuseWhatDoesNotFit)
{
    // Halves go to the even neighbour: 2.5 gives 2, but 3.5 gives 4. Texts are read by the locale,
    // so "1,6" is 1.6 and rounds to 2.
    const std::pair<Variant, int> cases[] = {{{}, 0},    {true, -1},    {2.5, 2},   {3.5, 4},
                                             {-2.7, -3}, {L" 12 ", 12}, {"1,6", 2}, {Currency(7), 7}};
    for (const auto& [value, integer] : cases)
        EXPECT_EQ(static_cast<int>(value), integer);
    // Null and the empty text are refused, although an empty variant casts to 0.
    for (const Variant& value : {Null(), Variant(L"abc"), Variant(L""), Variant(1e10), Variant(NAN), Variant(INT64_MAX),
                                 Variant(UINT64_MAX), VarArrayCreate({0, 0}, varInteger)})
        EXPECT_THROW(static_cast<void>(static_cast<int>(value)), EVariantError);

    // This is 2^53 + 1, which a double cannot hold; a detour through double would return a number
    // ending in 992.
    EXPECT_EQ(static_cast<std::int64_t>(Variant(L"9007199254740993")), 9007199254740993);
    EXPECT_FALSE(static_cast<bool>(Variant(L"false")));
    EXPECT_EQ(static_cast<Currency>(Variant(2.75)).Val, 27500);
    // Day 0 is 30.12.1899, so 1.1.1900 is day 2 and noon adds a half.
    EXPECT_EQ(static_cast<TDateTime>(Variant(L"1.1.1900 12:00")), 2.5);
    EXPECT_THROW(VarToDateTime(L"31.2.2023"), EVariantError);
    EXPECT_THROW(VarAsType(1e30, varCurrency), EVariantError);
}

TEST_F(Variants, Compare)
{
    // Null is below everything here, even the empty variant. Two texts compare as texts, so "10"
    // is below "9", but a text beside a number is read as a number. The 64-bit pairs would fail if
    // -1 wrapped to unsigned or if both sides were turned into doubles.
    const std::pair<Variant, Variant> ascending[] = {
        {Null(), -5},
        {Null(), {}},
        {{}, L"a"},
        {{}, 1},
        {L"10", "9"},
        {9, L"10"},
        {1, 1.5},
        {-1, UINT64_MAX},
        {INT64_MAX - 1, INT64_MAX},
        {TDateTime(1), L"1.1.1900"},
    };
    for (const auto& [lower, higher] : ascending) {
        EXPECT_LT(lower, higher);
        EXPECT_GT(higher, lower);
        EXPECT_NE(lower, higher);
    }
    EXPECT_EQ(Variant(2), Variant(2.0));
    EXPECT_EQ(Variant(Currency::FromScaled(1000)), Variant(0.1));
    EXPECT_THROW(static_cast<void>(Variant(1) == Variant(L"abc")), EVariantError);
}

TEST_F(Variants, SumsWidenInsteadOfOverflowing)
{
    // A sum that does not fit moves to a wider type: INT32_MAX + 1 becomes a 64-bit integer, and
    // INT64_MAX + 1 the double 2^63. Two texts are joined, an empty variant counts as zero, and
    // Null makes the sum Null.
    const struct {
        Variant left, right, sum;
    } cases[] = {
        {1, Byte{2}, 3},
        {INT32_MAX, 1, std::int64_t{1} << 31},
        {INT64_MAX, 1, 0x1p63},
        {1, 0.5, 1.5},
        {L"1", 2, 3},
        {L"1", "2", L"12"},
        {{}, 2, 2},
        {Null(), 2, Null()},
        {Currency(1), 0.5, Currency::FromScaled(15000)},
        {TDateTime(1), 2, TDateTime(3)},
    };
    for (const auto& [left, right, sum] : cases) {
        EXPECT_EQ(left + right, sum);
        EXPECT_EQ(VarType(left + right), VarType(sum));
    }
}

TEST_F(Variants, ArraysAreCopiedAndChecked)
{
    Variant array = VarArrayCreate({1, 2}, varVariant);
    VarArrayPut(array, L"first", 1);
    // The element receives a copy of the array as it is now, so "first" survives in it when the
    // next line overwrites the outer element.
    VarArrayPut(array, array, 2);
    VarArrayPut(array, 5, 1);
    EXPECT_EQ(VarType(array), varArray | varVariant);
    EXPECT_EQ(VarArrayGet(VarArrayGet(array, 2), 1), Variant(L"first"));
    EXPECT_THROW(VarArrayGet(array, 0), EVariantError);
    EXPECT_THROW(VarArrayPut(array, 0, 3), EVariantError);
    EXPECT_THROW(VarArrayBytes(array), EVariantError);

    Variant bytes = VarArrayCreate({0, 1}, varByte);
    // Writes straight into the array's own storage, which is why VarArrayGet sees the new value.
    VarArrayBytes(bytes)[1] = 200;
    EXPECT_EQ(VarArrayGet(bytes, 1), Variant(200));
    EXPECT_THROW(VarArrayPut(bytes, 256, 0), EVariantError);

    // Bounds come in pairs, low then high, one pair for each dimension: here 0 to 1 and 3 to 5.
    const Variant table = VarArrayCreate({0, 1, 3, 5}, varDouble);
    EXPECT_EQ(VarArrayDimCount(table), 2);
    EXPECT_EQ(VarArrayLowBound(table, 2), 3);
    // A high bound one below the low one makes an empty array; two below is refused.
    EXPECT_EQ(VarArrayHighBound(VarArrayCreate({0, -1}, varVariant)), -1);
    EXPECT_THROW(VarArrayCreate({0, -2}, varByte), EVariantError);
    EXPECT_THROW(VarArrayLowBound(5), EVariantError);
}

} // namespace

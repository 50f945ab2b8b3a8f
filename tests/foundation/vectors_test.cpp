/*
 * Pins down how the numeric vectors grow, change, search, parse and compute. Most checks write a
 * vector as comma text, apply one operation and compare the text afterwards, so each expectation
 * shows the whole content. The statistics are held against sums worked out by hand. The last test
 * sends integers through the object slots of a string list and back.
 */
#include "foundation/containers/numeric_vectors.h"
#include "foundation/containers/string_lists.h"
#include "foundation/twins.h"
#include "platform/rtl/exceptions.h"

#include <cmath>

namespace {

using UTL::CIntVector;

// NewCapacity() is the capacity after one more growth step, so subtracting the step leaves the
// present one. The delta passed must be the vector's own step, or the result is off by the
// difference.
int CapacityOf(const CIntVector& vector, int delta = CIntVector::kDefaultDelta)
{
    return vector.NewCapacity() - delta;
}

TEST(SimpleVector, GrowsByItsStepAndNeverShrinks)
{
    CIntVector vector(CIntVector::eCapacity, 0, 4);
    EXPECT_EQ(vector.begin(), nullptr);
    // Room for four comes with the first item; the fifth no longer fits and adds one step, 4 + 4 =
    // 8.
    for (const int capacity : {4, 4, 4, 4, 8}) {
        vector.push_back(1);
        EXPECT_EQ(CapacityOf(vector, 4), capacity);
    }
    // A resize beyond the capacity takes exactly the size asked for, 9 and not 12, and fills the
    // new items with zeros.
    vector.resize(9);
    EXPECT_EQ(vector.getCommaText(), L"1,1,1,1,1,0,0,0,0");
    vector.resize(1);
    vector.reserve(2);
    EXPECT_EQ(CapacityOf(vector, 4), 9);

    CIntVector copy;
    // Assign takes only the items, so the copy has room for one and keeps its default step. The
    // assignment operator below takes over the capacity of 9 and the step of 4 as well.
    copy.Assign(&vector);
    EXPECT_EQ(CapacityOf(copy), 1);
    copy = vector;
    EXPECT_EQ(CapacityOf(copy, 4), 9);
}

TEST(SimpleVector, Operations)
{
    // In the Remove row the sum of -1 is position 0 for the first 4 plus -1 for the absent 9.
    // Union sorts and adds each missing value once, but keeps duplicates already there; Intersect
    // keeps the vector's own order and duplicates.
    const struct {
        const wchar_t* before;
        void (*change)(CIntVector&);
        const wchar_t* after;
    } cases[] = {
        // The vectors start full, so adding one of their own items replaces the array under it.
        {L"1,2", [](CIntVector& v) { v.push_front(v.back()); }, L"2,1,2"},
        {L"1,2", [](CIntVector& v) { v.insert(v.begin() + 1, 3, v[0]); }, L"1,1,1,1,2"},
        {L"1,2", [](CIntVector& v) { v.assign(3, v[1]); }, L"2,2,2"},
        {L"1,2", [](CIntVector& v) { v.append(v); }, L"1,2,1,2"},
        {L"1,2", [](CIntVector& v) { v.Assign(&v); }, L"1,2"},
        {L"1,2", [](CIntVector& v) { v = *&v; }, L"1,2"},
        {L"1,2", [](CIntVector& v) { v.Assign(nullptr); }, L""},
        {L"", [](CIntVector& v) { v.pop_back(); }, L""},
        {L"1,2,3,4", [](CIntVector& v) { v.erase(v.begin() + 1, v.begin() + 3); }, L"1,4"},
        {L"4,2,4", [](CIntVector& v) { EXPECT_EQ(v.Remove(4) + v.Remove(9), -1); }, L"2,4"},
        {L"1,3,5", [](CIntVector& v) { EXPECT_EQ(v.AddSorted(3, false), -1); }, L"1,3,5"},
        {L"1,3,5", [](CIntVector& v) { EXPECT_EQ(v.AddSorted(3, true), 1); }, L"1,3,3,5"},
        {L"1,5,5,6", [](CIntVector& v) { v.DelSorted(5); }, L"1,5,6"},
        {L"1,5,5,6", [](CIntVector& v) { v.DelAllSorted(5); }, L"1,6"},
        {L"5,1,2,5", [](CIntVector& v) { v.DelAllSorted(CIntVector(L"2,5")); }, L"1"},
        {L"1,4,4", [](CIntVector& v) { v.Union(CIntVector(L"4,2,9,2")); }, L"1,2,4,4,9"},
        {L"9,2,5,2", [](CIntVector& v) { v.Intersect(CIntVector(L"2,9")); }, L"9,2,2"},
        {L"7", [](CIntVector& v) { v.Intersect(CIntVector(L"1,2,3,4"), CIntVector(L"3,1,3")); }, L"1,3"},
    };
    for (const auto& c : cases) {
        CIntVector vector(c.before);
        c.change(vector);
        // The distance from the start of the array is the row number, which tells a failing case
        // apart.
        EXPECT_EQ(vector.getCommaText(), c.after) << "case " << &c - cases;
    }
}

TEST(SimpleVector, SearchesAndCompares)
{
    unsigned index = 0;
    // On a miss the index is where the value would have to go: 6 belongs before the 7, at position
    // 3.
    EXPECT_FALSE(CIntVector(L"1,3,5,7").FindIndexOf(6, index));
    EXPECT_EQ(index, 3u);
    // Contains counts on ascending order and so misses the 1 here; unordered vectors need
    // ContainsUnsorted.
    EXPECT_FALSE(CIntVector(L"5,1").Contains(1));
    EXPECT_TRUE(CIntVector(L"5,1").ContainsUnsorted(1));
    // Among equal extremes the first position counts, and an empty vector gives -1.
    EXPECT_EQ(CIntVector(L"2,7,7,1").IndexOfMaxValue(), 1);
    EXPECT_EQ(CIntVector(L"3,1,1").IndexOfMinValue(), 1);
    EXPECT_EQ(CIntVector().IndexOfMaxValue(), -1);
    // The first differing item decides; if there is none, the shorter vector is the smaller.
    EXPECT_TRUE(CIntVector(L"1,2") < CIntVector(L"1,2,0"));
    EXPECT_TRUE(CIntVector(L"1,2,9") < CIntVector(L"1,3"));
    EXPECT_FALSE(CIntVector(L"1,2") < CIntVector(L"1,2"));
    EXPECT_TRUE(CIntVector(L"1,2") != CIntVector(L"1"));
}

TEST(NumericVectors, CommaTextIsTheSameInEveryLocale)
{
    InBothLocales([] {
        // A decimal comma would turn 0.5 into two items, so the point must stay whatever the
        // locale.
        EXPECT_EQ(UTL::CDoubleVector(L"0.5, 1000.25 ,-2").getCommaText(), L"0.5,1000.25,-2");
        // Reading ends at the first empty item: "1,,2" gives only the 1.
        for (const auto& [text, items] : {std::pair{L"1,,2", L"1"}, {L",1", L""}, {L"4,5,", L"4,5"}, {L"  ", L""}})
            EXPECT_EQ(CIntVector(text).getCommaText(), items);
    });
    UTL::CInt64Vector vector(2, 1);
    // Items read before the bad one stay, and those after it are not reached.
    EXPECT_THROW(vector.setCommaText(L"9000000000,x,9"), EConvertError);
    EXPECT_EQ(vector.getCommaText(), L"9000000000");
}

TEST(NumericVectors, Statistics)
{
    const UTL::CDoubleVector values(L"4,2,4,4,5,5,9,7");
    // The squares sum to 232; less 8 * 5 * 5 that leaves a total variance of 32, which the
    // variance divides by 8 - 1.
    EXPECT_THAT(
        (std::array<long double, 7>{values.GetMinValue(), values.GetMaxValue(), values.GetSum(), values.GetMean(),
                                    values.GetSumOfSquares(), values.GetTotalVariance(), values.GetVariance()}),
        testing::ElementsAre(2, 9, 40, 5, 232, 32, 32.0L / 7));
    EXPECT_DOUBLE_EQ(values.GetNorm(), std::sqrt(232));
    EXPECT_DOUBLE_EQ(values.GetStdDev(), std::sqrt(32.0 / 7));
    EXPECT_EQ(UTL::CDoubleVector().GetMean(), 0);

    UTL::CInt64Vector large;
    EXPECT_EQ(large.GetMaxValue(), 0);
    large.Add(INT64_MAX).Add(1);
    // The sum wraps round: the largest value plus 1 is the smallest.
    EXPECT_EQ(large.GetSum(), INT64_MIN);
    EXPECT_EQ(large.GetMinValue(), 1);
    // Positions before the start and past the end both give the default, 7 + 7.
    EXPECT_EQ(large.AtOrDef(-1, 7) + large.AtOrDef(2, 7), 14);
}

TEST(NumericVectors, TravelInTheObjectSlotsOfAList)
{
    const BTL::CStringList lines(2);
    CIntVector vector(L"-1,2,3");
    // The list has two slots, so the 3 is lost on the way, while -1 must survive being kept as an
    // object pointer.
    vector.MoveObjectsTo(lines);
    vector.SetObjects(lines);
    EXPECT_EQ(vector.getCommaText(), L"-1,2");
}

} // namespace

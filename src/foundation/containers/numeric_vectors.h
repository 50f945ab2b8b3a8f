#pragma once

#include "foundation/containers/simple_vector.h"
#include "platform/rtl/strings.h"

namespace System {
class TStrings;
}

// Every extreme, sum and statistic of an empty vector is 0.
//
// The comma text is how settings store these lists: plain numbers joined by ",", with '.' as the decimal separator in
// every locale. Reading stops at the first empty item. An item that is no number raises EConvertError and leaves the
// items before it in the vector.

namespace UTL {

class BTL_API CDoubleVector : public GSimpleVector<double> {
public:
    using GSimpleVector::GSimpleVector;
    CDoubleVector() = default;
    /// Empty for null.
    explicit CDoubleVector(const CDoubleVector* other);
    explicit CDoubleVector(const UnicodeString& commaText);

    double GetMaxValue() const;
    double GetMinValue() const;
    long double GetSum() const;
    long double GetSumOfSquares() const;
    long double GetNorm() const;
    long double GetMean() const;
    /// The sum of the squared deviations from the mean.
    long double GetTotalVariance() const;
    /// Of a sample: divided by n - 1.
    long double GetVariance() const;
    long double GetStdDev() const;
    void GetMeanAndStdDev(double& mean, double& stdDev) const;

    UnicodeString getCommaText() const;
    void setCommaText(const UnicodeString& text);
};

class BTL_API CInt64Vector : public GSimpleVector<__int64> {
public:
    using GSimpleVector::GSimpleVector;
    CInt64Vector() = default;
    /// Empty for null.
    explicit CInt64Vector(const CInt64Vector* other);

    __int64 GetMaxValue() const;
    __int64 GetMinValue() const;
    /// Wraps around on overflow.
    __int64 GetSum() const;
    __int64 AtOrDef(int index, __int64 defaultValue) const;

    UnicodeString getCommaText() const;
    void setCommaText(const UnicodeString& text);
};

class BTL_API CIntVector : public GSimpleVector<int> {
public:
    using GSimpleVector::GSimpleVector;
    CIntVector() = default;
    /// Empty for null.
    explicit CIntVector(const CIntVector* other);
    explicit CIntVector(const UnicodeString& commaText);

    int GetMaxValue() const;
    int GetMinValue() const;
    int GetSum() const;
    int AtOrDef(int index, int defaultValue) const;

    /// Replaces the items by the numbers kept in the lines' object slots.
    void SetObjects(const TStrings* strings);
    /// Puts the items into the object slots of as many lines as there are.
    void MoveObjectsTo(TStrings* strings) const;

    UnicodeString getCommaText() const;
    void setCommaText(const UnicodeString& text);
};

} // namespace UTL

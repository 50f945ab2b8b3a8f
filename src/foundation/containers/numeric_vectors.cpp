#include "foundation/containers/numeric_vectors.h"

#include "platform/rtl/numbers.h"
#include "platform/rtl/statistics.h"
#include "platform/rtl/string_list.h"

#include <numeric>

namespace UTL {
namespace {

template <typename T, typename Writer>
UnicodeString WriteCommaText(const GSimpleVector<T>& vector, Writer write)
{
    UnicodeString text;
    for (const T item : vector) {
        if (!text.IsEmpty())
            text += L',';
        text += write(item);
    }
    return text;
}

template <typename T, typename Reader>
void ReadCommaText(GSimpleVector<T>& vector, const UnicodeString& text, Reader read)
{
    vector.clear();
    // Growing step by step would take quadratic time.
    if (!text.IsEmpty())
        vector.reserve(static_cast<unsigned>(std::ranges::count(text, L',')) + 1);
    for (int start = 1; start <= text.Length();) {
        const int commaPos = text.Pos(L',', start);
        const int end = commaPos > 0 ? commaPos : text.Length() + 1;
        const UnicodeString item = text.SubString(start, end - start).Trim();
        if (item.IsEmpty())
            break;
        vector.push_back(read(item));
        start = end + 1;
    }
}

template <typename T>
T ItemOr(const GSimpleVector<T>& vector, int index, T defaultValue)
{
    return index >= 0 && static_cast<unsigned>(index) < vector.size() ? vector.getItem(index) : defaultValue;
}

} // namespace

CDoubleVector::CDoubleVector(const CDoubleVector* other)
{
    if (other)
        *this = *other;
}

CDoubleVector::CDoubleVector(const UnicodeString& commaText)
{
    setCommaText(commaText);
}

double CDoubleVector::GetMaxValue() const
{
    return Math::MaxValue(*this);
}

double CDoubleVector::GetMinValue() const
{
    return Math::MinValue(*this);
}

long double CDoubleVector::GetSum() const
{
    return Math::Sum(*this);
}

long double CDoubleVector::GetSumOfSquares() const
{
    return Math::SumOfSquares(*this);
}

long double CDoubleVector::GetNorm() const
{
    return Math::Norm(*this);
}

long double CDoubleVector::GetMean() const
{
    return Math::Mean(*this);
}

long double CDoubleVector::GetTotalVariance() const
{
    return Math::TotalVariance(*this);
}

long double CDoubleVector::GetVariance() const
{
    return Math::Variance(*this);
}

long double CDoubleVector::GetStdDev() const
{
    return Math::StdDev(*this);
}

void CDoubleVector::GetMeanAndStdDev(double& mean, double& stdDev) const
{
    Math::MeanAndStdDev(*this, mean, stdDev);
}

UnicodeString CDoubleVector::getCommaText() const
{
    return WriteCommaText(*this, [](double item) { return FloatToStr(item, TFormatSettings::Invariant()); });
}

void CDoubleVector::setCommaText(const UnicodeString& text)
{
    ReadCommaText(*this, text, [](std::wstring_view item) { return StrToFloat(item, TFormatSettings::Invariant()); });
}

CInt64Vector::CInt64Vector(const CInt64Vector* other)
{
    if (other)
        *this = *other;
}

__int64 CInt64Vector::GetMaxValue() const
{
    return AtOrDef(IndexOfMaxValue(), 0);
}

__int64 CInt64Vector::GetMinValue() const
{
    return AtOrDef(IndexOfMinValue(), 0);
}

__int64 CInt64Vector::GetSum() const
{
    return static_cast<__int64>(std::accumulate(begin(), end(), std::uint64_t{0}));
}

__int64 CInt64Vector::AtOrDef(int index, __int64 defaultValue) const
{
    return ItemOr(*this, index, defaultValue);
}

UnicodeString CInt64Vector::getCommaText() const
{
    return WriteCommaText(*this, IntToStr<__int64>);
}

void CInt64Vector::setCommaText(const UnicodeString& text)
{
    ReadCommaText(*this, text, StrToInt64);
}

CIntVector::CIntVector(const CIntVector* other)
{
    if (other)
        *this = *other;
}

CIntVector::CIntVector(const UnicodeString& commaText)
{
    setCommaText(commaText);
}

int CIntVector::GetMaxValue() const
{
    return Math::MaxIntValue(*this);
}

int CIntVector::GetMinValue() const
{
    return Math::MinIntValue(*this);
}

int CIntVector::GetSum() const
{
    return Math::SumInt(*this);
}

int CIntVector::AtOrDef(int index, int defaultValue) const
{
    return ItemOr(*this, index, defaultValue);
}

void CIntVector::SetObjects(const TStrings* strings)
{
    clear();
    reserve(strings->GetCount());
    for (int i = 0; i < strings->GetCount(); ++i)
        push_back(static_cast<int>(reinterpret_cast<std::intptr_t>(strings->GetObject(i))));
}

void CIntVector::MoveObjectsTo(TStrings* strings) const
{
    for (int i = 0; i < std::min<int>(strings->GetCount(), size()); ++i)
        strings->SetObject(i, reinterpret_cast<TObject*>(std::intptr_t{getItem(i)}));
}

UnicodeString CIntVector::getCommaText() const
{
    return WriteCommaText(*this, IntToStr<int>);
}

void CIntVector::setCommaText(const UnicodeString& text)
{
    ReadCommaText(*this, text, StrToInt);
}

} // namespace UTL

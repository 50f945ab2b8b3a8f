#include "foundation/variants/typed_variant.h"

#include "foundation/variants/variant_conversion.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numbers.h"
#include "settings/streams/character_streams.h"

namespace UTL {
namespace {

template <typename Target>
Target Converted(const CVariant& source, const wchar_t* targetName)
{
    Target value{};
    if (!source.ToValue(value))
        throw EVariantError(UnicodeString(targetName) + L" conversion error");
    return value;
}

template <typename Target>
Target ConvertedOr(const CVariant& source, const Target& defaultValue)
{
    Target value{};
    return source.ToValue(value) ? value : defaultValue;
}

CVariant FromVariant(const Variant& value)
{
    switch (value.Type()) {
    case varEmpty:
    case varNull: return {};
    case varSmallint:
    case varInteger: return static_cast<int>(value);
    case varSingle:
    case varDouble:
    case varCurrency: return static_cast<double>(value);
    case varDate: return VarToDateTime(value);
    case varOleStr:
    case varString:
    case varUString: return VarToStr(value);
    case varBoolean: return static_cast<bool>(value);
    case varDecimal:
    case varInt64:
        return VarDecimalScale(value) > 0 ? CVariant(static_cast<double>(value)) : CVariant(BTL::ToInt64(value));
    default: break;
    }
    if (!value.IsArray())
        throw EVariantError(L"Unsupported Variant Type.");
    CVariant array;
    array.SetItems(value);
    return array;
}

} // namespace

CVariant::CVariant() = default;
CVariant::CVariant(bool value) : fData{.asBool = value}, fImp(GetImp(vdtBool)) {}
CVariant::CVariant(int value) : fData{.asInt = value}, fImp(GetImp(vdtInt)) {}
CVariant::CVariant(__int64 value) : fData{.asInt64 = value}, fImp(GetImp(vdtInt64)) {}
CVariant::CVariant(double value) : fData{.asDouble = value}, fImp(GetImp(vdtDouble)) {}
CVariant::CVariant(const TDateTime& value) : fData{.asDouble = value}, fImp(GetImp(vdtDateTime)) {}
CVariant::CVariant(const CSimpleString& text) : CVariant(text.c_str()) {}
CVariant::CVariant(const Variant& value) : CVariant(FromVariant(value)) {}

CVariant::CVariant(const char* text)
{
    AssignString(text, static_cast<int>(Detail::ViewOf<char>(text).size()));
}

CVariant::CVariant(const wchar_t* text)
{
    AssignString(text, static_cast<int>(Detail::ViewOf<wchar_t>(text).size()));
}

CVariant::CVariant(const AnsiString& text)
{
    AssignString(text.c_str(), text.Length());
}

CVariant::CVariant(const UnicodeString& text)
{
    AssignString(text.c_str(), text.Length());
}

CVariant::CVariant(const CVariant& other) : fImp(other.fImp)
{
    fImp->Assign(fData, other.fData);
}

CVariant::CVariant(CVariant&& other) noexcept
    : fData(std::exchange(other.fData, {})), fImp(std::exchange(other.fImp, GetImp(vdtNull)))
{}

CVariant::~CVariant()
{
    fImp->Clear(fData);
}

CVariant& CVariant::operator=(const Variant& value)
{
    Clear();
    AssignVariant(value);
    return *this;
}

CVariant& CVariant::operator=(CVariant&& other) noexcept
{
    // Taken first, because `other` may be an item of the value that is released.
    CVariant taken(std::move(other));
    std::swap(fData, taken.fData);
    std::swap(fImp, taken.fImp);
    return *this;
}

void CVariant::Replace(EVariantDataType kind, const UVariantData& data)
{
    CVariant copy;
    GetImp(kind)->Assign(copy.fData, data);
    copy.fImp = GetImp(kind);
    *this = std::move(copy);
}

const AVariantImp* CVariant::GetImp(EVariantDataType kind)
{
    return CVariantImps::Get(kind);
}

void CVariant::Clear()
{
    *this = CVariant();
}

void CVariant::AssignString(const char* text, int length)
{
    if (text)
        Replace(vdtAString, {.asAString = {text, length}});
    else
        Clear();
}

void CVariant::AssignString(const wchar_t* text, int length)
{
    if (text)
        Replace(vdtWString, {.asWString = {text, length}});
    else
        Clear();
}

void CVariant::AssignVariant(const Variant& value)
{
    *this = FromVariant(value);
}

void CVariant::ChangeType(EVariantDataType kind)
{
    if (GetImp(kind) == fImp)
        return;
    switch (kind) {
    case vdtNull: Clear(); break;
    case vdtBool: *this = ToBool(); break;
    case vdtInt: *this = ToInt(); break;
    case vdtInt64: *this = ToInt64(); break;
    case vdtDouble: *this = ToDouble(); break;
    case vdtDateTime: *this = ToDateTime(); break;
    case vdtAString: *this = ToAString(); break;
    case vdtWString: *this = ToWString(); break;
    case vdtVariants: AddItem(*this); break;
    }
}

bool CVariant::IsDouble() const
{
    double value = 0;
    return Type() != vdtVariants && ToValue(value);
}

void CVariant::CreateArray()
{
    if (Type() != vdtVariants)
        Replace(vdtVariants, {.asVariants = nullptr});
}

void CVariant::AddItem(const CVariant& item)
{
    // Copied first, because `item` may be this value.
    CVariant copy(item);
    CreateArray();
    fData.asVariants->push_back(std::move(copy));
}

void CVariant::SetItems(const int* values, int count)
{
    CreateArray();
    fData.asVariants->SetItems(values, std::max(count, 0));
}

void CVariant::SetItems(const double* values, int count)
{
    CreateArray();
    fData.asVariants->SetItems(values, std::max(count, 0));
}

void CVariant::SetItems(const Variant& values)
{
    CreateArray();
    fData.asVariants->SetItems(values);
}

int CVariant::GetCount() const
{
    return fImp->GetCount(fData);
}

const CVariant& CVariant::GetItem(int index) const
{
    return fImp->GetItem(fData, index);
}

void CVariant::SetItem(int index, const CVariant& item)
{
    fImp->SetItem(fData, index, item);
}

bool CVariant::ToBool() const
{
    return Converted<bool>(*this, L"Bool");
}

int CVariant::ToInt() const
{
    return Converted<int>(*this, L"Int");
}

__int64 CVariant::ToInt64() const
{
    return Converted<__int64>(*this, L"Int64");
}

double CVariant::ToDouble() const
{
    return Converted<double>(*this, L"Double");
}

TDateTime CVariant::ToDateTime() const
{
    return Converted<TDateTime>(*this, L"TDateTime");
}

AnsiString CVariant::ToAString() const
{
    return Converted<AnsiString>(*this, L"AStringT");
}

UnicodeString CVariant::ToWString() const
{
    return Converted<UnicodeString>(*this, L"WStringT");
}

UnicodeString CVariant::ToString() const
{
    return Converted<UnicodeString>(*this, L"String");
}

Variant CVariant::ToVariant() const
{
    switch (Type()) {
    case vdtNull: return Null();
    case vdtBool:
    case vdtInt: return ToInt();
    case vdtInt64: return ToInt64();
    case vdtDouble: return ToDouble();
    case vdtDateTime: return VarFromDateTime(ToDateTime());
    case vdtAString: return ToAString();
    case vdtWString: return ToWString();
    case vdtVariants: return fData.asVariants->ToVariant();
    }
    throw EVariantError(L"Variant conversion error");
}

bool CVariant::ToBoolDef(bool defaultValue) const
{
    return ConvertedOr(*this, defaultValue);
}

int CVariant::ToIntDef(int defaultValue) const
{
    return ConvertedOr(*this, defaultValue);
}

__int64 CVariant::ToInt64Def(__int64 defaultValue) const
{
    return ConvertedOr(*this, defaultValue);
}

double CVariant::ToDoubleDef(double defaultValue) const
{
    return ConvertedOr(*this, defaultValue);
}

TDateTime CVariant::ToDateTimeDef(const TDateTime& defaultValue) const
{
    return ConvertedOr(*this, defaultValue);
}

AnsiString CVariant::ToStringDefA(const AnsiString& defaultValue) const
{
    return ConvertedOr(*this, defaultValue);
}

UnicodeString CVariant::ToStringDef(const UnicodeString& defaultValue) const
{
    return ConvertedOr(*this, defaultValue);
}

void CVariant::WriteTo(BTL::COutStream& stream) const
{
    fImp->WriteTo(fData, stream);
}

CVariants::CVariants(unsigned capacity)
{
    reserve(capacity);
}

CVariants::CVariants(const int* values, unsigned count)
{
    AddItems(values, count);
}

CVariants::CVariants(const double* values, unsigned count)
{
    AddItems(values, count);
}

CVariants& CVariants::operator<<(const CVariant& value)
{
    push_back(value);
    return *this;
}

void CVariants::AddItems(const int* values, unsigned count)
{
    insert(end(), values, values + count);
}

void CVariants::AddItems(const double* values, unsigned count)
{
    insert(end(), values, values + count);
}

void CVariants::AddItems(const Variant& values)
{
    if (!values.IsArray()) {
        emplace_back(values);
        return;
    }
    for (int i = VarArrayLowBound(values); i <= VarArrayHighBound(values); ++i)
        emplace_back(VarArrayGet(values, i));
}

void CVariants::SetItems(const int* values, unsigned count)
{
    clear();
    AddItems(values, count);
}

void CVariants::SetItems(const double* values, unsigned count)
{
    clear();
    AddItems(values, count);
}

void CVariants::SetItems(const Variant& values)
{
    clear();
    AddItems(values);
}

void CVariants::GetItems(Variant& values) const
{
    values = ToVariant();
}

Variant CVariants::ToVariant() const
{
    Variant array = VarArrayCreate({0, GetCount() - 1}, varVariant);
    for (int i = 0; i < GetCount(); ++i)
        VarArrayPut(array, (*this)[i].ToVariant(), i);
    return array;
}

int CVariants::GetCount() const
{
    return static_cast<int>(size());
}

std::size_t CVariants::CheckedIndex(int index) const
{
    if (index < 0 || index >= GetCount())
        throw EVariantError(L"Variant item index " + IntToStr(index) + L" out of bounds");
    return index;
}

CVariant CVariants::getItem(int index) const
{
    return (*this)[CheckedIndex(index)];
}

void CVariants::setItem(int index, CVariant item)
{
    (*this)[CheckedIndex(index)] = std::move(item);
}

UnicodeString CVariants::get_DebugInfo() const
{
    UnicodeString text = L"[" + IntToStr(GetCount()) + L"]";
    for (const CVariant& item : *this)
        text += L"; " + item.ToStringDef(L"?");
    return text;
}

void CVariants::WriteTo(BTL::COutStream& stream) const
{
    stream << '[';
    for (const CVariant& item : *this) {
        if (&item != &front())
            stream << ',';
        item.WriteTo(stream);
    }
    stream << ']';
}

} // namespace UTL

#pragma once

#include "foundation/text/simple_string.h"
#include "foundation/variants/variant_strategy.h"
#include "platform/rtl/variant.h"

#include <vector>

namespace UTL {

/// A value of one of nine kinds that converts itself into the others on request. Copies are deep, and a value may be
/// assigned one of its own items.
class BTL_API CVariant {
public:
    CVariant();
    CVariant(bool value);
    CVariant(int value);
    CVariant(__int64 value);
    CVariant(double value);
    CVariant(const TDateTime& value);
    /// A null pointer gives Null.
    CVariant(const char* text);
    CVariant(const wchar_t* text);
    CVariant(const CSimpleString& text);
    CVariant(const AnsiString& text);
    CVariant(const UnicodeString& text);
    /// Raises EVariantError for a type that has no counterpart here, such as a byte.
    CVariant(const Variant& value);
    CVariant(const CVariant& other);
    CVariant(CVariant&& other) noexcept;
    ~CVariant();

    CVariant& operator=(bool value) { return *this = CVariant(value); }
    CVariant& operator=(int value) { return *this = CVariant(value); }
    CVariant& operator=(__int64 value) { return *this = CVariant(value); }
    CVariant& operator=(double value) { return *this = CVariant(value); }
    CVariant& operator=(const TDateTime& value) { return *this = CVariant(value); }
    CVariant& operator=(const char* text) { return *this = CVariant(text); }
    CVariant& operator=(const wchar_t* text) { return *this = CVariant(text); }
    CVariant& operator=(const CSimpleString& text) { return *this = CVariant(text); }
    CVariant& operator=(const AnsiString& text) { return *this = CVariant(text); }
    CVariant& operator=(const UnicodeString& text) { return *this = CVariant(text); }
    /// Leaves Null behind when it raises.
    CVariant& operator=(const Variant& value);
    CVariant& operator=(const CVariant& other) { return *this = CVariant(other); }
    CVariant& operator=(CVariant&& other) noexcept;

    /// The shared strategy of a kind. Raises EVariantError for an unknown one.
    static const AVariantImp* GetImp(EVariantDataType kind);
    EVariantDataType Type() const { return fImp->Type(); }

    void Clear();
    /// `length` characters, which may include zeros. A null text gives Null.
    void AssignString(const char* text, int length);
    void AssignString(const wchar_t* text, int length);
    void AssignVariant(const Variant& value);
    /// Converts in place; to Variants, the value becomes the only item. When it raises, nothing has changed.
    void ChangeType(EVariantDataType kind);
    /// Whether the value is a number, or a text that is one.
    bool IsDouble() const;

    /// Makes an empty array of any value that is not an array yet.
    void CreateArray();
    void AddItem(const CVariant& item);
    void SetItems(const int* values, int count);
    void SetItems(const double* values, int count);
    void SetItems(const Variant& values);
    /// 0 for anything but an array.
    int GetCount() const;
    /// Both raise EVariantError for anything but an array, and for a bad index.
    const CVariant& GetItem(int index) const;
    void SetItem(int index, const CVariant& item);

    // Conversions that raise EVariantError. An array converts like its item when it has exactly one.

    bool ToBool() const;
    int ToInt() const;
    __int64 ToInt64() const;
    double ToDouble() const;
    TDateTime ToDateTime() const;
    AnsiString ToAString() const;
    UnicodeString ToWString() const;
    UnicodeString ToString() const;
    /// A Bool becomes the integer 1 or 0.
    Variant ToVariant() const;

    operator AnsiString() const { return ToAString(); }
    operator UnicodeString() const { return ToWString(); }
    operator Variant() const { return ToVariant(); }

    bool ToValue(bool& value) const { return fImp->ToBool(fData, value); }
    bool ToValue(int& value) const { return fImp->ToInt(fData, value); }
    bool ToValue(__int64& value) const { return fImp->ToInt64(fData, value); }
    bool ToValue(double& value) const { return fImp->ToDouble(fData, value); }
    bool ToValue(TDateTime& value) const { return fImp->ToDateTime(fData, value); }
    bool ToValue(CSimpleString& value) const { return fImp->ToSStr(fData, value); }
    bool ToValue(AnsiString& value) const { return fImp->ToAStr(fData, value); }
    bool ToValue(UnicodeString& value) const { return fImp->ToWStr(fData, value); }

    bool ToBoolDef(bool defaultValue) const;
    int ToIntDef(int defaultValue) const;
    __int64 ToInt64Def(__int64 defaultValue) const;
    double ToDoubleDef(double defaultValue) const;
    TDateTime ToDateTimeDef(const TDateTime& defaultValue) const;
    AnsiString ToStringDefA(const AnsiString& defaultValue) const;
    UnicodeString ToStringDef(const UnicodeString& defaultValue) const;

    /// Writes the value as text: NULL, a number, a date, a text in double quotes or an array in brackets.
    void WriteTo(BTL::COutStream& stream) const;

private:
    /// Becomes a copy of what `data` points to, which may be part of the present value.
    void Replace(EVariantDataType kind, const UVariantData& data);

    UVariantData fData{};
    const AVariantImp* fImp = GetImp(vdtNull);
};

static_assert(sizeof(void*) != 4 || sizeof(CVariant) == 16);

class BTL_API CVariants : public std::vector<CVariant> {
public:
    /// Reserves room and creates no items.
    explicit CVariants(unsigned capacity = 0);
    CVariants(const int* values, unsigned count);
    CVariants(const double* values, unsigned count);

    /// Appends one item; an array in a Variant becomes one nested item.
    CVariants& operator<<(const CVariant& value);
    CVariants& operator<<(bool value) { return *this << CVariant(value); }
    CVariants& operator<<(int value) { return *this << CVariant(value); }
    CVariants& operator<<(__int64 value) { return *this << CVariant(value); }
    CVariants& operator<<(double value) { return *this << CVariant(value); }
    CVariants& operator<<(const TDateTime& value) { return *this << CVariant(value); }
    CVariants& operator<<(const char* text) { return *this << CVariant(text); }
    CVariants& operator<<(const wchar_t* text) { return *this << CVariant(text); }
    CVariants& operator<<(const CSimpleString& text) { return *this << CVariant(text); }
    CVariants& operator<<(const AnsiString& text) { return *this << CVariant(text); }
    CVariants& operator<<(const UnicodeString& text) { return *this << CVariant(text); }
    CVariants& operator<<(const Variant& value) { return *this << CVariant(value); }

    void AddItems(const int* values, unsigned count);
    void AddItems(const double* values, unsigned count);
    /// Appends each element of an array, or else the value itself.
    void AddItems(const Variant& values);
    void SetItems(const int* values, unsigned count);
    void SetItems(const double* values, unsigned count);
    void SetItems(const Variant& values);

    /// An array of Variants whose first index is 0.
    void GetItems(Variant& values) const;
    Variant ToVariant() const;

    int GetCount() const;
    /// These three raise EVariantError for a bad index.
    std::size_t CheckedIndex(int index) const;
    CVariant getItem(int index) const;
    void setItem(int index, CVariant item);

    /// Such as "[2]; 1; abc", with "?" for an item that has no text.
    UnicodeString get_DebugInfo() const;
    void WriteTo(BTL::COutStream& stream) const;
};

} // namespace UTL

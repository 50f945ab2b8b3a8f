#include "foundation/variants/variant_strategy.h"

#include "foundation/dates/date_text.h"
#include "foundation/text/number_conversion.h"
#include "foundation/variants/typed_variant.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numbers.h"
#include "settings/streams/character_streams.h"

namespace UTL {

void AVariantImp::Assign(UVariantData& target, const UVariantData& source) const
{
    target = source;
}

void AVariantImp::Clear(UVariantData&) const {}

int AVariantImp::GetCount(const UVariantData&) const
{
    return 0;
}

const CVariant& AVariantImp::GetItem(const UVariantData&, int) const
{
    throw EVariantError(L"Invalid AVariantImp::GetItem call");
}

void AVariantImp::SetItem(const UVariantData&, int, const CVariant&) const
{
    throw EVariantError(L"Invalid AVariantImp::SetItem call");
}

bool AVariantImp::ToBool(const UVariantData&, bool&) const
{
    return false;
}

bool AVariantImp::ToInt(const UVariantData&, int&) const
{
    return false;
}

bool AVariantImp::ToInt64(const UVariantData&, __int64&) const
{
    return false;
}

bool AVariantImp::ToDouble(const UVariantData&, double&) const
{
    return false;
}

bool AVariantImp::ToDateTime(const UVariantData&, TDateTime&) const
{
    return false;
}

bool AVariantImp::ToSStr(const UVariantData&, CSimpleString&) const
{
    return false;
}

bool AVariantImp::ToAStr(const UVariantData&, AnsiString&) const
{
    return false;
}

bool AVariantImp::ToWStr(const UVariantData&, UnicodeString&) const
{
    return false;
}

void AVariantImp::WriteTo(const UVariantData&, BTL::COutStream&) const {}

namespace {

/// Stores the result of a conversion that cannot fail.
template <typename Target, typename Source>
bool Give(Target& target, const Source& source)
{
    target = static_cast<Target>(source);
    return true;
}

/// The kinds whose values are a number. Each says how it is written.
template <EVariantDataType kKind, typename Number, Number UVariantData::*kMember>
class GVariantImp_Number : public AVariantImp {
public:
    GVariantImp_Number() : AVariantImp(kKind) {}

    bool ToBool(const UVariantData& data, bool& value) const override { return Give(value, data.*kMember); }
    bool ToInt(const UVariantData& data, int& value) const override
    {
        __int64 wide = 0;
        return ToInt64(data, wide) && Give(value, wide);
    }
    bool ToInt64(const UVariantData& data, __int64& value) const override
    {
        const auto exact = static_cast<long double>(data.*kMember);
        return exact >= -0x1p63L && exact < 0x1p63L && Give(value, exact);
    }
    bool ToDouble(const UVariantData& data, double& value) const override { return Give(value, data.*kMember); }
    bool ToDateTime(const UVariantData& data, TDateTime& value) const override { return ToDouble(data, value.Val); }
    bool ToSStr(const UVariantData& data, CSimpleString& value) const override { return Give(value, Text(data)); }
    bool ToAStr(const UVariantData& data, AnsiString& value) const override { return Give(value, Text(data)); }
    bool ToWStr(const UVariantData& data, UnicodeString& value) const override { return Give(value, Text(data)); }
    void WriteTo(const UVariantData& data, BTL::COutStream& stream) const override { stream << data.*kMember; }

protected:
    virtual UnicodeString Text(const UVariantData& data) const { return IntToStr(static_cast<__int64>(data.*kMember)); }
};

/// The bytes of a Null are all zero, which is what it converts to.
class CVariantImp_Null final : public GVariantImp_Number<vdtNull, __int64, &UVariantData::asInt64> {
    void WriteTo(const UVariantData&, BTL::COutStream& stream) const override { stream << "NULL"; }
    UnicodeString Text(const UVariantData&) const override { return {}; }
};

class CVariantImp_Bool final : public GVariantImp_Number<vdtBool, bool, &UVariantData::asBool> {
    bool ToDateTime(const UVariantData&, TDateTime&) const override { return false; }
};

using CVariantImp_Int = GVariantImp_Number<vdtInt, int, &UVariantData::asInt>;
using CVariantImp_Int64 = GVariantImp_Number<vdtInt64, __int64, &UVariantData::asInt64>;

class CVariantImp_Double final : public GVariantImp_Number<vdtDouble, double, &UVariantData::asDouble> {
    UnicodeString Text(const UVariantData& data) const override { return FloatToStr(data.asDouble); }
};

class CVariantImp_DateTime final : public GVariantImp_Number<vdtDateTime, double, &UVariantData::asDouble> {
    void WriteTo(const UVariantData& data, BTL::COutStream& stream) const override { stream << Text(data); }
    UnicodeString Text(const UVariantData& data) const override { return DateTimeToStr(data.asDouble); }
};

template <EVariantDataType kKind, typename Text, GVariantText<BTL::CharOf<Text>> UVariantData::*kMember>
class GVariantImp_Text final : public AVariantImp {
public:
    GVariantImp_Text() : AVariantImp(kKind) {}

    void Assign(UVariantData& target, const UVariantData& source) const override
    {
        const auto [characters, length] = source.*kMember;
        auto* const copy = length > 0 ? new BTL::CharOf<Text>[length + 1]() : nullptr;
        if (copy)
            std::copy_n(characters, length, copy);
        target.*kMember = {copy, copy ? length : 0};
    }
    void Clear(UVariantData& data) const override { delete[] std::exchange(data.*kMember, {}).characters; }

    bool ToBool(const UVariantData& data, bool& value) const override
    {
        const UnicodeString text = Value(data);
        return (text == L"0" || text == L"1") && Give(value, text == L"1");
    }
    bool ToInt(const UVariantData& data, int& value) const override { return BTL::ToInt(Value(data), value); }
    bool ToInt64(const UVariantData& data, __int64& value) const override { return BTL::ToInt(Value(data), value); }
    bool ToDouble(const UVariantData& data, double& value) const override { return BTL::ToDouble(Value(data), value); }
    bool ToDateTime(const UVariantData& data, TDateTime& value) const override
    {
        return BTL::TextToDateTime(Value(data), value);
    }
    bool ToSStr(const UVariantData& data, CSimpleString& value) const override { return Give(value, Value(data)); }
    bool ToAStr(const UVariantData& data, AnsiString& value) const override { return Give(value, Value(data)); }
    bool ToWStr(const UVariantData& data, UnicodeString& value) const override { return Give(value, Value(data)); }
    void WriteTo(const UVariantData& data, BTL::COutStream& stream) const override
    {
        stream << '"' << Value(data) << '"';
    }

private:
    static Text Value(const UVariantData& data) { return Text((data.*kMember).characters, (data.*kMember).length); }
};

using CVariantImp_AString = GVariantImp_Text<vdtAString, AnsiString, &UVariantData::asAString>;
using CVariantImp_WString = GVariantImp_Text<vdtWString, UnicodeString, &UVariantData::asWString>;

class CVariantImp_Variants final : public AVariantImp {
public:
    CVariantImp_Variants() : AVariantImp(vdtVariants) {}

    void Assign(UVariantData& target, const UVariantData& source) const override
    {
        target.asVariants = source.asVariants ? new CVariants(*source.asVariants) : new CVariants;
    }
    void Clear(UVariantData& data) const override { delete std::exchange(data.asVariants, nullptr); }

    int GetCount(const UVariantData& data) const override { return data.asVariants->GetCount(); }
    const CVariant& GetItem(const UVariantData& data, int index) const override
    {
        return (*data.asVariants)[data.asVariants->CheckedIndex(index)];
    }
    void SetItem(const UVariantData& data, int index, const CVariant& item) const override
    {
        data.asVariants->setItem(index, item);
    }

    bool ToBool(const UVariantData& data, bool& value) const override { return ConvertOnlyItem(data, value); }
    bool ToInt(const UVariantData& data, int& value) const override { return ConvertOnlyItem(data, value); }
    bool ToInt64(const UVariantData& data, __int64& value) const override { return ConvertOnlyItem(data, value); }
    bool ToDouble(const UVariantData& data, double& value) const override { return ConvertOnlyItem(data, value); }
    bool ToSStr(const UVariantData& data, CSimpleString& value) const override { return ConvertOnlyItem(data, value); }
    bool ToAStr(const UVariantData& data, AnsiString& value) const override { return ConvertOnlyItem(data, value); }
    bool ToWStr(const UVariantData& data, UnicodeString& value) const override { return ConvertOnlyItem(data, value); }
    void WriteTo(const UVariantData& data, BTL::COutStream& stream) const override
    {
        stream << '[';
        data.asVariants->WriteTo(stream);
        stream << ']';
    }

private:
    template <typename Target>
    static bool ConvertOnlyItem(const UVariantData& data, Target& value)
    {
        return data.asVariants->size() == 1 && data.asVariants->front().ToValue(value);
    }
};

template <typename Strategy>
const AVariantImp* Shared()
{
    static_assert(std::is_trivially_destructible_v<Strategy>);
    static const Strategy strategy;
    return &strategy;
}

} // namespace

const AVariantImp* CVariantImps::Get(EVariantDataType kind)
{
    switch (kind) {
    case vdtNull: return Shared<CVariantImp_Null>();
    case vdtBool: return Shared<CVariantImp_Bool>();
    case vdtInt: return Shared<CVariantImp_Int>();
    case vdtInt64: return Shared<CVariantImp_Int64>();
    case vdtDouble: return Shared<CVariantImp_Double>();
    case vdtDateTime: return Shared<CVariantImp_DateTime>();
    case vdtAString: return Shared<CVariantImp_AString>();
    case vdtWString: return Shared<CVariantImp_WString>();
    case vdtVariants: return Shared<CVariantImp_Variants>();
    }
    throw EVariantError(L"Variant conversion error");
}

} // namespace UTL

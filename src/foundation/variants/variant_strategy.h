#pragma once

#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"

namespace BTL {
class COutStream;
}

namespace UTL {

class CSimpleString;
class CVariant;
class CVariants;

enum EVariantDataType : int {
    vdtNull,
    vdtBool,
    vdtInt,
    vdtInt64,
    vdtDouble,
    vdtDateTime,
    vdtAString,
    vdtWString,
    vdtVariants
};

/// A zero-terminated array on the heap; null when the length is 0.
template <typename Char>
struct GVariantText {
    const Char* characters;
    int length;
};

/// The value of a CVariant. Which member holds it, and what that owns, is the business of the value's strategy.
union UVariantData {
    __int64 asInt64;
    bool asBool;
    int asInt;
    double asDouble;
    GVariantText<char> asAString;
    GVariantText<wchar_t> asWString;
    CVariants* asVariants;
};

/// Everything that depends on a CVariant's kind. There is one immutable object for each kind, shared by all values.
/// The base copies plain bytes, has no items, converts to nothing and writes nothing.
class BTL_API AVariantImp {
public:
    explicit AVariantImp(EVariantDataType kind) : fKind(kind) {}

    EVariantDataType Type() const { return fKind; }

    /// `target` holds nothing that must be released.
    virtual void Assign(UVariantData& target, const UVariantData& source) const;
    virtual void Clear(UVariantData& data) const;
    virtual int GetCount(const UVariantData& data) const;
    virtual const CVariant& GetItem(const UVariantData& data, int index) const;
    virtual void SetItem(const UVariantData& data, int index, const CVariant& item) const;
    virtual bool ToBool(const UVariantData& data, bool& value) const;
    virtual bool ToInt(const UVariantData& data, int& value) const;
    virtual bool ToInt64(const UVariantData& data, __int64& value) const;
    virtual bool ToDouble(const UVariantData& data, double& value) const;
    virtual bool ToDateTime(const UVariantData& data, TDateTime& value) const;
    virtual bool ToSStr(const UVariantData& data, CSimpleString& value) const;
    virtual bool ToAStr(const UVariantData& data, AnsiString& value) const;
    virtual bool ToWStr(const UVariantData& data, UnicodeString& value) const;
    virtual void WriteTo(const UVariantData& data, BTL::COutStream& stream) const;

protected:
    ~AVariantImp() = default;

private:
    EVariantDataType fKind;
};

/// The nine strategies. They have nothing to release, so values with static storage may use them to the very end.
class BTL_API CVariantImps {
public:
    /// Raises EVariantError for an unknown kind.
    static const AVariantImp* Get(EVariantDataType kind);
};

} // namespace UTL

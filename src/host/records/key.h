#pragma once

#include "foundation/containers/simple_vector.h"
#include "foundation/variants/typed_variant.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace BTL {
class COutStream;
}

namespace AW {

class ARoObject;

using CIntVector = UTL::GSimpleVector<int>;
using CDoubleVector = UTL::GSimpleVector<double>;

/// Numbers of fields of one record class: `{4, 3, 2}`.
class CRoFieldNos : public CIntVector {
public:
    CRoFieldNos() = default;
    explicit CRoFieldNos(int fieldNo) { Add(fieldNo); }
    CRoFieldNos(std::initializer_list<int> fieldNos);
    /// Empty for a null array.
    CRoFieldNos(const int* fieldNos, int count);

    CRoFieldNos& Add(int fieldNo);
    int GetCount() const { return static_cast<int>(size()); }
    /// -1 outside the list.
    int GetAt(int index) const;
};

/// The values by which records are searched. Values beyond kMaxCount are dropped.
class CRoKey {
public:
    static constexpr int kMaxCount = 16;

    CRoKey() = default;
    explicit CRoKey(std::int64_t value) { Add(value); }
    explicit CRoKey(const UnicodeString& value) { Add(value); }

    /// The values of these fields of the object, as texts.
    static CRoKey Fill(const ARoObject& object, const CRoFieldNos& fieldNos);

    CRoKey& Add(std::int64_t value);
    CRoKey& Add(const UnicodeString& value);

    int GetCount() const { return fCount; }
    /// The host reads the values in place.
    const UTL::CVariant* GetValues() const { return fValues.data(); }

    /// "[7,12]"; nothing for an empty key.
    void Print(BTL::COutStream& stream) const;

private:
    int fCount = 0;
    std::array<UTL::CVariant, kMaxCount> fValues;
};

#ifndef _WIN64
static_assert(sizeof(UTL::CVariant) == 16);
#endif

} // namespace AW

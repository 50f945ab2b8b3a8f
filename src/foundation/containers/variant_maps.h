#pragma once

#include "platform/rtl/variant.h"

#include <map>
#include <vector>

namespace System {
class TStrings;
}

namespace UTL {
class CIntVector;
}

// For a missing key, Find gives an unassigned Variant, or else false and leaves its output alone. Append returns the
// new key, which is above all others and never 0; it raises ERangeError when there is none left.
namespace BTL {

/// The case of a key counts.
class BTL_API CStrVariantMap : public std::map<UnicodeString, Variant> {
public:
    bool Find(const UnicodeString& key, Variant& value) const;
    Variant Find(const UnicodeString& key) const;
    Variant FindDef(const UnicodeString& key, const Variant& defaultValue) const;

    // The default also stands in for a value that does not convert.
    int FindInt(const UnicodeString& key, int defaultValue) const;
    __int64 FindInt64(const UnicodeString& key, __int64 defaultValue) const;
    int FindPropertyInt(const UnicodeString& key, int defaultValue) const;

    /// A line "key = value" for each entry.
    void AddInfoTextTo(TStrings* lines) const;
    UnicodeString getDebugText() const;
};

class BTL_API CInt64VariantMap : public std::map<__int64, Variant> {
public:
    bool Find(__int64 key, Variant& value) const;
    Variant Find(__int64 key) const;
    Variant FindDef(__int64 key, const Variant& defaultValue) const;
    void Delete(__int64 key);
    __int64 Append(const Variant& value);
};

/// Values under keys that fit into the object slot of a list's line.
class BTL_API CNativeIntVariantMap : public std::map<int, Variant> {
public:
    Variant Find(int key) const;
    void Delete(int key);
    int Append(const Variant& value);
};

class BTL_API CIntToVarMap : public std::map<int, Variant> {
public:
    /// Gives each key the value, or an unassigned one, whatever it had before.
    void Add(const UTL::CIntVector& keys);
    void Add(const UTL::CIntVector& keys, const Variant& value);
};

struct CNameValuePair {
    UnicodeString name;
    Variant value;
};

/// Columns and their new values, in the order of adding. The names go into the SQL as they are, and so must not come
/// from a user.
class BTL_API CNameValuePairs : public std::vector<CNameValuePair> {
public:
    void Add(const UnicodeString& name, const Variant& value);
    /// Leaves this pair as the only one.
    void Assign(const UnicodeString& name, const Variant& value);

    // Both raise EConvertError for a value that has no SQL literal; no line is added then.

    /// A line "Name='Smith'" for each pair.
    void AddSqlUpdateAssignTo(TStrings* lines) const;
    /// "Name='Smith',Age=42"
    UnicodeString GetSqlUpdateAssign() const;
};

} // namespace BTL

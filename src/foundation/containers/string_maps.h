#pragma once

#include "foundation/containers/numeric_vectors.h"
#include "foundation/containers/string_lists.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

// Keys are ordered and matched by their UTF-16 code units, so case counts. A missing key never raises, and a getter
// with a bool result then leaves its output alone. Lists are filled in key order.

namespace BTL {

class BTL_API CStringSet : public std::set<UnicodeString> {
public:
    CStringSet() = default;
    explicit CStringSet(const UnicodeString& commaText);

    void Add(const UnicodeString& text);
    void AddCommaText(const UnicodeString& commaText);
    /// Inserts. A null list does nothing.
    CStringSet& operator<<(const UnicodeString& text);
    CStringSet& operator<<(const CStringSet& other);
    CStringSet& operator<<(const TStrings* lines);
    /// Removes. A null list does nothing.
    CStringSet& operator>>(const UnicodeString& text);
    CStringSet& operator>>(const CStringSet& other);
    CStringSet& operator>>(const TStrings* lines);
    void Clear();

    bool IsEmpty() const;
    bool Contains(const UnicodeString& text) const;
    bool ContainsAll(const CStringSet& other) const;
    bool ContainsAll(const TStrings* lines) const;
    bool ContainsAll(const UnicodeString& commaText) const;

    void AddStringsTo(TStrings* lines) const;
    void GetStrings(TStrings* lines) const;
    void SetStrings(const TStrings* lines);
    UnicodeString getCommaText() const;
    void setCommaText(const UnicodeString& commaText);
    UnicodeString GetDelimitedText(const UnicodeString& delimiter) const;
};

class BTL_API CStrStrMap : public std::map<UnicodeString, UnicodeString> {
public:
    CStrStrMap() = default;
    CStrStrMap(const TStrings* keys, const TStrings* values);
    CStrStrMap(const UnicodeString& keysCommaText, const UnicodeString& valuesCommaText);

    /// Adds or replaces an entry for each key; other entries stay. Too few values raise the list's index error.
    void SetValues(const TStrings* keys, const TStrings* values);
    void SetValues(const UnicodeString& keysCommaText, const UnicodeString& valuesCommaText);
    /// Adds or replaces.
    void Add(const UnicodeString& key, const UnicodeString& value);
    bool Remove(const UnicodeString& key);

    bool Contains(const UnicodeString& key) const;
    UnicodeString GetValue(const UnicodeString& key) const;
    bool GetValue(const UnicodeString& key, UnicodeString& value) const;
    /// The first key, in key order, that has this value.
    UnicodeString Get1stKey(const UnicodeString& value) const;
    bool Get1stKey(const UnicodeString& value, UnicodeString& key) const;
    void GetKeys(TStrings* lines) const;
    void GetValues(TStrings* lines) const;
};

/// A text map that also remembers the order in which its keys came.
class BTL_API CStrStrMapEx : private CStrStrMap {
public:
    CStrStrMapEx() = default;
    CStrStrMapEx(const TStrings* keys, const TStrings* values);
    CStrStrMapEx(const UnicodeString& keysCommaText, const UnicodeString& valuesCommaText);

    /// Earlier entries stay in the map, but the key list starts anew.
    void SetValues(const TStrings* keys, const TStrings* values);
    void SetValues(const UnicodeString& keysCommaText, const UnicodeString& valuesCommaText);
    void Add(const UnicodeString& key, const UnicodeString& value);
    void Clear();

    UnicodeString GetValue(const UnicodeString& key) const;
    UnicodeString Get1stKey(const UnicodeString& value) const;
    /// A key that was given twice stands twice.
    const std::vector<UnicodeString>& GetKeyList() const { return fKeyList; }

private:
    std::vector<UnicodeString> fKeyList;
};

/// What the two maps from names to numbers share. One pointer wide.
template <typename Value>
class BTL_API GStringNumberMap {
public:
    GStringNumberMap();
    /// Maps each name of a table to its index.
    GStringNumberMap(const char* const* names, int count);
    GStringNumberMap(const GStringNumberMap& other);
    GStringNumberMap& operator=(const GStringNumberMap& other);
    ~GStringNumberMap();

    /// Adds or replaces.
    void Add(const UnicodeString& name, Value value);
    void Clear();

    bool IsEmpty() const;
    int getCount() const;
    bool Contains(const UnicodeString& name) const;
    bool GetValue(const UnicodeString& name, Value& value) const;
    bool GetValue(const UnicodeString& name, Value& value, Value defaultValue) const;
    Value ToValue(const UnicodeString& name, Value defaultValue) const;

protected:
    using Implementation = std::map<UnicodeString, Value>;

    std::unique_ptr<Implementation> fEntries;
};

class BTL_API CStringInt32Map : public GStringNumberMap<int> {
public:
    using GStringNumberMap::GStringNumberMap;

    /// Returns the new value. A missing name starts at 0.
    int IncValue(const UnicodeString& name, int delta);
};

class BTL_API CStringKeyMap : public GStringNumberMap<__int64> {
public:
    using GStringNumberMap::GStringNumberMap;

    void AddKeysTo(TStrings* lines) const;
    void GetKeys(TStrings* lines) const;
    void AddValuesTo(UTL::CInt64Vector& values) const;
};

/// Record ids and their display texts, searchable both ways. Of several ids with one text the largest answers, unless
/// one was added since the last search.
class BTL_API CI64StrMap {
public:
    CI64StrMap();
    CI64StrMap(const CI64StrMap& other);
    /// Empty for null.
    explicit CI64StrMap(const CI64StrMap* other);
    CI64StrMap& operator=(const CI64StrMap& other);
    CI64StrMap& operator=(const CI64StrMap* other);
    ~CI64StrMap();

    /// Adds or replaces.
    void Add(__int64 id, const UnicodeString& text);
    /// Adds a missing id with the empty text.
    UnicodeString& operator[](__int64 id) const;
    /// Returns the number of entries removed.
    int Erase(__int64 id) const;
    void Delete(const UnicodeString& text) const;
    void Clear();

    bool IsEmpty() const;
    int GetCount() const;
    bool Contains(__int64 id) const;
    const UnicodeString& GetString(__int64 id) const;
    bool GetKey(__int64& id, const UnicodeString& text) const;
    /// 0 when no entry has the text.
    __int64 Find(const UnicodeString& text) const;

    void AddStringsTo(TStrings* lines) const;
    void GetStrings(TStrings* lines) const;
    UnicodeString GetCommaText() const;

    void AddStringIdPairsTo(TStringList* list) const;
    void AddStringIdPairsTo(TStringIdPairList* list) const { AddStringIdPairsTo(static_cast<TStringList*>(list)); }
    void GetStringIdPairs(TStringList* list) const;
    void GetStringIdPairs(TStringIdPairList* list) const { GetStringIdPairs(static_cast<TStringList*>(list)); }
    /// Replaces the entries by the list's lines, leaving out those with the id `skipId`.
    void SetStringIdPairs(const TStringList* list, __int64 skipId);
    void SetStringIdPairs(const TStringIdPairList* list, __int64 skipId)
    {
        SetStringIdPairs(static_cast<const TStringList*>(list), skipId);
    }

private:
    class Implementation;

    std::unique_ptr<Implementation> fEntries;
};

} // namespace BTL

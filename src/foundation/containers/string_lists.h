#pragma once

#include "foundation/core/pascal_object.h"
#include "platform/rtl/dynamic_array.h"
#include "platform/rtl/encoding.h"
#include "platform/rtl/string_list.h"

namespace BTL {

/// Line operations on a list that somebody else owns. Indices count from 0, and a bad one raises the list's error.
/// Searches follow the list's settings: binary when it is sorted, and by default without regard to case.
class BTL_API MStringList {
public:
    /// Binds to the variable, which is read at each call.
    explicit MStringList(TStringList*& list);
    MStringList(const MStringList&) = delete;
    MStringList& operator=(const MStringList&) = delete;

    UnicodeString operator[](int index) const;
    int GetCount() const;
    int getCount() const;
    UnicodeString GetCommaText() const;
    /// Quotes nothing.
    UnicodeString GetDelimitedText(const UnicodeString& delimiter) const;
    /// What stands before, or behind, the line's first '='. Both are empty for a line without one.
    UnicodeString GetKeyOf(int index) const;
    UnicodeString GetValueOf(int index) const;

    /// Compares the lines exactly.
    bool Equals(const MStringList& other) const;
    bool Equals(const TStrings* other) const;
    /// -1 when the text is missing.
    int IndexOf(const UnicodeString& text) const;
    bool ContainsAll(const TStrings* lines) const;
    bool ContainsAll(const UnicodeString& commaText) const;

    void Add(const UnicodeString& text);
    void AddStrings(const TStrings* lines);
    void AddStrings(const DynamicArray<UnicodeString>& lines);
    void SetStrings(const DynamicArray<UnicodeString>& lines);
    void AddCommaText(const UnicodeString& commaText);
    /// Adds a line when there is none.
    void AppendToLastLine(const UnicodeString& text);
    void Add_VA(const char* format, ...);
    void Add_VA(const wchar_t* format, ...);
    void Set_VA(int index, const char* format, ...);
    void Set_VA(int index, const wchar_t* format, ...);

    void TrimEachLine();
    void InsertPrefixToEachLine(const UnicodeString& prefix);
    void AppendSuffixToEachLine(const UnicodeString& suffix);

    void DeleteLast();
    /// Deletes the lines from `index` to the end.
    void DeleteAllAt(int index);
    /// Deletes `count` lines, or as many as there are.
    void DeleteAt(int index, int count);
    void RemoveFirst(const UnicodeString& text);
    void RemoveAll(const UnicodeString& text);

    /// Reads the file in the system's code page and looks for no byte-order mark.
    void LoadFromFile(const UnicodeString& fileName);
    void LoadFromFile(const UnicodeString& fileName, const TEncoding* encoding);

protected:
    /// Takes over the lines, their objects, the sorting and the rule for duplicates.
    void CopyFrom(const MStringList& other);

private:
    TStringList*& fList;
};

/// A string list as a value. `list->` and `list.get()` reach the framework's list, which is never null.
class BTL_API CStringList : public GPascalObject<TStringList>, public MStringList {
public:
    CStringList();
    /// `count` empty lines.
    explicit CStringList(int count);
    explicit CStringList(const UnicodeString& commaText);
    /// Splits at the line breaks, or else reads a comma text.
    CStringList(const UnicodeString& text, bool asText);
    CStringList(const CStringList& other);
    CStringList& operator=(const CStringList& other);
};

class BTL_API CSortedStringList : public CStringList {
public:
    explicit CSortedStringList(TDuplicates duplicates = dupIgnore);
    CSortedStringList(const CSortedStringList& other);
    CSortedStringList& operator=(const CSortedStringList& other);

    /// Adds only what is missing, whatever the rule for duplicates is.
    void Add(const UnicodeString& text);
    bool Delete(const UnicodeString& text);
    /// -1 when the text is missing.
    int Find(const UnicodeString& text) const;
    bool Contains(const UnicodeString& text) const;
    bool Contains(const TStrings* lines) const;
};

/// A string list that can be shared through UTL::GAutoPtr.
class BTL_API CAutoStringList : public GAutoPascalObject<TStringList>, public MStringList {
public:
    CAutoStringList();
    CAutoStringList(const CAutoStringList& other);
    CAutoStringList& operator=(const CAutoStringList& other);
};

namespace Private {

/// A base class, so that the pointer exists before the mixin binds to it.
struct TBorrowedList {
    TStringList* fBorrowed;
};

/// The object of a line that carries an id.
class BTL_API TId : public TObject {
public:
    explicit TId(__int64 id) : fId(id) {}

    __int64 fId;
};

} // namespace Private

/// The line operations on a borrowed list.
class BTL_API CStringListHelper : private Private::TBorrowedList, public MStringList {
public:
    explicit CStringListHelper(TStringList* list);
};

/// Lines that carry a record id, such as the names in a combo box. A line without an object has the id 0.
class BTL_API TStringIdPairList : public TStringList {
public:
    TStringIdPairList();

    void AddStringIdPair(const UnicodeString& text, __int64 id);
    __int64 getId(int index) const;
    void setId(int index, __int64 id);
};

// The same for any list. The two that write make the list the owner of all its objects.

BTL_API void AddStringIdPair(TStringList* list, const UnicodeString& text, __int64 id);
BTL_API void SetIdAt(TStringList* list, int index, __int64 id);
/// 0 for a negative index, which is a combo box without a choice.
BTL_API __int64 GetIdAt(const TStrings* list, int index);

} // namespace BTL

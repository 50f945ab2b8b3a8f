#pragma once

#include "platform/rtl/object.h"
#include "platform/rtl/strings.h"

#include <functional>
#include <vector>

namespace System {

class TEncoding;
class TStream;

/// Lines of text, counted from 0, each with an optional object. An index out of range raises EStringListError.
class FRAMEWORK_API TStrings : public TPersistent {
    DECLARE_CLASS(TStrings, TPersistent)

    virtual int GetCount() const = 0;
    virtual UnicodeString GetString(int index) const = 0;
    virtual void SetString(int index, const UnicodeString& text) = 0;
    virtual TObject* GetObject(int /*index*/) const { return nullptr; }
    virtual void SetObject(int /*index*/, TObject* /*object*/) {}
    virtual void Insert(int index, const UnicodeString& text) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    /// Returns the line's index.
    virtual int AddObject(const UnicodeString& text, TObject* object);
    /// The first line equal to the text, or -1. Case is ignored unless the list says otherwise.
    virtual int IndexOf(const UnicodeString& text) const;

    int Add(const UnicodeString& text) { return AddObject(text, nullptr); }
    void AddStrings(const TStrings* source);
    /// Takes the lines and objects of another TStrings.
    void Assign(const TPersistent* source) override;
    /// The same lines in the same order; case counts, objects don't.
    bool Equals(const TStrings* other) const;

    /// Each line followed by CR LF. On setting, CR LF, LF and CR all end a line.
    virtual UnicodeString GetText() const;
    virtual void SetText(const UnicodeString& text);

    /// Items between commas; an item with a blank, control character, comma or double quote is quoted. On setting,
    /// unquoted blanks separate items too.
    UnicodeString GetCommaText() const;
    void SetCommaText(const UnicodeString& text);

    /// For lines of the form name=value. A line without "=" has neither name nor value.
    UnicodeString GetName(int index) const;
    UnicodeString GetValueFromIndex(int index) const;
    int IndexOfName(const UnicodeString& name) const;
    UnicodeString GetValue(const UnicodeString& name) const;

    /// Without an encoding, a byte-order mark decides, and else the system code page.
    virtual void LoadFromStream(TStream* stream, const TEncoding* encoding = nullptr);
    void LoadFromFile(const UnicodeString& fileName, const TEncoding* encoding = nullptr);
    /// Writes the encoding's byte-order mark first. Without an encoding, uses the system code page.
    void SaveToStream(TStream* stream, const TEncoding* encoding = nullptr) const;
    void SaveToFile(const UnicodeString& fileName, const TEncoding* encoding = nullptr) const;

    /// Between these, which nest, changes are not announced one by one.
    void BeginUpdate();
    void EndUpdate();

    /// For range-based loops over the lines.
    struct Iterator {
        const TStrings* list;
        int index;
        UnicodeString operator*() const { return list->GetString(index); }
        void operator++() { ++index; }
        bool operator==(const Iterator&) const = default;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, GetCount()}; }

protected:
    virtual int CompareStrings(const UnicodeString& left, const UnicodeString& right) const;
    /// Called by the outermost BeginUpdate and EndUpdate.
    virtual void SetUpdateState(bool /*updating*/) {}
    bool IsUpdating() const { return fUpdateCount > 0; }
    /// Raises unless 0 <= index < limit.
    static void CheckIndex(int index, int limit);

private:
    int fUpdateCount = 0;
};

/// What a sorted list does with a line that it holds already.
enum TDuplicates { dupIgnore, dupAccept, dupError };

/// Lines in memory. A new list is unsorted and compares by the user's locale, ignoring case.
class FRAMEWORK_API TStringList : public TStrings {
    DECLARE_CLASS(TStringList, TStrings)

    explicit TStringList(bool ownsObjects = false) : fOwnsObjects(ownsObjects) {}
    ~TStringList() override;

    int GetCount() const override { return static_cast<int>(fLines.size()); }
    UnicodeString GetString(int index) const override;
    /// SetString and Insert raise on a sorted list.
    void SetString(int index, const UnicodeString& text) override;
    void Insert(int index, const UnicodeString& text) override;
    TObject* GetObject(int index) const override;
    void SetObject(int index, TObject* object) override;
    void Delete(int index) override;
    void Clear() override;
    int AddObject(const UnicodeString& text, TObject* object) override;
    int IndexOf(const UnicodeString& text) const override;

    /// Binary search in a sorted list. `index` is the first equal line, or where the text would go.
    bool Find(const UnicodeString& text, int& index) const;
    void Sort();

    bool GetSorted() const { return fSorted; }
    void SetSorted(bool sorted);
    TDuplicates GetDuplicates() const { return fDuplicates; }
    void SetDuplicates(TDuplicates duplicates) { fDuplicates = duplicates; }
    bool GetCaseSensitive() const { return fCaseSensitive; }
    void SetCaseSensitive(bool caseSensitive);
    /// An owning list deletes a line's object when the line goes or gets another object.
    bool GetOwnsObjects() const { return fOwnsObjects; }
    void SetOwnsObjects(bool ownsObjects) { fOwnsObjects = ownsObjects; }

    /// Called after each change, or once at the end of an update. It must not throw.
    void SetOnChange(std::function<void()> handler) { fOnChange = std::move(handler); }

protected:
    int CompareStrings(const UnicodeString& left, const UnicodeString& right) const override;
    void SetUpdateState(bool updating) override;
    virtual void Changed();

private:
    struct Line {
        UnicodeString text;
        TObject* object;
    };

    void CheckUnsorted() const;
    void Dispose(TObject* object) const;

    std::vector<Line> fLines;
    std::function<void()> fOnChange;
    TDuplicates fDuplicates = dupIgnore;
    bool fSorted = false;
    bool fCaseSensitive = false;
    bool fOwnsObjects;
};

} // namespace System

/*
 * Implements a list of text lines in two layers. TStrings builds the text, comma and name=value
 * forms and the file access from a few virtual calls, while TStringList keeps the lines and their
 * objects in a vector. Loading goes from bytes through SetText to Add and so to AddObject, which
 * in a sorted list asks Find for the place. That binary search needs fLines to stay in the order
 * of CompareStrings. Changes to the content end in Changed, which stays silent while an update is
 * open.
 */
#include "platform/rtl/string_list.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/metaclass.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/text_utils.h"

#include <algorithm>

namespace System {

namespace {

// EndUpdate runs when the returned guard goes out of scope, also on an exception, so the count
// stays balanced. The guard refers to the list, which must outlive it.
[[nodiscard]] auto HoldUpdates(TStrings& list)
{
    list.BeginUpdate();
    return ScopeExit([&list] { list.EndUpdate(); });
}

bool EndsUnquotedItem(wchar_t character)
{
    return character <= L' ' || character == L',';
}

// An empty item needs none: the lines a, empty and b become a,,b and read back as three.
bool NeedsQuotes(const UnicodeString& item)
{
    return std::ranges::any_of(item, [](wchar_t c) { return EndsUnquotedItem(c) || c == L'"'; });
}

void SkipBlanks(const wchar_t*& next)
{
    // NUL is tested first because it also lies below the blank, and skipping it would run past the
    // text.
    while (*next && *next <= L' ')
        ++next;
}

UnicodeString ReadItem(const wchar_t*& next)
{
    if (*next == L'"')
        return AnsiExtractQuotedStr(next, L'"');
    const wchar_t* start = next;
    while (!EndsUnquotedItem(*next))
        ++next;
    return std::wstring_view(start, next);
}

} // namespace

DEFINE_CLASS(TStrings) {}
DEFINE_CLASS(TStringList) {}

int TStrings::AddObject(const UnicodeString& text, TObject* object)
{
    const int index = GetCount();
    Insert(index, text);
    if (object)
        SetObject(index, object);
    return index;
}

int TStrings::IndexOf(const UnicodeString& text) const
{
    for (int i = 0, count = GetCount(); i < count; ++i)
        if (CompareStrings(GetString(i), text) == 0)
            return i;
    return -1;
}

void TStrings::AddStrings(const TStrings* source)
{
    const auto update = HoldUpdates(*this);
    // The count is taken once, so that a list added to itself comes to an end.
    for (int i = 0, count = source->GetCount(); i < count; ++i)
        AddObject(source->GetString(i), source->GetObject(i));
}

void TStrings::Assign(const TPersistent* source)
{
    if (source == this)
        return;
    const auto* lines = dynamic_cast<const TStrings*>(source);
    if (!lines)
        return TPersistent::Assign(source);
    const auto update = HoldUpdates(*this);
    Clear();
    AddStrings(lines);
}

bool TStrings::Equals(const TStrings* other) const
{
    const int count = GetCount();
    if (count != other->GetCount())
        return false;
    for (int i = 0; i < count; ++i)
        if (GetString(i) != other->GetString(i))
            return false;
    return true;
}

UnicodeString TStrings::GetText() const
{
    UnicodeString text;
    for (const UnicodeString& line : *this)
        text.Append(line).Append(sLineBreak);
    return text;
}

void TStrings::SetText(const UnicodeString& text)
{
    const auto update = HoldUpdates(*this);
    Clear();
    for (std::wstring_view rest = text; !rest.empty();) {
        // Cheaper than find_first_of, which searches the set for each character: a statement is a long line.
        const auto isBreak = [](wchar_t character) { return character == L'\r' || character == L'\n'; };
        const auto length = static_cast<size_t>(std::ranges::find_if(rest, isBreak) - rest.begin());
        // A text of one line, as a statement mostly is, is shared rather than copied.
        Add(length == text.view().size() ? text : UnicodeString(rest.substr(0, length)));
        rest.remove_prefix(length);
        // CR and then LF go as one break, but LF followed by CR makes two, with an empty line
        // between. A break at the very end adds no line, as nothing is left for the loop.
        if (rest.starts_with(L'\r'))
            rest.remove_prefix(1);
        if (rest.starts_with(L'\n'))
            rest.remove_prefix(1);
    }
}

UnicodeString TStrings::GetCommaText() const
{
    // Unquoted, a single empty line would read back as no line.
    if (GetCount() == 1 && GetString(0).IsEmpty())
        return L"\"\"";
    UnicodeString text;
    std::wstring_view separator;
    for (const UnicodeString& item : *this) {
        text.Append(separator).Append(NeedsQuotes(item) ? AnsiQuotedStr(item, L'"') : item);
        separator = L",";
    }
    return text;
}

void TStrings::SetCommaText(const UnicodeString& text)
{
    const auto update = HoldUpdates(*this);
    Clear();
    const wchar_t* next = text.c_str();
    SkipBlanks(next);
    while (*next) {
        Add(ReadItem(next));
        SkipBlanks(next);
        if (*next != L',')
            continue;
        // A comma with nothing behind it still announces an item, which the loop would miss since
        // it ends at NUL: a b, gives a, b and an empty item.
        SkipBlanks(++next);
        if (!*next)
            Add({});
    }
}

UnicodeString TStrings::GetName(int index) const
{
    // For a=b=c the name is a. Without a separator Pos gives 0, and SubString returns an empty
    // text for the count of -1.
    const UnicodeString line = GetString(index);
    return line.SubString(1, line.Pos(L'=') - 1);
}

UnicodeString TStrings::GetValueFromIndex(int index) const
{
    const UnicodeString line = GetString(index);
    const int separator = line.Pos(L'=');
    // Without the test, a line lacking the separator would come back whole, from position 0 + 1.
    return separator ? line.SubString(separator + 1) : UnicodeString();
}

int TStrings::IndexOfName(const UnicodeString& name) const
{
    // The test for the separator keeps lines without one, whose name is empty, from matching a
    // search for an empty name.
    for (int i = 0, count = GetCount(); i < count; ++i)
        if (GetString(i).Pos(L'=') && CompareStrings(GetName(i), name) == 0)
            return i;
    return -1;
}

UnicodeString TStrings::GetValue(const UnicodeString& name) const
{
    const int index = IndexOfName(name);
    return index < 0 ? UnicodeString() : GetValueFromIndex(index);
}

void TStrings::LoadFromStream(TStream* stream, const TEncoding* encoding)
{
    const auto bytes = stream->ReadToEnd();
    // A null encoding is replaced here, before it is used below. The bytes of the mark are skipped
    // so that they don't become part of the first line.
    const int markLength = TEncoding::GetBufferEncoding(bytes, encoding);
    SetText(encoding->GetString(std::span(bytes).subspan(markLength)));
}

void TStrings::LoadFromFile(const UnicodeString& fileName, const TEncoding* encoding)
{
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(&file, encoding);
}

void TStrings::SaveToStream(TStream* stream, const TEncoding* encoding) const
{
    if (!encoding)
        encoding = TEncoding::Default();
    for (const TBytes& bytes : {encoding->GetPreamble(), encoding->GetBytes(GetText())})
        stream->WriteBuffer(bytes.data(), bytes.GetLength());
}

void TStrings::SaveToFile(const UnicodeString& fileName, const TEncoding* encoding) const
{
    TFileStream file(fileName, fmCreate);
    SaveToStream(&file, encoding);
}

void TStrings::BeginUpdate()
{
    if (fUpdateCount++ == 0)
        SetUpdateState(true);
}

void TStrings::EndUpdate()
{
    // The count drops first, so that IsUpdating is already false when TStringList announces the
    // change from SetUpdateState.
    if (--fUpdateCount == 0)
        SetUpdateState(false);
}

int TStrings::CompareStrings(const UnicodeString& left, const UnicodeString& right) const
{
    return AnsiCompareText(left, right);
}

void TStrings::CheckIndex(int index, int limit)
{
    if (index < 0 || index >= limit)
        throw EStringListError(FormatText(L"List index out of bounds (%d)", index));
}

TStringList::~TStringList()
{
    for (const Line& line : fLines)
        Dispose(line.object);
}

UnicodeString TStringList::GetString(int index) const
{
    CheckIndex(index, GetCount());
    return fLines[index].text;
}

void TStringList::SetString(int index, const UnicodeString& text)
{
    CheckUnsorted();
    CheckIndex(index, GetCount());
    fLines[index].text = text;
    Changed();
}

void TStringList::Insert(int index, const UnicodeString& text)
{
    CheckUnsorted();
    CheckIndex(index, GetCount() + 1);
    fLines.insert(fLines.begin() + index, {text, nullptr});
    Changed();
}

TObject* TStringList::GetObject(int index) const
{
    CheckIndex(index, GetCount());
    return fLines[index].object;
}

void TStringList::SetObject(int index, TObject* object)
{
    // The new pointer is stored before the old object is deleted. Setting the same object again
    // must not delete it.
    if (GetObject(index) != object)
        Dispose(std::exchange(fLines[index].object, object));
    Changed();
}

void TStringList::Delete(int index)
{
    TObject* object = GetObject(index);
    fLines.erase(fLines.begin() + index);
    Dispose(object);
    Changed();
}

void TStringList::Clear()
{
    if (fLines.empty())
        return;
    // The lines are moved out first, so the list is already empty while the objects are deleted.
    for (const Line& line : std::exchange(fLines, {}))
        Dispose(line.object);
    Changed();
}

int TStringList::AddObject(const UnicodeString& text, TObject* object)
{
    int index = GetCount();
    // Find sets index even when it finds nothing: b added to a, c goes to 1. With dupAccept an
    // equal line goes in front of those present. An unsorted list appends without looking for
    // duplicates.
    if (fSorted && Find(text, index) && fDuplicates != dupAccept) {
        // An owning list has taken over the object even when it refuses the line, so it deletes it
        // here, before a possible exception, unless the line present holds the same one.
        if (object != fLines[index].object)
            Dispose(object);
        if (fDuplicates == dupError)
            throw EStringListError(FormatText(L"The list holds \"%s\" already", text));
        return index;
    }
    fLines.insert(fLines.begin() + index, {text, object});
    Changed();
    return index;
}

int TStringList::IndexOf(const UnicodeString& text) const
{
    if (!fSorted)
        return TStrings::IndexOf(text);
    int index;
    return Find(text, index) ? index : -1;
}

bool TStringList::Find(const UnicodeString& text, int& index) const
{
    // Valid only while the lines are in the order of CompareStrings. In a, c, c a search for c
    // gives index 1 and true, for b 1 and false, for d 3 and false.
    const auto found =
        std::ranges::partition_point(fLines, [&](const Line& line) { return CompareStrings(line.text, text) < 0; });
    index = static_cast<int>(found - fLines.begin());
    return found != fLines.end() && CompareStrings(found->text, text) == 0;
}

void TStringList::Sort()
{
    // Equal lines keep their relative order. fSorted is not set, so later insertions may break the
    // order again.
    std::ranges::stable_sort(fLines, [&](const Line& a, const Line& b) { return CompareStrings(a.text, b.text) < 0; });
    Changed();
}

void TStringList::SetSorted(bool sorted)
{
    if (sorted && !fSorted)
        Sort();
    fSorted = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive)
{
    // The flag is switched first, so Sort already uses the new comparison. In the old order Find
    // could miss lines.
    if (std::exchange(fCaseSensitive, caseSensitive) != caseSensitive && fSorted)
        Sort();
}

int TStringList::CompareStrings(const UnicodeString& left, const UnicodeString& right) const
{
    return fCaseSensitive ? AnsiCompareStr(left, right) : AnsiCompareText(left, right);
}

void TStringList::SetUpdateState(bool updating)
{
    if (!updating)
        Changed();
}

void TStringList::Changed()
{
    if (fOnChange && !IsUpdating())
        fOnChange();
}

void TStringList::CheckUnsorted() const
{
    if (fSorted)
        throw EStringListError(L"A line of a sorted list cannot be placed or changed");
}

void TStringList::Dispose(TObject* object) const
{
    // Ownership is looked up at the moment of deletion, so SetOwnsObjects also affects objects
    // added earlier.
    if (fOwnsObjects)
        delete object;
}

} // namespace System

/*
 * Carries out line operations on a list reached through a reference to somebody's pointer
 * variable, so a call works on the list which that variable names at that moment. The classes that
 * own a list create it in their first base and then bind the operations to that base's pointer,
 * while the helper binds to its own copy of a borrowed pointer. Copies of the owning classes go
 * through CopyFrom, which keeps the two lists apart. Record ids travel as objects attached to the
 * lines, written and read by the free functions at the end, and the methods of the id list forward
 * to these.
 */
#include "foundation/containers/string_lists.h"

#include "foundation/containers/strings_update.h"
#include "foundation/text/delimited_text.h"
#include "platform/rtl/format.h"
#include "settings/streams/stream_utilities.h"

namespace BTL {
namespace {

template <typename Change>
void ChangeEachLine(TStrings& lines, Change change)
{
    for (int i = 0; i < lines.GetCount(); ++i)
        lines.SetString(i, change(lines.GetString(i)));
}

} // namespace

// Stores a reference to the variable, not the pointer in it. The variable must outlive this object
// and must name a list before the first operation.
MStringList::MStringList(TStringList*& list) : fList(list) {}

UnicodeString MStringList::operator[](int index) const
{
    return fList->GetString(index);
}

int MStringList::GetCount() const
{
    return fList->GetCount();
}

int MStringList::getCount() const
{
    return GetCount();
}

UnicodeString MStringList::GetCommaText() const
{
    return fList->GetCommaText();
}

UnicodeString MStringList::GetDelimitedText(const UnicodeString& delimiter) const
{
    return BTL::GetDelimitedText(fList, delimiter);
}

// The line "a=b=c" has the key "a" and the value "b=c".
UnicodeString MStringList::GetKeyOf(int index) const
{
    return fList->GetName(index);
}

UnicodeString MStringList::GetValueOf(int index) const
{
    return fList->GetValueFromIndex(index);
}

bool MStringList::Equals(const MStringList& other) const
{
    return Equals(other.fList);
}

bool MStringList::Equals(const TStrings* other) const
{
    return fList->Equals(other);
}

int MStringList::IndexOf(const UnicodeString& text) const
{
    return fList->IndexOf(text);
}

// Looks up with this list's own search rules and stops at the first miss. An empty `lines` gives
// true, and a text that occurs twice there needs only one match here.
bool MStringList::ContainsAll(const TStrings* lines) const
{
    for (const UnicodeString& line : *lines) {
        if (IndexOf(line) < 0)
            return false;
    }
    return true;
}

bool MStringList::ContainsAll(const UnicodeString& commaText) const
{
    // The temporary list lives until the call has returned, so its pointer stays valid throughout.
    return ContainsAll(CStringList(commaText).get());
}

void MStringList::Add(const UnicodeString& text)
{
    fList->Add(text);
}

void MStringList::AddStrings(const TStrings* lines)
{
    fList->AddStrings(lines);
}

void MStringList::AddStrings(const DynamicArray<UnicodeString>& lines)
{
    for (const UnicodeString& line : lines)
        Add(line);
}

// Replaces the lines only; the list's sorting and its rule for duplicates stay as they were.
void MStringList::SetStrings(const DynamicArray<UnicodeString>& lines)
{
    fList->Clear();
    AddStrings(lines);
}

void MStringList::AddCommaText(const UnicodeString& commaText)
{
    AddStrings(CStringList(commaText).get());
}

void MStringList::AppendToLastLine(const UnicodeString& text)
{
    // With three lines `last` is 2 and the third line grows; with none it is -1 and the text
    // becomes the first line.
    if (const int last = GetCount() - 1; last < 0)
        Add(text);
    else
        fList->SetString(last, fList->GetString(last) + text);
}

void MStringList::Add_VA(const char* format, ...)
{
    VA_ARGUMENTS(arguments, format);
    Add(FormatTextV(format, arguments));
}

void MStringList::Add_VA(const wchar_t* format, ...)
{
    VA_ARGUMENTS(arguments, format);
    Add(FormatTextV(format, arguments));
}

// Replaces a line that must already exist; nothing is added for an index past the end.
void MStringList::Set_VA(int index, const char* format, ...)
{
    VA_ARGUMENTS(arguments, format);
    fList->SetString(index, FormatTextV(format, arguments));
}

void MStringList::Set_VA(int index, const wchar_t* format, ...)
{
    VA_ARGUMENTS(arguments, format);
    fList->SetString(index, FormatTextV(format, arguments));
}

void MStringList::TrimEachLine()
{
    ChangeEachLine(*fList, [](const UnicodeString& line) { return line.Trim(); });
}

void MStringList::InsertPrefixToEachLine(const UnicodeString& prefix)
{
    ChangeEachLine(*fList, [&prefix](const UnicodeString& line) { return prefix + line; });
}

void MStringList::AppendSuffixToEachLine(const UnicodeString& suffix)
{
    ChangeEachLine(*fList, [&suffix](const UnicodeString& line) { return line + suffix; });
}

void MStringList::DeleteLast()
{
    if (GetCount() > 0)
        fList->Delete(GetCount() - 1);
}

void MStringList::DeleteAllAt(int index)
{
    // Deletes from the end, so no remaining line has to move. Of five lines, index 2 removes 4, 3
    // and 2; an index at or past the count removes nothing.
    while (GetCount() > index)
        fList->Delete(GetCount() - 1);
}

void MStringList::DeleteAt(int index, int count)
{
    // The index stays put because the following lines move up. With three lines, index 1 and count
    // 5 delete two lines and then stop.
    for (; count > 0 && index < GetCount(); --count)
        fList->Delete(index);
}

void MStringList::RemoveFirst(const UnicodeString& text)
{
    if (const int index = IndexOf(text); index >= 0)
        fList->Delete(index);
}

void MStringList::RemoveAll(const UnicodeString& text)
{
    const CStringsUpdate update(fList);
    // Each deletion shifts the later lines, so the search starts afresh until it returns -1.
    for (int index = IndexOf(text); index >= 0; index = IndexOf(text))
        fList->Delete(index);
}

void MStringList::LoadFromFile(const UnicodeString& fileName)
{
    // The file is read completely before the list is touched, so a read that throws leaves the old
    // lines in place.
    fList->SetText(LoadStringFromFile(fileName));
}

void MStringList::LoadFromFile(const UnicodeString& fileName, const TEncoding* encoding)
{
    fList->LoadFromFile(fileName, encoding);
}

void MStringList::CopyFrom(const MStringList& other)
{
    // Clearing a list that is also the source would lose the lines to be copied.
    if (fList == other.fList)
        return;
    // The list's old settings must not drop or reorder the new lines, nor make it free objects that it only borrows.
    fList->Clear();
    // Must follow Clear, which still has to free the objects this list owned. The copied objects
    // are shared with the other list.
    fList->SetOwnsObjects(false);
    fList->SetSorted(false);
    fList->Assign(other.fList);
    fList->SetSorted(other.fList->GetSorted());
    fList->SetDuplicates(other.fList->GetDuplicates());
}

// GPascalObject is the first base, so `fObject` already holds the list when MStringList binds to
// it.
CStringList::CStringList() : GPascalObject(new TStringList), MStringList(fObject) {}

CStringList::CStringList(int count) : CStringList()
{
    for (int i = 0; i < count; ++i)
        Add({});
}

CStringList::CStringList(const UnicodeString& commaText) : CStringList(commaText, false) {}

// The text "a,b" gives two lines as comma text, but the single line "a,b" with `asText`.
CStringList::CStringList(const UnicodeString& text, bool asText) : CStringList()
{
    if (asText)
        fObject->SetText(text);
    else
        fObject->SetCommaText(text);
}

// Starts from a fresh list, so the copy binds to its own pointer and not to the one in `other`.
CStringList::CStringList(const CStringList& other) : CStringList()
{
    CopyFrom(other);
}

CStringList& CStringList::operator=(const CStringList& other)
{
    CopyFrom(other);
    return *this;
}

CSortedStringList::CSortedStringList(TDuplicates duplicates)
{
    fObject->SetSorted(true);
    fObject->SetDuplicates(duplicates);
}

// CopyFrom also takes over the sorted flag, which can be switched off through the underlying list.
// Setting it again keeps this class sorted.
CSortedStringList::CSortedStringList(const CSortedStringList& other) : CStringList(other)
{
    fObject->SetSorted(true);
}

CSortedStringList& CSortedStringList::operator=(const CSortedStringList& other)
{
    CopyFrom(other);
    fObject->SetSorted(true);
    return *this;
}

// Not virtual: AddStrings and the other inherited methods call the base Add, where the list's rule
// for duplicates decides instead of this check.
void CSortedStringList::Add(const UnicodeString& text)
{
    if (!Contains(text))
        fObject->Add(text);
}

// Removes one matching line and tells whether there was one.
bool CSortedStringList::Delete(const UnicodeString& text)
{
    const int index = Find(text);
    if (index >= 0)
        fObject->Delete(index);
    return index >= 0;
}

int CSortedStringList::Find(const UnicodeString& text) const
{
    return IndexOf(text);
}

bool CSortedStringList::Contains(const UnicodeString& text) const
{
    return Find(text) >= 0;
}

bool CSortedStringList::Contains(const TStrings* lines) const
{
    return ContainsAll(lines);
}

CAutoStringList::CAutoStringList() : GAutoPascalObject(new TStringList), MStringList(fObject) {}

CAutoStringList::CAutoStringList(const CAutoStringList& other) : CAutoStringList()
{
    CopyFrom(other);
}

CAutoStringList& CAutoStringList::operator=(const CAutoStringList& other)
{
    CopyFrom(other);
    return *this;
}

// Copies the pointer, so a later change to the caller's variable goes unnoticed. The list is not
// freed here.
CStringListHelper::CStringListHelper(TStringList* list) : TBorrowedList{list}, MStringList(fBorrowed) {}

TStringIdPairList::TStringIdPairList() : TStringList(true) {}

void TStringIdPairList::AddStringIdPair(const UnicodeString& text, __int64 id)
{
    BTL::AddStringIdPair(this, text, id);
}

__int64 TStringIdPairList::getId(int index) const
{
    // Checked here because GetIdAt answers 0 for a negative index.
    CheckIndex(index, GetCount());
    return GetIdAt(this, index);
}

void TStringIdPairList::setId(int index, __int64 id)
{
    SetIdAt(this, index, id);
}

void AddStringIdPair(TStringList* list, const UnicodeString& text, __int64 id)
{
    list->SetOwnsObjects(true);
    // An id of 0 needs no object, since GetIdAt reads a missing one as 0.
    list->AddObject(text, id == 0 ? nullptr : new Private::TId(id));
}

void SetIdAt(TStringList* list, int index, __int64 id)
{
    list->SetOwnsObjects(true);
    // An existing TId is changed in place. A line with no object, or with one of another class,
    // gets a new TId, even for the id 0.
    if (auto* const object = dynamic_cast<Private::TId*>(list->GetObject(index)))
        object->fId = id;
    else
        list->SetObject(index, new Private::TId(id));
}

__int64 GetIdAt(const TStrings* list, int index)
{
    // The negative index is caught before the list is asked. An object of another class fails the
    // cast and also counts as 0.
    const auto* const object = index < 0 ? nullptr : dynamic_cast<const Private::TId*>(list->GetObject(index));
    return object ? object->fId : 0;
}

} // namespace BTL

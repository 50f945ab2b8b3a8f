#include "foundation/containers/string_pairs.h"

#include "platform/rtl/text_utils.h"

namespace BTL {
namespace {

using Side = UnicodeString std::pair<UnicodeString, UnicodeString>::*;
constexpr Side kFirst = &CStringPair::first;
constexpr Side kSecond = &CStringPair::second;

const CStringPair* Find(const CStringPairs& pairs, Side side, const UnicodeString& text)
{
    const auto found = std::ranges::find(pairs, text, side);
    return found == pairs.end() ? nullptr : &*found;
}

void Append(const CStringPairs& pairs, Side side, TStrings* list, TObject* object)
{
    for (const CStringPair& pair : pairs)
        list->AddObject(pair.*side, object);
}

void Prepend(const CStringPairs& pairs, Side side, TStrings* list, TObject* object)
{
    for (int index = 0; index < pairs.getCount(); ++index) {
        list->Insert(index, pairs.getItem(index).*side);
        list->SetObject(index, object);
    }
}

void SortByLengths(CStringPairs& pairs, Side side, bool longestFirst)
{
    std::ranges::sort(pairs, {},
                      [&](const CStringPair& pair) { return (longestFirst ? -1 : 1) * (pair.*side).Length(); });
}

template <typename Term>
UnicodeString Join(const CStringPairs& pairs, const UnicodeString& separator, Term term)
{
    UnicodeString text;
    for (const CStringPair& pair : pairs)
        text += separator + term(pair);
    return text.SubString(separator.Length() + 1);
}

bool IsDelimiter(wchar_t character)
{
    return character == L'\\' || character == L'/';
}

/// A root keeps its delimiter.
UnicodeString WithoutFinalDelimiter(const UnicodeString& folder)
{
    const int length = folder.Length();
    if (length < 2 || !IsDelimiter(folder[length]) || folder[length - 1] == L':' || folder[length - 1] == L'\\')
        return folder;
    return folder.SubString(1, length - 1);
}

/// Where the folder stands in the text as a whole, and not as the beginning of a longer name; or 0.
int FindFolder(const UnicodeString& text, const UnicodeString& folder)
{
    const UnicodeString upperText = AnsiUpperCase(text);
    const UnicodeString upperFolder = AnsiUpperCase(folder);
    int position = upperText.Pos(upperFolder);
    for (; position > 0; position = upperText.Pos(upperFolder, position + 1)) {
        const wchar_t next = text.c_str()[position - 1 + folder.Length()];
        if (!next || next == L';' || next == L'"' || IsDelimiter(next) || IsDelimiter(folder[folder.Length()]))
            break;
    }
    return position;
}

} // namespace

void CStringPairs::Add(const UnicodeString& first, const UnicodeString& second)
{
    emplace_back(first, second);
}

void CStringPairs::Add(const TStrings* lines)
{
    for (const UnicodeString& line : *lines) {
        if (const int equals = line.Pos(L'='))
            Add(line.SubString(1, equals - 1).Trim(), line.SubString(equals + 1).Trim());
    }
}

void CStringPairs::Add(const TStrings* firsts, const TStrings* seconds)
{
    for (int index = 0; index < std::min(firsts->GetCount(), seconds->GetCount()); ++index)
        Add(firsts->GetString(index), seconds->GetString(index));
}

// clang-format off
void CStringPairs::Clear() { clear(); }
int CStringPairs::getCount() const { return static_cast<int>(size()); }
const CStringPair& CStringPairs::getItem(int index) const { return (*this)[index]; }
const CStringPair* CStringPairs::FindFirst(const UnicodeString& text) const { return Find(*this, kFirst, text); }
const CStringPair* CStringPairs::FindSecond(const UnicodeString& text) const { return Find(*this, kSecond, text); }
void CStringPairs::AddFirstsTo(TStrings* list, TObject* object) const { Append(*this, kFirst, list, object); }
void CStringPairs::AddSecondsTo(TStrings* list, TObject* object) const { Append(*this, kSecond, list, object); }
void CStringPairs::AddFirstsInFrontTo(TStrings* list, TObject* object) const { Prepend(*this, kFirst, list, object); }
void CStringPairs::AddSecondsInFrontTo(TStrings* list, TObject* object) const { Prepend(*this, kSecond, list, object); }
void CStringPairs::SortByFirstLengths(bool longestFirst) { SortByLengths(*this, kFirst, longestFirst); }
void CStringPairs::SortBySecondLengths(bool longestFirst) { SortByLengths(*this, kSecond, longestFirst); }
// clang-format on

void CStringPairs::AddPairsTo(TStrings* lines) const
{
    for (const CStringPair& pair : *this)
        lines->Add(pair.first + L"=" + pair.second);
}

void CStringPairs::GetPairs(TStrings* lines) const
{
    lines->Clear();
    AddPairsTo(lines);
}

void CStringPairs::GetFirsts(TStrings* list, TObject* object) const
{
    list->Clear();
    AddFirstsTo(list, object);
}

void CStringPairs::GetSeconds(TStrings* list, TObject* object) const
{
    list->Clear();
    AddSecondsTo(list, object);
}

UnicodeString CStringPairs::GetText(const UnicodeString& innerSeparator, const UnicodeString& outerSeparator) const
{
    return Join(*this, outerSeparator,
                [&](const CStringPair& pair) { return pair.first + innerSeparator + pair.second; });
}

UnicodeString CStringPairs::GetSQLParamFilter() const
{
    return GetSQLParamFilter(L":");
}

UnicodeString CStringPairs::GetSQLParamFilter(const UnicodeString& parameterPrefix) const
{
    return Join(*this, L" and ", [&](const CStringPair& pair) {
        return pair.second.IsEmpty() ? L"(" + pair.first + L")" : pair.first + L"=" + parameterPrefix + pair.second;
    });
}

UnicodeString CStringPairs::GetSQLMasterLink() const
{
    return size() == 1 ? GetText(L"=", {}) : UnicodeString();
}

UnicodeString CStringPairs::ReplaceMacroToPath(const UnicodeString& text) const
{
    for (const CStringPair& pair : *this) {
        const UnicodeString replaced = StringReplace(text, pair.first, WithoutFinalDelimiter(pair.second), {});
        if (replaced != text)
            return replaced;
    }
    return text;
}

UnicodeString CStringPairs::ReplaceMacroToPathRecursive(const UnicodeString& text) const
{
    constexpr int kMaxPasses = 100;
    UnicodeString result = text;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const UnicodeString before = std::exchange(result, ReplaceMacroToPath(result));
        if (before == result)
            break;
    }
    return result;
}

UnicodeString CStringPairs::ReplacePathToMacro(const UnicodeString& text) const
{
    for (const CStringPair& pair : *this) {
        const UnicodeString folder = WithoutFinalDelimiter(pair.second);
        if (const int position = FindFolder(text, folder))
            return text.SubString(1, position - 1) + pair.first + text.SubString(position + folder.Length());
    }
    return text;
}

} // namespace BTL

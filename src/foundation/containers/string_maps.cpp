/*
 * Adds list and comma-text access to sets and maps of texts, names and ids. Comma text is first
 * parsed into a temporary list and then takes the same path as any other list, and results leave
 * by being appended to a list that the Get methods clear beforehand. One map of texts also keeps a
 * separate list of its keys, which has to be changed together with it. The map from ids to texts
 * builds a reverse index when a text is first looked up and drops it when a change could make it
 * wrong, so its const methods can alter shared state.
 */
#include "foundation/containers/string_maps.h"

#include "foundation/containers/strings_update.h"
#include "foundation/text/empty_strings.h"

#include <optional>
#include <ranges>

namespace BTL {
namespace {

// Appends without clearing, which is left to the caller. Accepts any range of texts, including the
// key and value views of a map.
template <typename Texts>
void AddAll(TStrings* lines, const Texts& texts)
{
    for (const UnicodeString& text : texts)
        lines->Add(text);
}

// Builds a temporary list so that the containers can borrow its comma-text and delimiter
// formatting.
template <typename Texts>
CStringList ListOf(const Texts& texts)
{
    CStringList list;
    AddAll(list, texts);
    return list;
}

// Leaves `value` untouched when the key is missing. The callers rely on this to set a default
// beforehand.
template <typename Map>
bool LookUp(const Map& map, const typename Map::key_type& key, typename Map::mapped_type& value)
{
    const auto found = map.find(key);
    if (found != map.end())
        value = found->second;
    return found != map.end();
}

} // namespace

CStringSet::CStringSet(const UnicodeString& commaText)
{
    AddCommaText(commaText);
}

void CStringSet::Add(const UnicodeString& text)
{
    insert(text);
}

void CStringSet::AddCommaText(const UnicodeString& commaText)
{
    *this << CStringList(commaText).get();
}

CStringSet& CStringSet::operator<<(const UnicodeString& text)
{
    insert(text);
    return *this;
}

CStringSet& CStringSet::operator<<(const CStringSet& other)
{
    // A set must not be given a range of its own elements to insert, and adding it to itself would
    // change nothing.
    if (&other != this)
        insert(other.begin(), other.end());
    return *this;
}

CStringSet& CStringSet::operator<<(const TStrings* lines)
{
    // A null list counts as empty.
    for (int i = 0; lines && i < lines->GetCount(); ++i)
        insert(lines->GetString(i));
    return *this;
}

CStringSet& CStringSet::operator>>(const UnicodeString& text)
{
    erase(text);
    return *this;
}

CStringSet& CStringSet::operator>>(const CStringSet& other)
{
    // Erasing from the set while walking through it would invalidate the loop's iterator. Taking a
    // set away from itself leaves nothing, so it is cleared.
    if (&other == this) {
        clear();
    } else {
        for (const UnicodeString& text : other)
            erase(text);
    }
    return *this;
}

CStringSet& CStringSet::operator>>(const TStrings* lines)
{
    // Goes through a temporary set, so a null list removes nothing.
    return *this >> (CStringSet() << lines);
}

void CStringSet::Clear()
{
    clear();
}

bool CStringSet::IsEmpty() const
{
    return empty();
}

bool CStringSet::Contains(const UnicodeString& text) const
{
    return contains(text);
}

bool CStringSet::ContainsAll(const CStringSet& other) const
{
    // True for an empty `other`, as there is nothing to miss.
    return std::ranges::all_of(other, [this](const UnicodeString& text) { return contains(text); });
}

bool CStringSet::ContainsAll(const TStrings* lines) const
{
    return ContainsAll(CStringSet() << lines);
}

bool CStringSet::ContainsAll(const UnicodeString& commaText) const
{
    return ContainsAll(CStringSet(commaText));
}

void CStringSet::AddStringsTo(TStrings* lines) const
{
    AddAll(lines, *this);
}

void CStringSet::GetStrings(TStrings* lines) const
{
    lines->Clear();
    AddStringsTo(lines);
}

void CStringSet::SetStrings(const TStrings* lines)
{
    // The old texts go first, so a null list leaves the set empty.
    clear();
    *this << lines;
}

UnicodeString CStringSet::getCommaText() const
{
    return ListOf(*this).GetCommaText();
}

void CStringSet::setCommaText(const UnicodeString& commaText)
{
    // The comma text is parsed into its own list before SetStrings clears the set.
    SetStrings(CStringList(commaText));
}

UnicodeString CStringSet::GetDelimitedText(const UnicodeString& delimiter) const
{
    return ListOf(*this).GetDelimitedText(delimiter);
}

CStrStrMap::CStrStrMap(const TStrings* keys, const TStrings* values)
{
    SetValues(keys, values);
}

CStrStrMap::CStrStrMap(const UnicodeString& keysCommaText, const UnicodeString& valuesCommaText)
{
    SetValues(keysCommaText, valuesCommaText);
}

// Pairs the lines by position and clears nothing first. There must be a value for each key;
// surplus values are ignored. A repeated key keeps its last value: keys a,b,a with values 1,2,3
// give a=3 and b=2.
void CStrStrMap::SetValues(const TStrings* keys, const TStrings* values)
{
    for (int i = 0; i < keys->GetCount(); ++i)
        Add(keys->GetString(i), values->GetString(i));
}

void CStrStrMap::SetValues(const UnicodeString& keysCommaText, const UnicodeString& valuesCommaText)
{
    SetValues(CStringList(keysCommaText), CStringList(valuesCommaText));
}

void CStrStrMap::Add(const UnicodeString& key, const UnicodeString& value)
{
    insert_or_assign(key, value);
}

bool CStrStrMap::Remove(const UnicodeString& key)
{
    return erase(key) > 0;
}

bool CStrStrMap::Contains(const UnicodeString& key) const
{
    return contains(key);
}

// A missing key gives an empty text, just like a key stored with one. The overload with two
// arguments tells them apart.
UnicodeString CStrStrMap::GetValue(const UnicodeString& key) const
{
    UnicodeString value;
    GetValue(key, value);
    return value;
}

bool CStrStrMap::GetValue(const UnicodeString& key, UnicodeString& value) const
{
    return LookUp(*this, key, value);
}

UnicodeString CStrStrMap::Get1stKey(const UnicodeString& value) const
{
    UnicodeString key;
    Get1stKey(value, key);
    return key;
}

// Walks through the entries in map order, since only the keys can be searched directly. If several
// keys share the value, the first one met wins; on a miss `key` stays unchanged.
bool CStrStrMap::Get1stKey(const UnicodeString& value, UnicodeString& key) const
{
    const auto found = std::ranges::find(*this, value, &value_type::second);
    if (found != end())
        key = found->first;
    return found != end();
}

void CStrStrMap::GetKeys(TStrings* lines) const
{
    lines->Clear();
    AddAll(lines, std::views::keys(*this));
}

void CStrStrMap::GetValues(TStrings* lines) const
{
    lines->Clear();
    AddAll(lines, std::views::values(*this));
}

// Calls this class's SetValues rather than the base constructor with lists, which would fill the
// map but not `fKeyList`.
CStrStrMapEx::CStrStrMapEx(const TStrings* keys, const TStrings* values)
{
    SetValues(keys, values);
}

CStrStrMapEx::CStrStrMapEx(const UnicodeString& keysCommaText, const UnicodeString& valuesCommaText)
{
    SetValues(keysCommaText, valuesCommaText);
}

void CStrStrMapEx::SetValues(const TStrings* keys, const TStrings* values)
{
    CStrStrMap::SetValues(keys, values);
    // Cleared after the base call, so the key list ends up with just the keys given here, in their
    // order, a repeated key included each time.
    fKeyList.clear();
    for (const UnicodeString& key : *keys)
        fKeyList.push_back(key);
}

void CStrStrMapEx::SetValues(const UnicodeString& keysCommaText, const UnicodeString& valuesCommaText)
{
    SetValues(CStringList(keysCommaText), CStringList(valuesCommaText));
}

// Records the key at each call, also when the map only replaces a value. The key list thus follows
// the order of the calls.
void CStrStrMapEx::Add(const UnicodeString& key, const UnicodeString& value)
{
    CStrStrMap::Add(key, value);
    fKeyList.push_back(key);
}

// Empties both containers; clearing the map alone would leave its keys behind in `fKeyList`.
void CStrStrMapEx::Clear()
{
    clear();
    fKeyList.clear();
}

UnicodeString CStrStrMapEx::GetValue(const UnicodeString& key) const
{
    return CStrStrMap::GetValue(key);
}

UnicodeString CStrStrMapEx::Get1stKey(const UnicodeString& value) const
{
    return CStrStrMap::Get1stKey(value);
}

template <typename Value>
GStringNumberMap<Value>::GStringNumberMap() : fEntries(std::make_unique<Implementation>())
{}

// A name's position becomes its value: the names "x" and "y" get 0 and 1. The array must hold at
// least `count` names, and a repeated name keeps its last position.
template <typename Value>
GStringNumberMap<Value>::GStringNumberMap(const char* const* names, int count) : GStringNumberMap()
{
    for (int i = 0; i < count; ++i)
        Add(names[i], i);
}

// Copies the entries themselves, so later changes to one map do not show in the other.
template <typename Value>
GStringNumberMap<Value>::GStringNumberMap(const GStringNumberMap& other)
    : fEntries(std::make_unique<Implementation>(*other.fEntries))
{}

template <typename Value>
GStringNumberMap<Value>& GStringNumberMap<Value>::operator=(const GStringNumberMap& other)
{
    *fEntries = *other.fEntries;
    return *this;
}

template <typename Value>
GStringNumberMap<Value>::~GStringNumberMap() = default;

template <typename Value>
void GStringNumberMap<Value>::Add(const UnicodeString& name, Value value)
{
    fEntries->insert_or_assign(name, value);
}

template <typename Value>
void GStringNumberMap<Value>::Clear()
{
    fEntries->clear();
}

template <typename Value>
bool GStringNumberMap<Value>::IsEmpty() const
{
    return fEntries->empty();
}

template <typename Value>
int GStringNumberMap<Value>::getCount() const
{
    return static_cast<int>(fEntries->size());
}

template <typename Value>
bool GStringNumberMap<Value>::Contains(const UnicodeString& name) const
{
    return fEntries->contains(name);
}

template <typename Value>
bool GStringNumberMap<Value>::GetValue(const UnicodeString& name, Value& value) const
{
    return LookUp(*fEntries, name, value);
}

template <typename Value>
bool GStringNumberMap<Value>::GetValue(const UnicodeString& name, Value& value, Value defaultValue) const
{
    // Set before the lookup, which overwrites it only on a hit. The result still tells whether the
    // name was found.
    value = defaultValue;
    return GetValue(name, value);
}

// The parameter is a local copy that doubles as the result: with a default of -1, a missing name
// leaves it at -1.
template <typename Value>
Value GStringNumberMap<Value>::ToValue(const UnicodeString& name, Value defaultValue) const
{
    GetValue(name, defaultValue);
    return defaultValue;
}

// The member bodies stand in this source file, so a further value type needs its own line here
// before other files can link to it.
template class GStringNumberMap<int>;
template class GStringNumberMap<__int64>;

int CStringInt32Map::IncValue(const UnicodeString& name, int delta)
{
    // A missing name starts at 0. On an empty map, adding 5 to "a" returns 5, and then adding -2
    // returns 3.
    return (*fEntries)[name] += delta;
}

void CStringKeyMap::AddKeysTo(TStrings* lines) const
{
    AddAll(lines, std::views::keys(*fEntries));
}

void CStringKeyMap::GetKeys(TStrings* lines) const
{
    lines->Clear();
    AddKeysTo(lines);
}

// Walks the same map as AddKeysTo, so the n-th value belongs to the n-th key as long as the map
// does not change between the two calls.
void CStringKeyMap::AddValuesTo(UTL::CInt64Vector& values) const
{
    values.reserve(values.size() + getCount());
    for (const auto& [name, value] : *fEntries)
        values.push_back(value);
}

// Holds the texts by id and, once needed, an index from text to id. Changes to the texts must go
// through ChangeTexts or Add, or the index would go on giving old answers.
class CI64StrMap::Implementation {
public:
    using Texts = std::map<__int64, UnicodeString>;
    using Index = std::map<UnicodeString, __int64>;

    const Texts& GetTexts() const { return fTexts; }
    /// Drops the index, which the change may make wrong.
    Texts& ChangeTexts()
    {
        fIndex.reset();
        return fTexts;
    }

    void Add(__int64 id, const UnicodeString& text)
    {
        // `second` is false when the id existed and its text was replaced. The index would then
        // still list the old text, so it is dropped. A new id is entered in an existing index, and
        // without one nothing is built, which keeps filling the map cheap.
        if (!fTexts.insert_or_assign(id, text).second)
            fIndex.reset();
        else if (fIndex)
            fIndex->insert_or_assign(text, id);
    }

    const Index& GetIndex()
    {
        if (!fIndex) {
            // Built in a local map and moved in when complete, so an exception halfway leaves no
            // partial index.
            Index index;
            // The ids come in ascending order and later ones overwrite: if 3 and 7 both have the
            // text "a", this loop leaves "a" pointing to 7.
            for (const auto& [id, text] : fTexts)
                index.insert_or_assign(text, id);
            fIndex = std::move(index);
        }
        return *fIndex;
    }

private:
    Texts fTexts;
    std::optional<Index> fIndex;
};

CI64StrMap::CI64StrMap() : fEntries(std::make_unique<Implementation>()) {}

// Both forms of copying end in the assignment from a pointer, where null and self-assignment are
// handled.
CI64StrMap::CI64StrMap(const CI64StrMap& other) : CI64StrMap(&other) {}

CI64StrMap::CI64StrMap(const CI64StrMap* other) : CI64StrMap()
{
    *this = other;
}

CI64StrMap& CI64StrMap::operator=(const CI64StrMap& other)
{
    return *this = &other;
}

CI64StrMap& CI64StrMap::operator=(const CI64StrMap* other)
{
    // Null empties the map, and assigning a map to itself changes nothing. Otherwise only the
    // texts are copied, and the index is built again at the next search by text.
    if (!other)
        Clear();
    else if (other != this)
        fEntries->ChangeTexts() = other->fEntries->GetTexts();
    return *this;
}

// Defined here because unique_ptr needs the complete Implementation class to delete it.
CI64StrMap::~CI64StrMap() = default;

void CI64StrMap::Add(__int64 id, const UnicodeString& text)
{
    fEntries->Add(id, text);
}

// Creates an empty text for an unknown id, even though the method is const. Write through the
// reference at once: after a search by text has rebuilt the index, a write through an old
// reference would no longer drop it.
UnicodeString& CI64StrMap::operator[](__int64 id) const
{
    return fEntries->ChangeTexts()[id];
}

// Returns 1 if the id was there, otherwise 0.
int CI64StrMap::Erase(__int64 id) const
{
    return static_cast<int>(fEntries->ChangeTexts().erase(id));
}

void CI64StrMap::Delete(const UnicodeString& text) const
{
    // Removes just the one id that the index gives for the text. Erase then drops the index, so
    // the next deletion by text has to build it again.
    if (__int64 id = 0; GetKey(id, text))
        Erase(id);
}

void CI64StrMap::Clear()
{
    fEntries->ChangeTexts().clear();
}

bool CI64StrMap::IsEmpty() const
{
    return fEntries->GetTexts().empty();
}

int CI64StrMap::GetCount() const
{
    return static_cast<int>(fEntries->GetTexts().size());
}

bool CI64StrMap::Contains(__int64 id) const
{
    return fEntries->GetTexts().contains(id);
}

// Adds nothing for an unknown id, unlike operator[]. The reference points into the map or to the
// shared empty text, so it must not be used after the entry is erased.
const UnicodeString& CI64StrMap::GetString(__int64 id) const
{
    const auto found = fEntries->GetTexts().find(id);
    return found == fEntries->GetTexts().end() ? kEmptyString : found->second;
}

// Const, but may build the index, so simultaneous calls on one map from several threads need a
// lock. On a miss `id` keeps its value.
bool CI64StrMap::GetKey(__int64& id, const UnicodeString& text) const
{
    return LookUp(fEntries->GetIndex(), text, id);
}

// Gives 0 for a missing text, which looks the same as a text stored under the id 0; GetKey tells
// them apart.
__int64 CI64StrMap::Find(const UnicodeString& text) const
{
    __int64 id = 0;
    GetKey(id, text);
    return id;
}

void CI64StrMap::AddStringsTo(TStrings* lines) const
{
    const CStringsUpdate update(lines);
    AddAll(lines, std::views::values(fEntries->GetTexts()));
}

void CI64StrMap::GetStrings(TStrings* lines) const
{
    lines->Clear();
    AddStringsTo(lines);
}

UnicodeString CI64StrMap::GetCommaText() const
{
    return ListOf(std::views::values(fEntries->GetTexts())).GetCommaText();
}

// Appends in ascending order of the ids when the list is unsorted. The list becomes the owner of
// its objects, as AddStringIdPair sets this.
void CI64StrMap::AddStringIdPairsTo(TStringList* list) const
{
    for (const auto& [id, text] : fEntries->GetTexts())
        AddStringIdPair(list, text, id);
}

void CI64StrMap::GetStringIdPairs(TStringList* list) const
{
    list->Clear();
    AddStringIdPairsTo(list);
}

void CI64StrMap::SetStringIdPairs(const TStringList* list, __int64 skipId)
{
    Clear();
    for (int i = 0; i < list->GetCount(); ++i) {
        // A line without an id object counts as 0, so a `skipId` of 0 leaves out these lines.
        // Where several lines have the same id, the last text stays.
        if (const __int64 id = GetIdAt(list, i); id != skipId)
            Add(id, list->GetString(i));
    }
}

} // namespace BTL

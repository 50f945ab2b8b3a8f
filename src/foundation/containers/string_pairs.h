#pragma once

#include "platform/rtl/string_list.h"

#include <utility>
#include <vector>

namespace BTL {

struct CStringPair : std::pair<UnicodeString, UnicodeString> {
    using pair::pair;
};

/// Pairs of texts in the order of adding, duplicates included.
class BTL_API CStringPairs : public std::vector<CStringPair> {
public:
    void Add(const UnicodeString& first, const UnicodeString& second);
    /// From lines of the form first=second, both trimmed. Lines without "=" are skipped.
    void Add(const TStrings* lines);
    /// Line by line, as far as the shorter list goes.
    void Add(const TStrings* firsts, const TStrings* seconds);
    void Clear();

    int getCount() const;
    /// The index is not checked.
    const CStringPair& getItem(int index) const;
    /// Case counts. Null when there is none; otherwise valid until the list is changed.
    const CStringPair* FindFirst(const UnicodeString& text) const;
    const CStringPair* FindSecond(const UnicodeString& text) const;

    // "Get" clears the list first. Every new line gets `object`.
    void AddPairsTo(TStrings* lines) const;
    void GetPairs(TStrings* lines) const;
    void AddFirstsTo(TStrings* list, TObject* object = nullptr) const;
    void AddSecondsTo(TStrings* list, TObject* object = nullptr) const;
    void AddFirstsInFrontTo(TStrings* list, TObject* object = nullptr) const;
    void AddSecondsInFrontTo(TStrings* list, TObject* object = nullptr) const;
    void GetFirsts(TStrings* list, TObject* object = nullptr) const;
    void GetSeconds(TStrings* list, TObject* object = nullptr) const;

    void SortByFirstLengths(bool longestFirst);
    void SortBySecondLengths(bool longestFirst);

    UnicodeString GetText(const UnicodeString& innerSeparator, const UnicodeString& outerSeparator) const;
    /// Binds each field named by a first to the parameter named by its second: "Kind=:k and (Valid=1)". A first without
    /// a second is a ready condition. Both are SQL, and so must not come from a user.
    UnicodeString GetSQLParamFilter() const;
    UnicodeString GetSQLParamFilter(const UnicodeString& parameterPrefix) const;
    /// "first=second" of the only pair; empty for any other number of them.
    UnicodeString GetSQLMasterLink() const;

    // For pairs of a macro and a folder, whose final delimiter does not count. The first pair that occurs is replaced,
    // once.
    UnicodeString ReplaceMacroToPath(const UnicodeString& text) const;
    /// Repeats until no macro is left; macros that contain themselves are given up after a hundred passes.
    UnicodeString ReplaceMacroToPathRecursive(const UnicodeString& text) const;
    /// The folder may have any case, but must end where a path element ends.
    UnicodeString ReplacePathToMacro(const UnicodeString& text) const;
};

} // namespace BTL

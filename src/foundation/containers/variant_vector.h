#pragma once

#include "platform/rtl/variant.h"

#include <vector>

namespace UTL {
class CVariants;
}

namespace BTL {

/// A row of the framework's Variants. What their comparisons and casts raise passes through.
class BTL_API CVariants : public std::vector<Variant> {
public:
    CVariants() = default;
    /// Reserves room and creates no elements.
    explicit CVariants(unsigned capacity);
    CVariants(const UTL::CVariants& values);
    CVariants& operator=(const UTL::CVariants& values);

    void Assign(const UTL::CVariants& values);
    /// Takes the elements of an array; any other value becomes the only element.
    void AssignArray(const Variant& values);
    void AddVariantsTo(UTL::CVariants& target) const;
    /// Clears the target first.
    void GetVariants(UTL::CVariants& target) const;

    bool operator==(const CVariants& other) const;
    bool operator<(const CVariants& other) const;
    // A single value equals only a vector of one element. It is above an empty vector, and else stands against the
    // first element.
    bool operator==(const Variant& value) const;
    bool operator<(const Variant& value) const;
    bool operator==(int value) const;
    bool operator<(int value) const;

    int getCount() const;
    /// Both raise EListError for a bad index.
    const Variant& getItem(int index) const;
    void setItem(int index, Variant value);

    /// An array of Variants whose first index is 0.
    Variant getVarArray() const;
    /// The types are not written: on setting, a numeric text becomes a number, and an empty one Null.
    UnicodeString getCommaText() const;
    void setCommaText(const UnicodeString& text);
};

} // namespace BTL

#pragma once

#include "foundation/core/pascal_object.h"
#include "platform/rtl/string_builder.h"

#include <cstddef>

namespace BTL {

/// Builds a text piece by piece without copying it again for each piece.
class BTL_API CStringBuilder {
public:
    CStringBuilder();
    explicit CStringBuilder(int capacity);
    ~CStringBuilder();

    CStringBuilder& operator<<(wchar_t character);
    CStringBuilder& operator<<(const UnicodeString& text);
    /// A literal in the system's code page.
    template <std::size_t N>
    CStringBuilder& operator<<(const char (&literal)[N])
    {
        return *this << UnicodeString(literal);
    }

    /// 0 while the builder is empty.
    wchar_t LastChar() const;
    UnicodeString ToString() const;

private:
    GPascalObject<TStringBuilder> fBuilder;
};

} // namespace BTL

#pragma once

#include "platform/rtl/strings.h"

#include <vector>

namespace System {

struct DesignValue {
    enum class Kind { Number, Text, Identifier, List };

    Kind kind = Kind::List;
    UnicodeString text;
    std::vector<DesignValue> items;
};

struct DesignProperty {
    int line = 0;
    /// Such as Font, Name.
    std::vector<UnicodeString> path;
    DesignValue value;
};

/// One component's block in a design.
struct DesignNode {
    int line = 0;
    /// Empty when the block changes a component that an ancestor's design has made.
    UnicodeString className;
    UnicodeString name;
    std::vector<DesignProperty> properties;
    std::vector<DesignNode> children;
};

/// Raises EReadError through ThrowDesignError().
DesignNode ParseDesign(const UnicodeString& designName, std::wstring_view text);

[[noreturn]] void ThrowDesignError(const UnicodeString& designName, int line, const UnicodeString& problem);

} // namespace System

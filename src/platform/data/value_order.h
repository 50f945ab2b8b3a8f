#pragma once

#include "platform/rtl/text_utils.h"
#include "platform/rtl/variant.h"

namespace System {

/// Orders any two values of a column, which need not be of one type: NULL, then numbers and dates, then texts in the
/// user's language without regard to case. Below, equal to or above zero.
inline int CompareColumnValues(const Variant& left, const Variant& right)
{
    const auto rank = [](const Variant& value) { return value.IsNull() ? 0 : VarIsStr(value) ? 2 : 1; };
    if (rank(left) != rank(right) || left.IsNull())
        return rank(left) - rank(right);
    if (VarIsStr(left))
        return AnsiCompareText(VarToStr(left), VarToStr(right));
    return (left > right) - (left < right);
}

} // namespace System

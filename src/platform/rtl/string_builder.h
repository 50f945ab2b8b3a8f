#pragma once

#include "platform/rtl/strings.h"

namespace System {

/// Collects a text piece by piece.
class TStringBuilder {
public:
    explicit TStringBuilder(int capacity = 0) { fText.Reserve(capacity); }

    TStringBuilder& Append(const UnicodeString& text)
    {
        fText.Append(text);
        return *this;
    }

    TStringBuilder& Append(wchar_t character)
    {
        fText += character;
        return *this;
    }

    int GetLength() const { return fText.Length(); }

    /// Counts from 0; raises ERangeError outside the text.
    wchar_t GetChar(int index) const { return fText[index + 1]; }

    /// A copy of its own size, so that it does not keep the builder's spare room alive.
    UnicodeString ToString() const { return fText.view(); }

private:
    UnicodeString fText;
};

} // namespace System

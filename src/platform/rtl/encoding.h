#pragma once

#include "platform/rtl/dynamic_array.h"
#include "platform/rtl/strings.h"

#include <span>

namespace System {

/// Converts between text and the bytes of one code page.
class FRAMEWORK_API TEncoding {
public:
    explicit constexpr TEncoding(unsigned codePage) : fCodePage(codePage) {}

    // The standard encodings belong to the framework and are never freed.
    static TEncoding* Default(); ///< The system's code page.
    static TEncoding* UTF8();
    static TEncoding* Unicode(); ///< UTF-16, low byte first.
    static TEncoding* BigEndianUnicode();
    static bool IsStandardEncoding(const TEncoding* encoding);

    /// Returns the length of the byte-order mark that `bytes` start with. A null `encoding` is set to the one that the
    /// mark names, or to Default() without a mark; for any other only its own mark counts.
    static int GetBufferEncoding(std::span<const Byte> bytes, const TEncoding*& encoding);

    unsigned GetCodePage() const { return fCodePage; }

    /// The byte-order mark; empty when the encoding has none.
    TBytes GetPreamble() const;

    /// Neither adds nor removes a byte-order mark.
    TBytes GetBytes(std::wstring_view text) const;
    UnicodeString GetString(std::span<const Byte> bytes) const;

private:
    unsigned fCodePage;
};

} // namespace System

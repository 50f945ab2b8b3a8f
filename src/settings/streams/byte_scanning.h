#pragma once

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/text_utils.h"

#include <istream>
#include <optional>

// The loops that the readers for framework streams and for standard streams share.

namespace BTL::Scanning {

/// Nothing at the end.
inline std::optional<char> NextByte(TStream* stream)
{
    char byte = 0;
    return stream->Read(&byte, 1) == 1 ? std::optional(byte) : std::nullopt;
}

inline std::optional<char> NextByte(std::istream& stream)
{
    char byte = 0;
    return stream.get(byte) ? std::optional(byte) : std::nullopt;
}

inline void Unget(TStream* stream)
{
    stream->Seek(-1, soCurrent);
}

inline void Unget(std::istream& stream)
{
    stream.unget();
}

inline auto Is(char wanted)
{
    return [wanted](char byte) { return byte == wanted; };
}

/// Consumes and returns the first byte that `stops` accepts.
template <typename Stream, typename Predicate>
std::optional<char> SkipTo(Stream& stream, Predicate stops)
{
    std::optional<char> byte = NextByte(stream);
    while (byte && !stops(*byte))
        byte = NextByte(stream);
    return byte;
}

struct Run {
    AnsiString text;
    /// The byte that ended the text, which is consumed; nothing when the end of the stream did.
    std::optional<char> stop;
};

template <typename Stream, typename Predicate>
Run ReadTo(Stream& stream, Predicate stops)
{
    Run run;
    while ((run.stop = NextByte(stream)) && !stops(*run.stop))
        run.text += *run.stop;
    return run;
}

/// An optional '-' and digits. With `unget`, a first byte that is neither is given back.
template <typename Stream>
AnsiString ReadIntegerText(Stream& stream, bool unget)
{
    const Run run = ReadTo(stream, [isFirst = true](char byte) mutable {
        const bool isSign = std::exchange(isFirst, false) && byte == '-';
        return !isSign && !IsAsciiDigit(byte);
    });
    if (unget && run.stop && run.text.IsEmpty())
        Unget(stream);
    return run.text;
}

/// A negative limit is none.
template <typename Stream>
__int64 CountLineFeeds(Stream& stream, __int64 maxBytes)
{
    __int64 count = 0;
    for (std::optional<char> byte; maxBytes-- != 0 && (byte = NextByte(stream));)
        count += *byte == '\n';
    return count;
}

/// Where the line that holds `position` starts. An LF belongs to the line that it ends.
template <typename Stream, typename Seek>
__int64 FindLineStart(Stream& stream, __int64 position, Seek seek)
{
    for (; position > 0; --position) {
        seek(position - 1);
        if (NextByte(stream) == '\n')
            break;
    }
    return position;
}

/// Hands each byte to `take`, up to and including the first occurrence of the pattern, and says whether there was one.
/// An empty pattern never occurs.
template <typename Sink>
bool ReadThrough(TStream* stream, std::string_view pattern, Sink take)
{
    std::string window;
    return SkipTo(stream,
                  [&](char byte) {
                      take(byte);
                      window += byte;
                      if (window.size() > pattern.size())
                          window.erase(0, 1);
                      return !pattern.empty() && window == pattern;
                  })
        .has_value();
}

/// The bytes of a text in one piece; a short read raises the framework's read error.
inline AnsiString ReadExactly(TStream* stream, __int64 count)
{
    // Checked before the text is made, so that a damaged length cannot claim the memory.
    if (count != 0 && (count < 0 || count > INT32_MAX || count > stream->GetSize() - stream->GetPosition()))
        throw EReadError(FormatText(L"Cannot read %lld bytes from the stream", count));
    AnsiString bytes;
    bytes.SetLength(static_cast<int>(count));
    stream->ReadBuffer(bytes.data(), bytes.Length());
    return bytes;
}

/// Lets a look at another place work in any state, and afterwards puts position and state back.
class Bookmark {
public:
    explicit Bookmark(std::istream& stream) : fStream(stream), fState(stream.rdstate())
    {
        stream.clear();
        fPosition = stream.tellg();
    }
    Bookmark(const Bookmark&) = delete;
    Bookmark& operator=(const Bookmark&) = delete;
    ~Bookmark() noexcept(false)
    {
        Seek(fPosition);
        fStream.clear(fState);
    }

    __int64 GetPosition() const { return fPosition; }
    void Seek(__int64 position) const
    {
        fStream.clear();
        fStream.seekg(position);
    }

private:
    std::istream& fStream;
    std::ios_base::iostate fState;
    __int64 fPosition = 0;
};

} // namespace BTL::Scanning

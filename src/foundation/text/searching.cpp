#include "foundation/text/searching.h"

#include "foundation/text/characters.h"
#include "foundation/text/raw_text.h"
#include "platform/rtl/win32.h"

namespace BTL {
namespace {

void CheckStart(int start, int length)
{
    if (start < 1)
        Detail::ThrowIndexError(start, length);
}

template <Twin Text>
int UndoubledPos(const Text& text, CharOf<Text> character, int start)
{
    int pos = text.Pos(character, start);
    while (pos > 0 && pos < text.Length() && text[pos + 1] == character)
        pos = text.Pos(character, pos + 2);
    return pos;
}

/// The position of the bracket that closes the one at `openPos`; beyond the text when there is none.
template <Twin Text>
int ClosingPos(const Text& text, int openPos, CharOf<Text> open, CharOf<Text> close, CharOf<Text> escape)
{
    int depth = 1;
    int pos = openPos + 1;
    for (; pos <= text.Length(); ++pos) {
        const auto character = text[pos];
        if (character == close) {
            if (--depth == 0)
                break;
        } else if (character == open) {
            ++depth;
        } else if (character == escape && escape != 0) {
            ++pos;
        }
    }
    return pos;
}

/// Works from the end: an escape goes, and protects the character before it.
template <Twin Text>
Text WithoutEscapes(const Text& text, CharOf<Text> escape)
{
    std::basic_string<CharOf<Text>> kept;
    for (int pos = text.Length(); pos > 0; --pos) {
        if (text[pos] == escape && --pos == 0)
            break;
        kept += text[pos];
    }
    std::ranges::reverse(kept);
    return kept;
}

} // namespace

int CharPos(const wchar_t* text, wchar_t character)
{
    return UTL::find_first_of(character, text, 0) + 1;
}

int CharPos(const char* text, char character)
{
    return UTL::find_first_of(character, text, 0) + 1;
}

template <Twin Text>
int Pos(const Text& text, CharOf<Text> character)
{
    return text.Pos(character);
}

template <Twin Text>
int Pos(const Text& text, TextArg<Text> sub, int start)
{
    return text.Pos(sub, std::max(start, 1));
}

template <Twin Text>
int Pos_N2(const Text& text, CharOf<Text> character)
{
    return UndoubledPos(text, character, 1);
}

template <Twin Text>
int PosIC(const Text& text, TextArg<Text> sub)
{
    return text.UpperCase().Pos(sub.UpperCase());
}

template <Twin Text>
int CharRPos(const Text& text, CharOf<Text> character, int start)
{
    return RPos(text, Text(character), start);
}

template <Twin Text>
int RPos(const Text& text, TextArg<Text> sub, int end)
{
    const auto searched = end < 0 ? text.view() : text.view().substr(0, end);
    const std::size_t offset = searched.rfind(sub.view());
    return sub.IsEmpty() || offset == searched.npos ? 0 : static_cast<int>(offset) + 1;
}

template <Twin Text>
int RIPos(const Text& text, TextArg<Text> sub, int end)
{
    return RPos(text.UpperCase(), sub.UpperCase(), end);
}

bool BeginsWith(const UnicodeString& text, const UnicodeString& sub, int pos)
{
    return pos >= 1 && pos - 1 <= text.Length() && text.view().substr(pos - 1).starts_with(sub.view());
}

int EndsWith(const UnicodeString& text, const UnicodeString& sub)
{
    return !sub.IsEmpty() && text.view().ends_with(sub.view()) ? text.Length() - sub.Length() + 1 : 0;
}

int IEndsWith(const UnicodeString& text, const UnicodeString& sub)
{
    return EndsWith(text.UpperCase(), sub.UpperCase());
}

wchar_t CharUpperW(wchar_t character)
{
    wchar_t buffer[] = {character, 0};
    return *::CharUpperW(buffer);
}

char CharUpperW(char character)
{
    char buffer[] = {character, 0};
    return *::CharUpperA(buffer);
}

template <Twin Text>
int ShortCutPos(const Text& text, CharOf<Text> marker)
{
    const int pos = Pos_N2(text, marker);
    return pos < text.Length() ? pos : 0;
}

template <Twin Text>
Text ClearShortCut(const Text& text, CharOf<Text> marker)
{
    Text result;
    int start = 1;
    while (const int pos = UndoubledPos(text, marker, start)) {
        result += text.SubString(start, pos - start);
        start = pos + 1;
    }
    return result + text.SubString(start);
}

template <Twin Text>
Text ConsumeLeftSubString(Text& text, TextArg<Text> delimiter, bool takeAll)
{
    const int pos = text.Pos(delimiter);
    if (pos == 0)
        return takeAll ? std::exchange(text, Text()) : Text();
    Text left = text.SubString(1, pos - 1);
    text.Delete(1, pos);
    return left;
}

template <Twin Text>
void GetSubStrings(const Text& text, TextArg<Text> delimiter, Text& left, Text& right)
{
    right = text;
    left = ConsumeLeftSubString(right, delimiter, true);
}

template <Twin Text>
Text& DeleteLeft(Text& text, int count)
{
    return text.Delete(1, count);
}

template <Twin Text>
Text LeftSubString(const Text& text, int count)
{
    return text.SubString(1, count);
}

template <Twin Text>
Text LeftSubStringUntil(const Text& text, CharOf<Text> character)
{
    const int pos = text.Pos(character);
    return pos == 0 ? text : text.SubString(1, pos - 1);
}

template <Twin Text>
Text& DeleteRight(Text& text, int count)
{
    return text.SetLength(text.Length() - std::max(count, 0));
}

template <Twin Text>
Text RightSubString(const Text& text, int count)
{
    return text.SubString(text.Length() - std::max(count, 0) + 1);
}

template <Twin Text>
Text& DeleteRightAt(Text& text, int pos)
{
    return text.Delete(std::max(pos, 1), text.Length());
}

template <Twin Text>
Text RightSubStringAt(const Text& text, int pos)
{
    return text.SubString(pos);
}

UnicodeString Delete1stSubString(UnicodeString& text, const UnicodeString& sub)
{
    return text.Delete(text.Pos(sub), sub.Length());
}

template <Twin Text>
Text DelimSubString2(const Text& text, CharOf<Text> open, CharOf<Text> close, int start)
{
    if (text.IsEmpty())
        return {};
    CheckStart(start, text.Length());
    const int openPos = text.Pos(open, start);
    const int closePos = openPos > 0 ? text.Pos(close, openPos + 1) : 0;
    return closePos > 0 ? text.SubString(openPos + 1, closePos - openPos - 1) : Text();
}

template <Twin Text>
Text DelimSubString(const Text& text, CharOf<Text> delimiter, int start)
{
    return DelimSubString2(text, delimiter, delimiter, start);
}

template <Twin Text>
Text GetWord(const Text& text, int& pos, CharOf<Text> delimiter)
{
    const int length = text.Length();
    CheckStart(pos, length);
    if (pos > length)
        return {};

    const int start = text.Pos(delimiter, pos);
    if (start == 0 || start == length) {
        pos = length;
        return {};
    }
    pos = start + 1;
    // The tables for the two widths are alike.
    if (!IsMarked(UTL::GetWordCharsW(), text[pos]))
        return {};
    int end = pos;
    while (end <= length && IsMarked(UTL::GetWordChars2W(), text[end]))
        ++end;
    pos = std::min(end, length);
    return text.SubString(start, end - start);
}

template <Twin Text>
Text GetWord(const Text& text, CharOf<Text> delimiter)
{
    int pos = 1;
    return GetWord(text, pos, delimiter);
}

template <Twin Text>
Text GetSubString(const Text& text, int& pos, bool skipBlanks, CharOf<Text> open, CharOf<Text> close,
                  CharOf<Text> escape)
{
    const int length = text.Length();
    CheckStart(pos, length);
    const int start = pos;
    while (pos <= length && (skipBlanks ? IsBlankOrControl(text[pos]) : text[pos] != open))
        ++pos;
    if (skipBlanks && IsBlankOrControl(open) && pos > start)
        --pos;
    if (pos > length || text[pos] != open)
        return {};

    const int openPos = pos;
    const int closePos = ClosingPos(text, openPos, open, close, escape);
    pos = closePos + 1;
    if (closePos > length)
        return {};
    const Text content = text.SubString(openPos + 1, closePos - openPos - 1);
    return escape == 0 ? content : WithoutEscapes(content, escape);
}

template <Twin Text>
Text GetSubString(const Text& text, bool skipBlanks, CharOf<Text> open, CharOf<Text> close, CharOf<Text> escape)
{
    int pos = 1;
    return GetSubString(text, pos, skipBlanks, open, close, escape);
}

template <Twin Text>
Text DeleteSubStrings(const Text& text, CharOf<Text> open, CharOf<Text> close)
{
    Text result;
    int start = 1;
    while (const int openPos = text.Pos(open, start)) {
        const int closePos = ClosingPos(text, openPos, open, close, {});
        if (closePos > text.Length())
            break;
        result += text.SubString(start, openPos - start + 1);
        result += close;
        start = closePos + 1;
    }
    return result + text.SubString(start);
}

#define INSTANTIATE(Text)                                                                                              \
    template int Pos(const Text&, CharOf<Text>);                                                                       \
    template int Pos(const Text&, const Text&, int);                                                                   \
    template int Pos_N2(const Text&, CharOf<Text>);                                                                    \
    template int PosIC(const Text&, const Text&);                                                                      \
    template int CharRPos(const Text&, CharOf<Text>, int);                                                             \
    template int RPos(const Text&, const Text&, int);                                                                  \
    template int RIPos(const Text&, const Text&, int);                                                                 \
    template int ShortCutPos(const Text&, CharOf<Text>);                                                               \
    template Text ClearShortCut(const Text&, CharOf<Text>);                                                            \
    template Text ConsumeLeftSubString(Text&, const Text&, bool);                                                      \
    template void GetSubStrings(const Text&, const Text&, Text&, Text&);                                               \
    template Text& DeleteLeft(Text&, int);                                                                             \
    template Text LeftSubString(const Text&, int);                                                                     \
    template Text LeftSubStringUntil(const Text&, CharOf<Text>);                                                       \
    template Text& DeleteRight(Text&, int);                                                                            \
    template Text RightSubString(const Text&, int);                                                                    \
    template Text& DeleteRightAt(Text&, int);                                                                          \
    template Text RightSubStringAt(const Text&, int);                                                                  \
    template Text DelimSubString2(const Text&, CharOf<Text>, CharOf<Text>, int);                                       \
    template Text DelimSubString(const Text&, CharOf<Text>, int);                                                      \
    template Text GetWord(const Text&, int&, CharOf<Text>);                                                            \
    template Text GetWord(const Text&, CharOf<Text>);                                                                  \
    template Text GetSubString(const Text&, int&, bool, CharOf<Text>, CharOf<Text>, CharOf<Text>);                     \
    template Text GetSubString(const Text&, bool, CharOf<Text>, CharOf<Text>, CharOf<Text>);                           \
    template Text DeleteSubStrings(const Text&, CharOf<Text>, CharOf<Text>);

BTL_INSTANTIATE_TWINS(INSTANTIATE)

} // namespace BTL

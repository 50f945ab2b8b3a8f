#include "foundation/text/editing.h"

#include "foundation/containers/string_lists.h"
#include "foundation/text/characters.h"
#include "foundation/text/searching.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/text_utils.h"

namespace BTL {
namespace {

/// Tells, character by character, whether a walk through a text is within quotes.
class QuoteTracker {
public:
    explicit QuoteTracker(const UnicodeString& quoteChars) : fQuoteChars(quoteChars) {}

    /// True for the quotes themselves too.
    bool IsQuoted(wchar_t character)
    {
        if (fOpenQuote != 0) {
            if (character == fOpenQuote)
                fOpenQuote = 0;
            return true;
        }
        if (fQuoteChars.Pos(character) > 0)
            fOpenQuote = character;
        return fOpenQuote != 0;
    }

private:
    UnicodeString fQuoteChars;
    wchar_t fOpenQuote = 0;
};

bool MarkStandsAt(const UnicodeString& text, const UnicodeString& mark, int pos)
{
    return !mark.IsEmpty() && BeginsWith(text, mark, pos);
}

/// A position of 0 replaces nothing.
template <Twin Text>
Text ReplaceAndCut(Text text, int pos, int count, const Text& newText, int maxLength)
{
    if (pos > 0)
        text.Delete(pos, count).Insert(newText, pos);
    return maxLength > 0 ? text.SubString(1, maxLength) : text;
}

/// The items of the next pair of parentheses.
CStringList ParenthesisedItems(const UnicodeString& text, int start)
{
    return CStringList(DelimSubString2(text, '(', ')', start));
}

UnicodeString ExpandMacro(const UnicodeString& text, const UnicodeString& head, const UnicodeString& body)
{
    const UnicodeString name = LeftSubStringUntil(head, '(');
    const CStringList parameters = ParenthesisedItems(head, 1);
    UnicodeString result;
    int start = 1;
    while (const int namePos = text.Pos(name, start)) {
        const int closePos = text.Pos(L')', namePos);
        if (closePos == 0)
            break;
        const CStringList arguments = ParenthesisedItems(text, namePos);
        UnicodeString expansion = body;
        for (int i = 0; i < std::min(parameters.GetCount(), arguments.GetCount()); ++i)
            expansion = ExchangeAll(expansion, L"%" + parameters[i], arguments[i]);
        result += text.SubString(start, namePos - start) + expansion;
        start = closePos + 1;
    }
    return result + text.SubString(start);
}

} // namespace

template <Twin Text>
Text DeleteChars(const Text& text, CharOf<Text> character)
{
    return ExchangeAll(text, character, Text());
}

template <Twin Text>
Text ClearBlanks(const Text& text)
{
    return DeleteChars(text.Trim(), ' ');
}

template <Twin Text>
Text CharReplace(const Text& text, CharOf<Text> oldCharacter, CharOf<Text> newCharacter)
{
    return ExchangeAll(text, oldCharacter, Text(newCharacter));
}

template <Twin Text>
bool IsQuotedStr(const Text& text, CharOf<Text> quote)
{
    return text.Length() > 1 && text.view().starts_with(quote) && text.view().ends_with(quote);
}

template <Twin Text>
Text ExtractQuotedStr(const Text& text, CharOf<Text> quote)
{
    auto inner = text.view();
    if (inner.starts_with(quote))
        inner.remove_prefix(1);
    if (inner.ends_with(quote))
        inner.remove_suffix(1);
    return inner;
}

template <Twin Text>
Text TransformToValidIdent(const Text& text, CharOf<Text> replacement)
{
    Text result;
    for (int pos = 1; pos <= text.Length(); ++pos) {
        const auto character = text[pos];
        if (IsAsciiLetter(character) || character == '_' || (pos > 1 && IsAsciiDigit(character)))
            result += character;
        else if (replacement != 0)
            result += replacement;
    }
    return result;
}

template <Twin Text>
Text TransformToValidIdent(const Text& text, CharOf<Text> replacement, TextArg<Text> prefix)
{
    static int inventedNames = 0;
    const Text name = TransformToValidIdent(text, replacement);
    return name.IsEmpty() ? prefix + Text(IntToStr(++inventedNames)) : name;
}

UnicodeString DelDelimitedSubStrings(const UnicodeString& text, const UnicodeString& beginMark,
                                     const UnicodeString& endMark, const UnicodeString& quoteChars)
{
    UnicodeString result;
    QuoteTracker quotes(quoteChars);
    int depth = 0;
    for (int pos = 1; pos <= text.Length();) {
        const bool quoted = quotes.IsQuoted(text[pos]);
        if (!quoted && MarkStandsAt(text, beginMark, pos)) {
            ++depth;
            pos += beginMark.Length();
        } else if (!quoted && depth > 0 && MarkStandsAt(text, endMark, pos)) {
            --depth;
            pos += endMark.Length();
        } else {
            if (depth == 0)
                result += text[pos];
            ++pos;
        }
    }
    return result;
}

template <Twin Text>
Text Exchange1stSubStr(const Text& text, TextArg<Text> oldText, TextArg<Text> newText, int maxLength)
{
    return ReplaceAndCut(text, text.Pos(oldText), oldText.Length(), newText, maxLength);
}

UnicodeString Exchange1stSubStrIC(const UnicodeString& text, const UnicodeString& oldText, const UnicodeString& newText,
                                  int maxLength)
{
    return ReplaceAndCut(text, AnsiLowerCase(text).Pos(AnsiLowerCase(oldText)), oldText.Length(), newText, maxLength);
}

template <Twin Text>
void Exchange1stSubStrs(TStrings* lines, const Text& oldText, TextArg<Text> newText, int maxLength)
{
    for (int i = 0; i < lines->GetCount(); ++i)
        lines->SetString(i, Exchange1stSubStr(Text(lines->GetString(i)), oldText, newText, maxLength));
}

template <Twin Text>
Text ExchangeAll(const Text& text, TextArg<Text> oldText, TextArg<Text> newText)
{
    return Text(StringReplace(text, UnicodeString(oldText), UnicodeString(newText), {rfReplaceAll}));
}

template <Twin Text>
Text ExchangeAll(const Text& text, CharOf<Text> character, TextArg<Text> newText)
{
    Text result;
    int start = 1;
    while (const int pos = text.Pos(character, start)) {
        result.Append(text.view().substr(start - 1, pos - start)).Append(newText);
        start = pos + 1;
    }
    return result += text.SubString(start);
}

UnicodeString ExchangeAll(const UnicodeString& text, const UnicodeString& oldText, const UnicodeString& newText,
                          const UnicodeString& quoteChars)
{
    UnicodeString result;
    QuoteTracker quotes(quoteChars);
    for (int pos = 1; pos <= text.Length();) {
        if (!quotes.IsQuoted(text[pos]) && MarkStandsAt(text, oldText, pos)) {
            result += newText;
            pos += oldText.Length();
        } else {
            result += text[pos++];
        }
    }
    return result;
}

template <Twin Text>
Text ApplyMacro(const Text& text, TextArg<Text> macroHead, TextArg<Text> body)
{
    return macroHead.Pos('(') == 0 ? ExchangeAll(text, macroHead, body) : Text(ExpandMacro(text, macroHead, body));
}

#define INSTANTIATE(Text)                                                                                              \
    template Text DeleteChars(const Text&, CharOf<Text>);                                                              \
    template Text ClearBlanks(const Text&);                                                                            \
    template Text CharReplace(const Text&, CharOf<Text>, CharOf<Text>);                                                \
    template bool IsQuotedStr(const Text&, CharOf<Text>);                                                              \
    template Text ExtractQuotedStr(const Text&, CharOf<Text>);                                                         \
    template Text TransformToValidIdent(const Text&, CharOf<Text>);                                                    \
    template Text TransformToValidIdent(const Text&, CharOf<Text>, const Text&);                                       \
    template Text Exchange1stSubStr(const Text&, const Text&, const Text&, int);                                       \
    template void Exchange1stSubStrs(TStrings*, const Text&, const Text&, int);                                        \
    template Text ExchangeAll(const Text&, const Text&, const Text&);                                                  \
    template Text ExchangeAll(const Text&, CharOf<Text>, const Text&);                                                 \
    template Text ApplyMacro(const Text&, const Text&, const Text&);

BTL_INSTANTIATE_TWINS(INSTANTIATE)

} // namespace BTL

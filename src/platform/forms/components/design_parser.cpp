#include "platform/forms/components/design_parser.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/win32.h"

namespace System {
namespace {

constexpr wchar_t kEnd = 0;
constexpr wchar_t kByteOrderMark = 0xFEFF;

bool IsWordCharacter(wchar_t character)
{
    return character == L'_' || IsCharAlphaNumericW(character);
}

class Parser {
public:
    Parser(const UnicodeString& designName, std::wstring_view text) : fDesignName(designName), fRest(text) {}

    DesignNode ParseRoot()
    {
        DesignNode root = ParseBlock(ReadWord());
        if (Peek() != kEnd)
            Fail(L"Nothing may follow the root's block");
        return root;
    }

private:
    [[noreturn]] void Fail(const UnicodeString& problem) const { ThrowDesignError(fDesignName, fLine, problem); }

    /// The next character that is neither space nor comment.
    wchar_t Peek()
    {
        while (!fRest.empty()) {
            if (fRest.starts_with(L"//"))
                fRest.remove_prefix(std::min(fRest.find(L'\n'), fRest.size()));
            else if (fRest.front() > L' ' && fRest.front() != kByteOrderMark)
                return fRest.front();
            else if (Take() == L'\n')
                ++fLine;
        }
        return kEnd;
    }

    wchar_t Take()
    {
        if (fRest.empty())
            return kEnd;
        const wchar_t character = fRest.front();
        fRest.remove_prefix(1);
        return character;
    }

    bool Accept(wchar_t symbol) { return Peek() == symbol && Take(); }

    void Expect(wchar_t symbol)
    {
        if (!Accept(symbol))
            Fail(L"\"" + UnicodeString(symbol) + L"\" is expected");
    }

    template <typename Predicate>
    UnicodeString ReadWhile(Predicate belongs)
    {
        UnicodeString text;
        while (!fRest.empty() && belongs(fRest.front()))
            text += Take();
        return text;
    }

    UnicodeString ReadWord()
    {
        if (!IsWordCharacter(Peek()))
            Fail(Peek() == kEnd ? L"The design ends too early" : L"A name is expected");
        return ReadWhile(IsWordCharacter);
    }

    wchar_t ReadEscape()
    {
        switch (const wchar_t character = Take()) {
        case L'n': return L'\n';
        case L't': return L'\t';
        case L'"':
        case L'\\': return character;
        default: Fail(L"Unknown escape in a text");
        }
    }

    UnicodeString ReadText()
    {
        UnicodeString text;
        while (Accept(L'"')) {
            for (wchar_t character = Take(); character != L'"'; character = Take()) {
                if (character == kEnd || character == L'\n')
                    Fail(L"The text is not closed");
                text += character == L'\\' ? ReadEscape() : character;
            }
        }
        return text;
    }

    std::vector<DesignValue> ParseItems(wchar_t closing)
    {
        std::vector<DesignValue> items;
        while (!Accept(closing)) {
            if (!items.empty())
                Expect(L',');
            items.push_back(ParseValue());
        }
        return items;
    }

    DesignValue ParseValue()
    {
        using enum DesignValue::Kind;
        if (Accept(L'['))
            return {List, {}, ParseItems(L']')};
        if (Peek() == L'"')
            return {Text, ReadText(), {}};
        if (Peek() == L'-' || iswdigit(Peek()))
            return {Number, ReadWhile([](wchar_t c) { return c == L'-' || c == L'.' || IsWordCharacter(c); }), {}};
        return {Identifier, ReadWord(), {}};
    }

    DesignProperty ParseProperty(const UnicodeString& firstWord, int line)
    {
        DesignProperty property{line, {firstWord}, {}};
        while (Accept(L'.'))
            property.path.push_back(ReadWord());
        Expect(L'=');
        property.value = ParseValue();
        return property;
    }

    void ParseBounds(DesignNode& node)
    {
        static constexpr const wchar_t* kNames[] = {L"Left", L"Top", L"Width", L"Height"};
        const std::vector<DesignValue> numbers = ParseItems(L')');
        if (numbers.size() != 2 && numbers.size() != 4)
            Fail(L"Bounds are two or four numbers");
        for (std::size_t i = 0; i < numbers.size(); ++i)
            node.properties.push_back({fLine, {kNames[i]}, numbers[i]});
    }

    DesignNode ParseBlock(const UnicodeString& firstWord)
    {
        DesignNode node{fLine, {}, firstWord, {}, {}};
        if (IsWordCharacter(Peek()))
            node.className = std::exchange(node.name, ReadWord());
        if (Accept(L'('))
            ParseBounds(node);
        Expect(L'{');
        while (!Accept(L'}')) {
            const UnicodeString word = ReadWord();
            const int line = fLine;
            if (Peek() == L'=' || Peek() == L'.')
                node.properties.push_back(ParseProperty(word, line));
            else
                node.children.push_back(ParseBlock(word));
        }
        return node;
    }

    UnicodeString fDesignName;
    std::wstring_view fRest;
    int fLine = 1;
};

} // namespace

DesignNode ParseDesign(const UnicodeString& designName, std::wstring_view text)
{
    return Parser(designName, text).ParseRoot();
}

void ThrowDesignError(const UnicodeString& designName, int line, const UnicodeString& problem)
{
    throw EReadError(designName + L", line " + IntToStr(line) + L": " + problem);
}

} // namespace System

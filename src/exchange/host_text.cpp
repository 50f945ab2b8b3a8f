#include "exchange/host_text.h"

#include "platform/rtl/format.h"
#include "platform/rtl/win32.h"

#include <array>
#include <optional>

namespace CVAPP {

namespace {

bool IsAscii(std::wstring_view text)
{
    return std::ranges::all_of(text, [](wchar_t character) { return character < 0x80; });
}

/// Whether the bytes, read in the code page as Widen() reads them, are the text. Most texts fit the buffer, which
/// spares a string for every text that a test writes.
bool ReadsBackAs(const AnsiString& narrowed, std::wstring_view text)
{
    std::array<wchar_t, 256> buffer;
    if (text.size() > buffer.size())
        return Widen(narrowed.view()) == text;
    // A longer reading does not fit, and gives 0: no text with a character beyond ASCII is empty.
    const int length = MultiByteToWideChar(kAnsiCodePage, 0, narrowed.c_str(), narrowed.Length(), buffer.data(),
                                           static_cast<int>(buffer.size()));
    return std::wstring_view(buffer.data(), std::max(length, 0)) == text;
}

/// The text in the code page, where every character comes back from it as it was.
std::optional<AnsiString> InCodePage(std::wstring_view text)
{
    AnsiString narrowed = Narrow(text);
    if (IsAscii(text) || ReadsBackAs(narrowed, text))
        return narrowed;
    return std::nullopt;
}

bool SurvivesCodePage(wchar_t character)
{
    return character < 0x80 || InCodePage({&character, 1});
}

UnicodeString Code(wchar_t character)
{
    return FormatText(L"#%04X", character);
}

UnicodeString Spelling(wchar_t character)
{
    static constexpr std::pair<wchar_t, std::wstring_view> kSigns[] = {
        {L'\u03A9', L"Ohm"}, {L'\u2126', L"Ohm"}, {L'\u0394', L"Delta"}, {L'\u2264', L"<="}, {L'\u2265', L">="},
        {L'\u2212', L"-"},   {L'\u221E', L"inf"}, {L'\u00B5', L"u"},     {L'\u2009', L" "},  {L'\u202F', L" "},
    };
    if (character == L'\u03BC') // The Greek letter, in the place of the micro sign.
        return StorableText(L'\u00B5');
    for (const auto& [sign, name] : kSigns)
        if (character == sign)
            return name;

    const bool isLatinLetter = character >= L'\u00C0' && character <= L'\u024F';
    const UnicodeString nearest = Widen(Narrow({&character, 1}));
    return isLatinLetter && nearest != L"?" ? nearest : Code(character);
}

/// "é" may come as one character or as "e" followed by the combining accent, which the code page lacks. Composed, both
/// are the one character, and so one text in the host.
UnicodeString Composed(const UnicodeString& text)
{
    constexpr wchar_t kFirstCombiningMark = L'\u0300';
    if (std::ranges::all_of(text, [](wchar_t character) { return character < kFirstCombiningMark; }))
        return text; // Nothing below the first combining mark has another form.
    // The length that Windows asks for is an estimate, which may need another attempt.
    int capacity = NormalizeString(NormalizationC, text.c_str(), text.Length(), nullptr, 0);
    for (int attempt = 0; capacity > 0 && attempt < 4; ++attempt) {
        UnicodeString composed;
        composed.SetLength(capacity);
        const int length = NormalizeString(NormalizationC, text.c_str(), text.Length(), composed.data(), capacity);
        if (length > 0) {
            composed.SetLength(length);
            return composed;
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            break;
        capacity = -length;
    }
    // No valid UTF-16 (a lone surrogate) has no composed form. As it is, its parts are spelled by their codes: it may
    // miss a record that holds it composed, but it is never taken for another text.
    return text;
}

using SpellingOf = UnicodeString (*)(wchar_t);

/// A composed text, each character that the code page lacks in its spelling.
UnicodeString SpelledOut(const UnicodeString& text, SpellingOf spelling)
{
    UnicodeString storable;
    storable.Reserve(text.Length());
    for (const wchar_t character : text) {
        if (SurvivesCodePage(character))
            storable += character;
        else
            storable += spelling(character);
    }
    return storable;
}

UnicodeString Spelled(const UnicodeString& given, SpellingOf spelling)
{
    if (IsAscii(given))
        return given; // Composed as it is, and in every code page.
    const UnicodeString text = Composed(given);
    return InCodePage(text) ? text : SpelledOut(text, spelling);
}

/// The last texts beyond ASCII that were spelled for the host, with their spellings. An import writes the same units,
/// step texts and names for every test, and spelling one takes several conversions of it.
class RecentSpellings {
public:
    /// Whether a text is kept. A remark may be long, and is seldom written twice: kept for the life of the process, a
    /// few would hold megabytes. The texts that repeat are short.
    static bool Keeps(const UnicodeString& text) { return text.Length() <= kLongestKept; }

    const AnsiString* Find(const UnicodeString& text, SpellingOf spelling) const
    {
        const auto found = std::ranges::find_if(
            fEntries, [&](const Entry& entry) { return entry.spelling == spelling && entry.text == text; });
        return found == fEntries.end() ? nullptr : &found->spelled;
    }

    const AnsiString& Add(const UnicodeString& text, SpellingOf spelling, AnsiString spelled)
    {
        Entry& entry = fEntries[fNext];
        fNext = (fNext + 1) % fEntries.size();
        entry = {text, spelling, std::move(spelled)};
        return entry.spelled;
    }

private:
    struct Entry {
        UnicodeString text;
        SpellingOf spelling = nullptr;
        AnsiString spelled;
    };

    static constexpr int kLongestKept = 256;

    std::array<Entry, 16> fEntries;
    std::size_t fNext = 0;
};

/// What the host stores: the same as Spelled() in the code page, but the text that the code page holds is converted
/// only once, as the host takes a text for every field that an import writes.
AnsiString SpelledForHost(const UnicodeString& given, SpellingOf spelling)
{
    if (IsAscii(given))
        return Narrow(given);
    static RecentSpellings recent; // The add-in calls the host from one thread.
    const bool keep = RecentSpellings::Keeps(given);
    if (const AnsiString* known = keep ? recent.Find(given, spelling) : nullptr)
        return *known;
    const UnicodeString text = Composed(given);
    std::optional<AnsiString> narrowed = InCodePage(text);
    AnsiString spelled = narrowed ? *std::move(narrowed) : Narrow(SpelledOut(text, spelling));
    if (!keep)
        return spelled;
    return recent.Add(given, spelling, std::move(spelled));
}

} // namespace

UnicodeString StorableText(const UnicodeString& text)
{
    return Spelled(text, Spelling);
}

UnicodeString StorableNumber(const UnicodeString& text)
{
    return Spelled(text, Code);
}

AnsiString ToHostText(const UnicodeString& text)
{
    return SpelledForHost(text, Spelling);
}

AnsiString ToHostNumber(const UnicodeString& text)
{
    return SpelledForHost(text, Code);
}

} // namespace CVAPP

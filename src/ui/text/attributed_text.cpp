#include "ui/text/attributed_text.h"

#include "platform/rtl/text_utils.h"

namespace BTL {

namespace {

constexpr wchar_t kSpecialCharacters[] = L"\\#";

constexpr std::pair<char, TFontStyle> kStyles[] = {
    {'b', fsBold}, {'i', fsItalic}, {'u', fsUnderline}, {'s', fsStrikeOut}};

constexpr std::pair<char, TColor> kColors[] = {{'1', clSilver}, {'2', clGray},  {'3', clGray},  {'b', clBlue},
                                               {'c', clAqua},   {'g', clGreen}, {'k', clBlack}, {'l', clLime},
                                               {'m', clPurple}, {'n', clNavy},  {'o', clOlive}, {'p', clFuchsia},
                                               {'r', clRed},    {'t', clTeal},  {'w', clWhite}, {'y', clYellow}};

template <typename Value, std::size_t Count>
std::optional<Value> LookUp(const std::pair<char, Value> (&table)[Count], char letter)
{
    for (const auto& [key, value] : table) {
        if (key == letter)
            return value;
    }
    return std::nullopt;
}

/// Fills the area unless it is transparent, and returns where a text of that width starts in it.
int BeginLine(TCanvas* canvas, const TRect& area, int width, TAlignment alignment, bool transparent)
{
    if (!transparent)
        canvas->FillRect(area);
    switch (alignment) {
    case taLeftJustify: return area.left;
    case taRightJustify: return area.right - width;
    default: return area.left + (area.Width() - width) / 2;
    }
}

TRect WithMargins(const TRect& rect, int leftAndTop)
{
    constexpr int kRightMargin = 3;
    return TRect(rect.left + leftAndTop, rect.top + leftAndTop, rect.right - kRightMargin, rect.bottom);
}

} // namespace

void CTextOutlet::DrawInRect(TCanvas* canvas, int x, int y) const
{
    // A solid brush fills the rectangle, which therefore must not reach back over the earlier runs.
    TRect rest = *fRect;
    rest.left = std::max<int>(rest.left, x);
    if (rest.Width() > 0)
        canvas->TextRect(rest, x, y, fText);
}

void CStyleOutlet::Draw(TCanvas* canvas, int, int) const
{
    TFont* font = canvas->GetFont();
    font->SetStyle(fAbsolute ? fStyle : font->GetStyle() + fStyle);
}

COutletList::COutletList(const UnicodeString& text, TCanvas* canvas, const TRect& rect) : fCanvas(canvas), fRect(rect)
{
    for (std::wstring_view rest = text; !rest.empty();) {
        const std::wstring_view plain = rest.substr(0, rest.find_first_of(kSpecialCharacters));
        AddText(plain);
        rest.remove_prefix(plain.empty() ? std::min(ReadEscape(rest), rest.size()) : plain.size());
    }
}

std::size_t COutletList::ReadEscape(std::wstring_view text)
{
    if (text[0] == L'\\') {
        AddSymbols(text.substr(1, 1));
        return 2;
    }
    if (text.size() < 3)
        return 1;
    switch (text[1]) {
    case L'#': AddText(L"#"); return 2;
    case L'r': AddReset(); return 2;
    case L'Y': AddSymbols(text.substr(2, 1)); return 3;
    case L's': AddStyle(static_cast<char>(text[2])); return 3;
    case L'c': AddColor(static_cast<char>(text[2])); return 3;
    case L'y': {
        const std::size_t count = IsAsciiDigit(text[2]) ? text[2] - L'0' : 0;
        AddSymbols(text.substr(3, count));
        return 3 + count;
    }
    default: return 3;
    }
}

template <typename Outlet, typename... Arguments>
void COutletList::Add(const Arguments&... arguments)
{
    fOutlets.push_back(std::make_unique<Outlet>(arguments...));
}

void COutletList::AddText(std::wstring_view text)
{
    if (!text.empty())
        Add<CTextOutlet>(text, &fRect);
}

void COutletList::AddSymbols(std::wstring_view text)
{
    if (text.empty())
        return;
    Add<CFontOutlet>(UnicodeString(L"Symbol"));
    AddText(text);
    Add<CFontOutlet>(fCanvas->GetFont()->GetName());
}

void COutletList::AddStyle(char letter)
{
    if (const auto style = LookUp(kStyles, letter))
        Add<CStyleOutlet>(TFontStyles{*style}, false);
    else
        Add<CStyleOutlet>(TFontStyles{}, true);
}

void COutletList::AddColor(char letter)
{
    if (const auto color = LookUp(kColors, letter))
        Add<CColorOutlet>(*color);
}

void COutletList::AddReset()
{
    const TFont* font = fCanvas->GetFont();
    Add<CFontOutlet>(font->GetName());
    Add<CColorOutlet>(font->GetColor());
    Add<CStyleOutlet>(font->GetStyle(), true);
}

int COutletList::GetWidth() const
{
    int width = 0;
    for (const auto& outlet : fOutlets)
        width += outlet->GetWidth(fCanvas);
    return width;
}

int COutletList::GetHeight() const
{
    int height = 0;
    for (const auto& outlet : fOutlets)
        height = std::max(height, outlet->GetHeight(fCanvas));
    return height;
}

UnicodeString COutletList::GetText() const
{
    UnicodeString text;
    for (const auto& outlet : fOutlets)
        outlet->AppendText(text);
    return text;
}

void COutletList::Walk(void (AOutlet::*draw)(TCanvas*, int, int) const, int x, int y) const
{
    for (const auto& outlet : fOutlets) {
        (*outlet.*draw)(fCanvas, x, y);
        x += outlet->GetWidth(fCanvas);
    }
}

bool StrHasAttributes(const UnicodeString& text)
{
    return text.LastDelimiter(kSpecialCharacters) != 0;
}

UnicodeString GetPlainText(const UnicodeString& text)
{
    TCanvas canvas;
    return COutletList(text, &canvas, {}).GetText();
}

void DrawTextW(TCanvas* canvas, const TRect& rect, const UnicodeString& text, TAlignment alignment, bool transparent)
{
    const COutletList outlets(text, canvas, rect);
    const int y = rect.top + (rect.Height() - outlets.GetHeight()) / 2;
    outlets.Draw(BeginLine(canvas, rect, outlets.GetWidth(), alignment, transparent), y);
}

void DrawLineText(TCanvas* canvas, const TRect& rect, const UnicodeString& text, TAlignment alignment, bool transparent)
{
    const COutletList outlets(text, canvas, rect);
    const TRect inner = WithMargins(rect, 1);
    outlets.Draw(BeginLine(canvas, inner, outlets.GetWidth(), alignment, transparent), inner.top);
}

void DrawCellText(TCanvas* canvas, const TRect& rect, const UnicodeString& text, TAlignment alignment, bool transparent)
{
    const COutletList outlets(text, canvas, rect);
    const TRect inner = WithMargins(rect, 2);
    outlets.DrawInRect(BeginLine(canvas, inner, outlets.GetWidth(), alignment, transparent), inner.top);
}

} // namespace BTL

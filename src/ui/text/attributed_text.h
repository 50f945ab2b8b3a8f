#pragma once

#include "platform/forms/graphics/canvas.h"

// One line of text with mark-up:
//   \c  #Yc       the character c in the font Symbol     #y3abc   the same for 1 to 9 characters
//   #sb #si #su #ss   adds bold, italic, underline, strike-out; any other letter returns to plain
//   #cr           a colour: 1 2 3 b c g k l m n o p r t w y; any other letter keeps the colour
//   #r            the font that drawing began with        ##       a "#"
// Any other command is skipped with its letter. A "#" among the last two characters is dropped.

namespace BTL {

/// One step of drawing.
class BTL_API AOutlet {
public:
    virtual ~AOutlet() = default;
    virtual int GetWidth(TCanvas* /*canvas*/) const { return 0; }
    virtual int GetHeight(TCanvas* /*canvas*/) const { return 0; }
    virtual void Draw(TCanvas* /*canvas*/, int /*x*/, int /*y*/) const {}
    virtual void DrawInRect(TCanvas* canvas, int x, int y) const { Draw(canvas, x, y); }
    virtual void AppendText(UnicodeString& /*text*/) const {}
};

class BTL_API CTextOutlet : public AOutlet {
public:
    CTextOutlet(const UnicodeString& text, const TRect* rect) : fText(text), fRect(rect) {}
    int GetWidth(TCanvas* canvas) const override { return canvas->TextWidth(fText); }
    int GetHeight(TCanvas* canvas) const override { return canvas->TextHeight(fText); }
    void Draw(TCanvas* canvas, int x, int y) const override { canvas->TextOut(x, y, fText); }
    void DrawInRect(TCanvas* canvas, int x, int y) const override;
    void AppendText(UnicodeString& text) const override { text += fText; }

private:
    UnicodeString fText;
    const TRect* fRect;
};

class BTL_API CFontOutlet : public AOutlet {
public:
    explicit CFontOutlet(const UnicodeString& name) : fName(name) {}
    void Draw(TCanvas* canvas, int, int) const override { canvas->GetFont()->SetName(fName); }

private:
    UnicodeString fName;
};

class BTL_API CStyleOutlet : public AOutlet {
public:
    /// Unless `absolute`, the style is added to the present one.
    CStyleOutlet(TFontStyles style, bool absolute) : fStyle(style), fAbsolute(absolute) {}
    void Draw(TCanvas* canvas, int x, int y) const override;

private:
    TFontStyles fStyle;
    bool fAbsolute;
};

class BTL_API CColorOutlet : public AOutlet {
public:
    explicit CColorOutlet(TColor color) : fColor(color) {}
    void Draw(TCanvas* canvas, int, int) const override { canvas->GetFont()->SetColor(fColor); }

private:
    TColor fColor;
};

/// A parsed text. The canvas's font at this moment is the one that the mark-up returns to.
class BTL_API COutletList {
public:
    COutletList(const UnicodeString& text, TCanvas* canvas, const TRect& rect);
    COutletList(const COutletList&) = delete;
    COutletList& operator=(const COutletList&) = delete;

    /// Both measure every run in the canvas's present font.
    int GetWidth() const;
    int GetHeight() const;
    UnicodeString GetText() const;
    void Draw(int x, int y) const { Walk(&AOutlet::Draw, x, y); }
    void DrawInRect(int x, int y) const { Walk(&AOutlet::DrawInRect, x, y); }

private:
    template <typename Outlet, typename... Arguments>
    void Add(const Arguments&... arguments);
    void AddText(std::wstring_view text);
    void AddSymbols(std::wstring_view text);
    void AddStyle(char letter);
    void AddColor(char letter);
    void AddReset();
    /// Returns the number of characters that the escape at the start of `text` takes.
    std::size_t ReadEscape(std::wstring_view text);
    void Walk(void (AOutlet::*draw)(TCanvas*, int, int) const, int x, int y) const;

    std::vector<std::unique_ptr<AOutlet>> fOutlets;
    TCanvas* fCanvas;
    TRect fRect;
};

BTL_API bool StrHasAttributes(const UnicodeString& text);
BTL_API UnicodeString GetPlainText(const UnicodeString& text);

// Unless `transparent`, these fill the background with the brush. The canvas keeps the font that the text ends in.

/// Centred vertically.
BTL_API void DrawTextW(TCanvas* canvas, const TRect& rect, const UnicodeString& text, TAlignment alignment,
                       bool transparent);
/// With the margins of an edit.
BTL_API void DrawLineText(TCanvas* canvas, const TRect& rect, const UnicodeString& text, TAlignment alignment,
                          bool transparent);
/// With the margins of a grid cell, and clipped to it.
BTL_API void DrawCellText(TCanvas* canvas, const TRect& rect, const UnicodeString& text, TAlignment alignment,
                          bool transparent);

} // namespace BTL

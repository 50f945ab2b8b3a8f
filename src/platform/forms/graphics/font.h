#pragma once

#include "platform/forms/graphics/colors.h"
#include "platform/rtl/unique_handle.h"

namespace System {

PUBLISHED_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
using TFontStyles = Set<TFontStyle>;

/// Starts as Tahoma of 8 points in the window-text colour.
class FRAMEWORK_API TFont : public TPersistent {
    DECLARE_CLASS(TFont, TPersistent)

    TFont();
    void Assign(const TPersistent* source) override;

    UnicodeString GetName() const { return fData.name; }
    void SetName(const UnicodeString& name);
    /// In points.
    int GetSize() const;
    void SetSize(int points);
    /// In pixels, as Windows counts it: negative for the height of the characters.
    int GetHeight() const { return fData.height; }
    void SetHeight(int height);
    TFontStyles GetStyle() const { return fData.style; }
    void SetStyle(TFontStyles style);
    TColor GetColor() const { return fData.color; }
    void SetColor(TColor color);

    /// Valid until the font changes.
    HFONT GetHandle() const;

    TNotifyEvent OnChange;

private:
    struct Data {
        UnicodeString name;
        int height;
        TFontStyles style;
        TColor color;
        bool operator==(const Data&) const = default;
    };
    void SetData(const Data& data);

    Data fData;
    mutable UniqueGdiObject<HFONT> fHandle;
};

} // namespace System

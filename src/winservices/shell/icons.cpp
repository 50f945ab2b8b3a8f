#include "winservices/shell/icons.h"

#include "winservices/errors.h"

namespace WIN {

HICON ExtractIconA(const char* file, unsigned index)
{
    return ::ExtractIconA(::GetModuleHandleW(nullptr), file, index);
}

HICON ExtractIconA(const AnsiString& file, unsigned index)
{
    return ExtractIconA(file.c_str(), index);
}

HICON ExtractIconW(const wchar_t* file, unsigned index)
{
    return ::ExtractIconW(::GetModuleHandleW(nullptr), file, index);
}

HICON ExtractIconW(const UnicodeString& file, unsigned index)
{
    return ExtractIconW(file.c_str(), index);
}

unsigned ExtractIconExW(const UnicodeString& file, int index, HICON* largeIcons, HICON* smallIcons, unsigned count)
{
    return ::ExtractIconExW(file.c_str(), index, largeIcons, smallIcons, count);
}

HICON ExtractAssociatedIconW(const UnicodeString& file, unsigned short& index)
{
    // Windows overwrites the name with that of the file in which it found the icon.
    UnicodeString buffer = file;
    buffer.SetLength(file.Length() + MAX_PATH);
    return ::ExtractAssociatedIconW(::GetModuleHandleW(nullptr), buffer.data(), &index);
}

HICON ExtractSmallIcon(const UnicodeString& file)
{
    HICON icon = nullptr;
    ExtractIconExW(file, 0, nullptr, &icon, 1);
    return icon;
}

void DrawSmalIcon(TBitmap* bitmap, HICON icon, TColor background)
{
    constexpr int kSize = 16;
    if (bitmap->GetHeight() == 0)
        bitmap->SetHeight(kSize);
    if (bitmap->GetWidth() == 0)
        bitmap->SetWidth(kSize);

    TCanvas* const canvas = bitmap->GetCanvas();
    canvas->GetBrush()->SetColor(background);
    canvas->FillRect(TRect(0, 0, kSize, kSize));
    if (!::DrawIconEx(canvas->GetHandle(), 0, 0, icon, kSize, kSize, 0, canvas->GetBrush()->GetHandle(), DI_NORMAL)) {
        ThrowLastError();
        return;
    }
    ::SetPixelV(canvas->GetHandle(), 0, kSize - 1, RGB(1, 0, 0));
}

} // namespace WIN

#pragma once

#include "platform/forms/graphics/bitmap.h"

// The caller destroys the icons that it gets. A failure gives what Windows gives, usually null.

namespace WIN {

BTL_API HICON ExtractIconA(const char* file, unsigned index);
BTL_API HICON ExtractIconA(const AnsiString& file, unsigned index);
BTL_API HICON ExtractIconW(const wchar_t* file, unsigned index);
BTL_API HICON ExtractIconW(const UnicodeString& file, unsigned index);
BTL_API unsigned ExtractIconExW(const UnicodeString& file, int index, HICON* largeIcons, HICON* smallIcons,
                                unsigned count);
BTL_API HICON ExtractAssociatedIconW(const UnicodeString& file, unsigned short& index);
/// The file's first icon.
BTL_API HICON ExtractSmallIcon(const UnicodeString& file);

/// Draws the icon at 16 by 16 pixels into the top left corner; an empty bitmap gets that size. The bottom left pixel,
/// which names a bitmap's transparent colour, gets one that the icon hardly has. Throws the last error.
BTL_API void DrawSmalIcon(TBitmap* bitmap, HICON icon, TColor background);

} // namespace WIN

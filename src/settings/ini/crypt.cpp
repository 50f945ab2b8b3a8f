#include "settings/ini/crypt.h"

#include "foundation/text/binary_text.h"
#include "settings/environment/application_ini.h"

#include <array>
#include <cstdlib>
#include <cstring>

namespace BTL {
namespace {

/// Fixed bytes from 1 to 255. Stored values depend on them.
template <std::size_t Count>
constexpr std::array<char, Count> FixedBytes(uint32_t seed)
{
    std::array<char, Count> bytes{};
    for (char& byte : bytes) {
        seed = seed * 1664525 + 1013904223;
        byte = static_cast<char>((seed >> 16) % 255 + 1);
    }
    return bytes;
}

constexpr auto kDefaultKey = FixedBytes<254>(0x6B1D93C5);
constexpr auto kScrambleTable = FixedBytes<256>(0x2F70A8E9);
constexpr uint32_t kScrambleAddend = 59;
constexpr uint32_t kScrambleModulus = 127;

/// The first padding byte of a text that the system code page cannot hold, and that is therefore stored in UTF-16.
/// Random padding never has this value.
constexpr char kWideMark = 0;

AnsiString Padding(int count)
{
    AnsiString padding;
    while (padding.Length() < count)
        padding += static_cast<char>(std::rand() % 254 + 1);
    return padding;
}

AnsiString ToPaddedBytes(const UnicodeString& text)
{
    const AnsiString narrow = Narrow(text);
    if (Widen(narrow) == text)
        return Padding(2) + narrow;
    const AnsiString wide(reinterpret_cast<const char*>(text.c_str()), text.Length() * sizeof(wchar_t));
    return AnsiString(kWideMark) + Padding(1) + wide;
}

UnicodeString FromPaddedBytes(const AnsiString& padded)
{
    const AnsiString bytes = padded.SubString(3);
    if (*padded.c_str() != kWideMark || bytes.Length() < 2)
        return Widen(bytes);
    UnicodeString text;
    text.SetLength(bytes.Length() / sizeof(wchar_t));
    std::memcpy(text.data(), bytes.c_str(), text.Length() * sizeof(wchar_t));
    return text;
}

const CSimpleCrypt& InstallationCipher()
{
    static const CSimpleCrypt cipher;
    return cipher;
}

// Each of the two steps of scrambling undoes itself.

AnsiString WithPairsSwapped(AnsiString bytes)
{
    for (int position = 1; position < bytes.Length(); position += 2)
        std::swap(bytes[position], bytes[position + 1]);
    return bytes;
}

AnsiString Masked(AnsiString bytes)
{
    const uint32_t count = bytes.Length();
    for (int position = 1; position <= bytes.Length(); ++position) {
        const auto mask =
            static_cast<char>((count * kScrambleTable[position % 256] + kScrambleAddend) % kScrambleModulus);
        // The mask itself would become zero, and zero the mask: both stay.
        if (char& byte = bytes[position]; byte != mask && byte != 0)
            byte ^= mask;
    }
    return bytes;
}

} // namespace

CSimpleCrypt::CSimpleCrypt() : fKey(HexToBinaryData(CApplicationIni::Get().CryptKey))
{
    if (fKey.IsEmpty())
        fKey = AnsiString(kDefaultKey.data(), kDefaultKey.size());
}

UnicodeString CSimpleCrypt::Encrypt(const UnicodeString& text) const
{
    if (text.IsEmpty())
        return {};
    AnsiString bytes = ToPaddedBytes(text);
    bytes.Insert(Padding(2), bytes.Length() / 2 + 1);
    return BinaryDataToHexW(Apply(bytes, Direction::Encipher));
}

UnicodeString CSimpleCrypt::Decrypt(const UnicodeString& cipherText) const
{
    AnsiString bytes = Apply(HexToBinaryData(cipherText), Direction::Decipher);
    bytes.Delete((bytes.Length() - 2) / 2 + 1, 2);
    return FromPaddedBytes(bytes);
}

AnsiString CSimpleCrypt::Apply(AnsiString bytes, Direction direction) const
{
    uint32_t keyIndex = bytes.Length() + bytes.Length() % 4;
    for (int position = 1; position <= bytes.Length(); ++position) {
        const char key = fKey.view()[keyIndex % fKey.Length()];
        const char input = bytes[position];
        const auto output = static_cast<char>(direction == Direction::Encipher ? input + key : input - key);
        const signed char plain = direction == Direction::Encipher ? input : output;
        bytes[position] = output;
        keyIndex += position + plain - position % 3;
    }
    return bytes;
}

UnicodeString Encrypt(const UnicodeString& text)
{
    return InstallationCipher().Encrypt(text);
}

UnicodeString Decrypt(const UnicodeString& cipherText)
{
    return InstallationCipher().Decrypt(cipherText);
}

AnsiString EncryptCLA(const AnsiString& bytes)
{
    return Masked(WithPairsSwapped(bytes));
}

AnsiString DecryptCLA(const AnsiString& bytes)
{
    return WithPairsSwapped(Masked(bytes));
}

} // namespace BTL

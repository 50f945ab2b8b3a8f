#pragma once

#include "platform/rtl/strings.h"

// This is obfuscation, not protection: it keeps a value in a settings file from a casual look. Anybody who has the
// program, or the installation's settings, can read it.

namespace BTL {

/// A keyed additive cipher. The key is the application setting "CryptKey", or else the library's default; a cipher text
/// is readable only with the key that wrote it.
class BTL_API CSimpleCrypt {
public:
    CSimpleCrypt();

    UnicodeString Encrypt(const UnicodeString& text) const;
    UnicodeString Decrypt(const UnicodeString& cipherText) const;

private:
    enum class Direction { Encipher, Decipher };
    AnsiString Apply(AnsiString bytes, Direction direction) const;

    AnsiString fKey;
};

/// Hexadecimal digits, which differ from call to call. An empty text stays empty.
BTL_API UnicodeString Encrypt(const UnicodeString& text);
/// What Encrypt did not write gives a meaningless text, not an error.
BTL_API UnicodeString Decrypt(const UnicodeString& cipherText);

/// Scrambles bytes without a key, keeping their number. It never makes a zero byte of another one.
BTL_API AnsiString EncryptCLA(const AnsiString& bytes);
BTL_API AnsiString DecryptCLA(const AnsiString& bytes);

} // namespace BTL

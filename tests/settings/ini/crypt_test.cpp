#include "settings/ini/crypt.h"

#include "settings/environment/application_ini.h"
#include "support/printers.h"

#include <gmock/gmock.h>

TEST(Crypt, EveryTextComesBack)
{
    for (const UnicodeString& text :
         {UnicodeString(), UnicodeString(L"a"), UnicodeString(L"Grüße €"), UnicodeString(L"\0a\0", 3),
          UnicodeString(L"日本語"), UnicodeString(L"\xD800"), UnicodeString::StringOfChar(L'ÿ', 1000)}) {
        for (int padding = 0; padding < 200; ++padding)
            ASSERT_EQ(BTL::Decrypt(BTL::Encrypt(text)), text);
    }
    EXPECT_EQ(BTL::Encrypt({}), L"");
    EXPECT_EQ(BTL::Encrypt(L"abc").Length(), 14);
    EXPECT_NE(BTL::Encrypt(L"abc"), BTL::Encrypt(L"abc"));
    for (const wchar_t* stump : {L"1", L"12", L"123456"})
        EXPECT_EQ(BTL::Decrypt(stump), L"");
}

TEST(Crypt, StoredValuesStayReadableWithTheirKey)
{
    EXPECT_EQ(BTL::Decrypt(L"af86d8d3baa8254645fb"), L"säcret");

    BTL::CApplicationIni settings;
    settings.CryptKey = L"0102030405";
    BTL::CApplicationIni::Set(&settings);
    EXPECT_EQ(BTL::CSimpleCrypt().Decrypt(L"0acd78e6840e68766978"), L"säcret");
    BTL::CApplicationIni::Set(nullptr);
}

TEST(Crypt, ScramblingKeepsEveryByte)
{
    for (int byte = 0; byte < 256; ++byte) {
        for (const int length : {1, 2, 301}) {
            const AnsiString bytes = AnsiString::StringOfChar(static_cast<char>(byte), length - 1) + "x";
            ASSERT_EQ(BTL::DecryptCLA(BTL::EncryptCLA(bytes)).view(), bytes.view());
        }
    }
    EXPECT_NE(BTL::EncryptCLA("aaaa").view(), "aaaa");
}

#include "settings/environment/registry.h"

#include "platform/rtl/scope_exit.h"
#include "support/environment.h"
#include "support/printers.h"
#include "support/thrown.h"

#include <gmock/gmock.h>

#include <iostream>

TEST(RegistryAccess, ValuesAreWrittenReadAndCheckedForTheirType)
{
    const HKEY root = HKEY_CURRENT_USER;
    const wchar_t key[] = L"Software\\RegistryAccessTest";
    RegSetKeyValueW(root, key, L"unterminated", REG_SZ, L"abc", 3 * sizeof(wchar_t));
    const ScopeExit remove([&] { RegDeleteTreeW(root, key); });

    CRegistry registry;
    registry.SetDwordValue(root, key, L"number", 4000000000);
    registry.SetStrValue(root, key, L"text", L"Ω");
    EXPECT_EQ(registry.ReadDwordValue(root, key, L"number"), 4000000000);
    EXPECT_EQ(registry.ReadStrValue(root, key, L"text"), L"Ω");
    EXPECT_EQ(registry.ReadStrValue(root, key, L"unterminated"), L"abc");

    std::wstringbuf output;
    std::wstreambuf* const console = std::wcout.rdbuf(&output);
    registry.promptRegStr();
    registry.promptRegVal();
    std::wcout.rdbuf(console);
    EXPECT_EQ(output.str(), L"REG VALUE:: abc\nREG VALUE:: 4000000000\n");

    const auto readText = [&] { registry.ReadDwordValue(root, key, L"text"); };
    EXPECT_EQ(Thrown<RegistryError>(readText).GetCode(), ERROR_UNSUPPORTED_TYPE);
    EXPECT_GT(Thrown<RegistryError>(readText).GetText().Pos(key), 0);
    const LibraryTexts texts;
    EXPECT_EQ(Thrown<RegistryError>(readText).GetText(),
              L"In the registry key \"Software\\RegistryAccessTest\", the value \"text\" could not be read.");
}

TEST(RegistryAccess, AMissingKeyIsNotCreated)
{
    const auto error =
        Thrown<RegistryError>([] { CRegistry().SetDwordValue(HKEY_CURRENT_USER, L"Software\\Missing", L"n", 1); });
    EXPECT_EQ(error.GetText(), L"Unable to open Key Software\\Missing");
    EXPECT_EQ(error.GetCode(), ERROR_FILE_NOT_FOUND);
    EXPECT_NE(error.getErrMsg(), L"");
    EXPECT_EQ(RegistryError(L"text", 0x2ABCDEF0).getErrMsg(), L"");
}

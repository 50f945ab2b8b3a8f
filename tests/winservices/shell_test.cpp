#include "winservices/shell/shell.h"

#include "support/child_programs.h"
#include "support/class_value.h"
#include "support/environment.h"
#include "support/printers.h"
#include "support/thrown.h"
#include "winservices/errors.h"
#include "winservices/shell/icons.h"

#include <gmock/gmock.h>

namespace {

UnicodeString Command(const Probe& probe, const UnicodeString& arguments)
{
    return L"\"" + probe.Path() + L"\" " + arguments;
}

} // namespace

TEST(Shell, FilesGoToTheirProgram)
{
    const TempFolder folder;
    const Probe probe(folder / L"Ω\\probe.exe");
    const ClassValue type(L".shelltest", L"ShellTestFile");
    const ClassValue open(L"ShellTestFile\\shell\\open\\command", Command(probe, L"open \"%1\""));
    const ClassValue print(L"ShellTestFile\\shell\\print\\command", Command(probe, L"print \"%1\""));
    const UnicodeString file = folder.Write(L"a.shelltest", "");

    EXPECT_EQ(WIN::FindExecutableW(file), probe.Path());
    EXPECT_GT(WIN::ShellOpen(file), 32);
    EXPECT_EQ(probe.TakeReport().commandLine, Command(probe, L"open \"" + file + L"\""));
    WIN::ShellPrint(file);
    EXPECT_EQ(probe.TakeReport().commandLine, Command(probe, L"print \"" + file + L"\""));
}

TEST(Shell, FailuresNameTheFile)
{
    RunInInstallation([](const UnicodeString& root) {
        const UnicodeString file = root + L"missing.exe";
        const auto error = Thrown<WIN::XWinError>([&] { WIN::ShellOpen(file); });
        EXPECT_EQ(error.GetSection(), L"ShellExecute");
        EXPECT_TRUE(error.Message.view().ends_with(L"\n" + file));
        EXPECT_THROW(WIN::FindExecutableW(file), WIN::XWinError);
    });

    const LibraryTexts texts;
    const auto message = [](INT_PTR code, const wchar_t* file) {
        return WIN::ShellErrorMessage(reinterpret_cast<HINSTANCE>(code), file);
    };
    EXPECT_EQ(message(2, L"C:\\a.pdf"), L"ShellExecute: C:\\a.pdf\n\nThe file was not found.");
    EXPECT_EQ(message(4, L""), L"ShellExecute\n\nAn unknown error has occurred.");
    EXPECT_EQ(message(33, L"a"), L"");
}

TEST(Shell, LinksAreOpenedWithTheirFieldsEncoded)
{
    const TempFolder folder;
    const Probe probe(folder / L"probe.exe");
    const ClassValue mail(L"mailto\\shell\\open\\command", Command(probe, L"%1"));
    const ClassValue web(L"http\\shell\\open\\command", Command(probe, L"%1"));

    BTL::ExecEMailTo(L"a@b.test", L"R&D ü", L"x\r\n\"y\"");
    EXPECT_EQ(probe.TakeReport().commandLine,
              Command(probe, L"mailto:a@b.test?subject=R%26D%20%C3%BC&body=x%0D%0A%22y%22"));
    BTL::ExecEMailTo(L"a@b.test", {}, L"text");
    EXPECT_EQ(probe.TakeReport().commandLine, Command(probe, L"mailto:a@b.test?body=text"));
    BTL::ExecHttp(L"b.test/page");
    EXPECT_EQ(probe.TakeReport().commandLine, Command(probe, L"http://b.test/page"));
}

TEST(Shell, DroppedFilesReplaceTheList)
{
    struct Drop {
        DROPFILES header{sizeof(DROPFILES), {}, FALSE, TRUE};
        wchar_t names[16] = L"C:\\a\0C:\\Ω b\0";
    };
    const HGLOBAL drop = GlobalAlloc(GMEM_FIXED, sizeof(Drop));
    new (drop) Drop;
    TStringList files;
    files.Add(L"old");
    WIN::DragQueryFiles(static_cast<HDROP>(drop), &files);
    EXPECT_EQ(files.GetText(), L"C:\\a\r\nC:\\Ω b\r\n");
}

TEST(Icons, AreExtractedAndDrawn)
{
    const TempFolder folder;
    EXPECT_FALSE(WIN::ExtractSmallIcon(folder / L"missing.exe"));
    EXPECT_TRUE(UniqueIcon(WIN::ExtractIconA("shell32.dll", 0)));
    const UnicodeString text = folder.Write(L"a.txt", "");
    unsigned short index = 0;
    EXPECT_TRUE(UniqueIcon(WIN::ExtractAssociatedIconW(L"shell32.dll", index)));
    const UniqueIcon associated(WIN::ExtractAssociatedIconW(text, index));
    EXPECT_STREQ(text.c_str(), (folder / L"a.txt").c_str());
    EXPECT_TRUE(UniqueIcon(WIN::ExtractSmallIcon(L"shell32.dll")));

    // Transparent above, black below.
    BYTE mask[32] = {};
    const BYTE colours[32] = {};
    std::fill_n(mask, 16, 0xFF);
    const UniqueIcon icon(CreateIcon(nullptr, 16, 16, 1, 1, mask, colours));
    TBitmap bitmap;
    WIN::DrawSmalIcon(&bitmap, icon.get(), clFuchsia);
    EXPECT_EQ(bitmap.GetWidth(), 16);
    EXPECT_EQ(bitmap.GetHeight(), 16);
    EXPECT_EQ(bitmap.GetCanvas()->GetPixel(15, 7), clFuchsia);
    EXPECT_EQ(bitmap.GetCanvas()->GetPixel(15, 8), clBlack);
    EXPECT_EQ(bitmap.GetCanvas()->GetPixel(0, 15), TColor(1));
}

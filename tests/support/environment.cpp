/*
 * Gives tests a scratch folder on disk, whole-file reading and writing, and the library's texts.
 * Paths inside the folder are made by plain concatenation, so the stored path has to end with a
 * backslash. The texts live in the global g_IDS, which one object fills and empties again, so two
 * of these must not overlap.
 */
#include "support/environment.h"

#include "platform/rtl/files.h"
#include "platform/rtl/format.h"
#include "platform/rtl/streams.h"
#include "platform/texts/text_service.h"

#include <filesystem>

TempFolder::TempFolder()
{
    // Process ids come round again, and a crashed test leaves its folder behind.
    const UnicodeString base = std::filesystem::temp_directory_path().native();
    // create_directory gives false for a folder that exists, so the number rises until a name is
    // free; a failure such as denied access throws and ends the loop.
    for (int number = 0; fPath.IsEmpty(); ++number) {
        const UnicodeString path =
            IncludeTrailingPathDelimiter(base) + FormatText(L"quillon_%lu_%d", GetCurrentProcessId(), number);
        if (std::filesystem::create_directory(path.c_str()))
            fPath = path + L"\\";
    }
}

TempFolder::~TempFolder()
{
    // With an error code, a file that is still open cannot make the destructor throw.
    std::error_code ignored;
    std::filesystem::remove_all(fPath.c_str(), ignored);
}

UnicodeString TempFolder::Write(const UnicodeString& name, std::string_view bytes) const
{
    const UnicodeString path = *this / name;
    ForceDirectories(ExtractFilePath(path));
    TFileStream(path, fmCreate).WriteBuffer(bytes.data(), static_cast<int>(bytes.size()));
    return path;
}

std::string TempFolder::Read(const UnicodeString& name) const
{
    return ReadFileBytes(*this / name);
}

std::string ReadFileBytes(const UnicodeString& path)
{
    // Denying nothing lets a file be read that another handle still has open.
    const auto bytes = TFileStream(path, fmOpenRead | fmShareDenyNone).ReadToEnd();
    return {bytes.begin(), bytes.end()};
}

UnicodeString StageFolder()
{
    return ExpandFileName(ExtractFilePath(GetModuleName(GetModuleHandleW(L"framework.dll"))) + L"..\\");
}

LibraryTexts::LibraryTexts(const UnicodeString& language)
{
    g_IDS = CreateIDSUP(StageFolder() + L"ProgramData\\IDS", KL_getAddInIdsName(L"Library", language));
}

LibraryTexts::~LibraryTexts()
{
    g_IDS.reset();
}

#include "settings/environment/language.h"

#include "platform/rtl/text_utils.h"
#include "settings/environment/folder_creator.h"
#include "settings/environment/paths.h"
#include "winservices/files/ini_file_w.h"

namespace BTL {
namespace {

struct LanguageTexts {
    const wchar_t* acronym;
    const wchar_t* name;
    const wchar_t* code;
};

/// In the order of ELanguage.
constexpr LanguageTexts kLanguages[] = {
    {L"", L"", L""},
    {L"DE", L"German", L"ger"},
    {L"EN", L"English", L"eng"},
    {L"NL", L"Dutch", L"nld"},
    {L"FR", L"French", L"fre"},
    {L"IT", L"Italian", L"ita"},
    {L"ES", L"Spanish", L"spa"},
    {L"HU", L"Hungarian", L"hun"},
    {L"RO", L"Romanian", L"rum"},
    {L"XX", L"Klingon", L"tlh"},
};

ELanguage gCurrentLanguage = kLanguageGerman;

const LanguageTexts& TextsOf(ELanguage language)
{
    return kLanguages[language >= 0 && language < std::ssize(kLanguages) ? language : kLanguageUnknown];
}

WIN::CIniFileW LanguageSection(const UnicodeString& file)
{
    return {L"MAIN", file.IsEmpty() ? GetUserIniPath() + L"Language.ini" : file};
}

} // namespace

UnicodeString ReadLanguage(const UnicodeString& file)
{
    // In this program no file is read, so no user folder is created either.
    if (System::ExtractFileName(GetModuleName(nullptr)) == L"bds.exe")
        return L"de";
    return LanguageSection(file).GetVclString(L"Language", L"de");
}

void WriteLanguage(const UnicodeString& acronym, const UnicodeString& file)
{
    if (LanguageSection(file).WriteString(L"Language", acronym))
        SetCurLanguage(GetLanguage(acronym));
}

void SetDefLanguage()
{
    SetCurLanguage(GetLanguage(ReadLanguage()));
}

void SetCurLanguage(ELanguage language)
{
    gCurrentLanguage = language == kLanguageUnknown ? kLanguageGerman : language;
}

void SetCurrLanguage(ELanguage language)
{
    SetCurLanguage(language);
}

ELanguage GetCurLanguage()
{
    return gCurrentLanguage;
}

ELanguage GetCurrLanguage()
{
    return GetCurLanguage();
}

UnicodeString GetCurLanguageA3Acronym()
{
    return GetLanguageA3Acronym(gCurrentLanguage);
}

UnicodeString GetCurrLanguageA3Acronym()
{
    return GetCurLanguageA3Acronym();
}

ELanguage GetLanguage(const UnicodeString& acronym)
{
    if (SameText(acronym, L"EN_GB"))
        return kLanguageEnglish;
    const auto found =
        std::ranges::find_if(kLanguages, [&](const LanguageTexts& texts) { return SameText(acronym, texts.acronym); });
    return found == std::end(kLanguages) ? kLanguageUnknown : static_cast<ELanguage>(found - kLanguages);
}

UnicodeString GetLanguageAcronym(ELanguage language)
{
    return TextsOf(language).acronym;
}

UnicodeString GetI18NLanguageName(ELanguage language)
{
    return TextsOf(language).name;
}

UnicodeString GetLanguageA3Acronym(ELanguage language)
{
    return TextsOf(language).code;
}

UnicodeString GetI18NLanguageDataPath()
{
    return GetI18NLanguageDataPath(gCurrentLanguage);
}

UnicodeString GetI18NLanguageDataPath(ELanguage language)
{
    static FolderCreator creator;
    return creator.Provide(GetUserDataPath() + L"I18N\\" + GetI18NLanguageName(language) + L"\\");
}

UnicodeString GetI18NLanguageBinPath(ELanguage language)
{
    static FolderCreator creator;
    return creator.Provide(GetRootPath() + L"BIN_" + GetLanguageAcronym(language) + L"\\");
}

} // namespace BTL

/*
 * Supplies what the maker's add-ins have in common: names cut from the version resource, paths
 * built from the DLL's name and the user's language, resources, and help. The constructor
 * registers the object for its module and reads the version data, on which the name functions
 * rest. Init then shows the first-use dialog if it is due and ends with the derived class's own
 * step. ShowHelp takes the best document found and picks the program by its extension.
 */
#include "addin/utility_add_in.h"

#include "addin/dialogs/first_use_dialog.h"
#include "addin/dialogs/read_me_dialog.h"
#include "addin/settings/ini_file.h"
#include "platform/forms/graphics/geometry.h"
#include "platform/rtl/files.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/resource_strings.h"
#include "platform/rtl/text_utils.h"
#include "settings/environment/paths.h"
#include "ui/forms/form_creator.h"
#include "ui/messages/message_boxes.h"
#include "winservices/shell/shell.h"
#include "winservices/shell/shell_call.h"

namespace AWU {

namespace {

AAddIn* gModuleAddIn = nullptr;

UnicodeString ReplaceAll(const UnicodeString& text, std::wstring_view pattern, std::wstring_view replacement)
{
    return StringReplace(text, pattern, replacement, {rfReplaceAll});
}

/// Through the browser itself: given the address, the shell would drop its query.
HINSTANCE ShowHtmlHelp(const UnicodeString& file, int context)
{
    wchar_t browser[MAX_PATH];
    const HINSTANCE found = ::FindExecutableW(file.c_str(), nullptr, browser);
    // Values up to this limit are error codes and not handles; ShowHelp turns them into a message.
    if (reinterpret_cast<INT_PTR>(found) <= WIN::kLastShellError)
        return found;
    UnicodeString address = L"file:///" + ReplaceAll(file, L"\\", L"/");
    if (context != 0)
        address += L"?contextid=" + IntToStr(context);
    return ShellStart(nullptr, browser, ReplaceAll(address, L" ", L"%20"));
}

HINSTANCE ShowCompiledHelp(const UnicodeString& file, int context)
{
    // Context 0 opens the file at its start page; context 12 gives "-mapid 12 ms-its:" and the
    // file, which opens the topic mapped to that number.
    return ShellStart(L"open", L"hh.exe", context == 0 ? file : L"-mapid " + IntToStr(context) + L" ms-its:" + file);
}

} // namespace

HINSTANCE ShellStart(const wchar_t* verb, const UnicodeString& target, const UnicodeString& parameters)
{
    return ::ShellExecuteW(WIN::MainWindow(), verb, target.c_str(), parameters.IsEmpty() ? nullptr : parameters.c_str(),
                           nullptr, SW_SHOWNORMAL);
}

AAddIn::AAddIn()
{
    gModuleAddIn = this;
    BTL::ReadVersionInfo(GetModuleName(GetModule()), fVersion);
}

AAddIn::~AAddIn()
{
    // An object constructed later may have taken the place already, and must stay registered when
    // this one goes.
    if (gModuleAddIn == this)
        gModuleAddIn = nullptr;
}

AAddIn* AAddIn::GetModuleAddIn()
{
    return gModuleAddIn;
}

HMODULE AAddIn::GetModule()
{
    // The linker puts __ImageBase at the start of the module that holds this code, so its address
    // is the DLL's handle and not that of the host's program.
    return reinterpret_cast<HMODULE>(&__ImageBase);
}

void AAddIn::Init()
{
    ShowFirstUseInfo();
    OnInitAddIn();
}

void AAddIn::ShowFirstUseInfo() const
{
    CIniFile settings(true, GetIniFileName());
    settings.Load();
    if (!settings.IsFirstUseDue())
        return;
    settings.SetFirstUse(false); // Marks the settings as changed, so that name and version are written too.
    // The dialog's True clears the flag; False sets it again, so that the information is not
    // marked as seen.
    settings.SetFirstUse(!BTL::GAuto_FormPtr<TDLG_FirstUseInfo>()->Execute());
    settings.Save();
}

UnicodeString AAddIn::GetAddInName() const
{
    return ReplaceAll(L"HALVREN GmbH::" + GetShortName(), L" ", L"_");
}

UnicodeString AAddIn::GetCaption() const
{
    return GetCompanyName() + L" - " + GetShortName();
}

std::int64_t AAddIn::GetVersionNo() const
{
    return StrToIntDef(GetFileVersion(), 0);
}

UnicodeString AAddIn::GetShortName() const
{
    const UnicodeString product = GetProductName();
    const int open = product.Pos(L'[');
    // For "[AB] Tool" the brackets stand at 1 and 4, which gives 2 characters from position 2. A
    // missing "]" makes the count negative and the name empty, so the next form is tried.
    UnicodeString name = open ? product.SubString(open + 1, product.Pos(L']', open) - open - 1) : UnicodeString();
    if (name.IsEmpty())
        name = product.SubString(1, product.Pos(L';') - 1);
    return (name.IsEmpty() ? product : name).Trim();
}

UnicodeString AAddIn::GetProductDescription() const
{
    // Without a "]" Pos gives 0, and the copy from position 1 is the whole product name.
    return GetProductName().SubString(GetProductName().Pos(L']') + 1).Trim();
}

void AAddIn::ShowHelp(int context)
{
    const UnicodeString file = GetHelpFileName();
    const UnicodeString kind = UpperCase(ExtractFileExt(file));
    HINSTANCE result;
    if (kind == L".HTML") {
        result = ShowHtmlHelp(file, context);
    } else if (kind == L".CHM") {
        result = ShowCompiledHelp(file, context);
    } else if (kind == L".PDF") {
        result = ShellStart(nullptr, file);
    } else {
        if (!file.IsEmpty())
            BTL::GAuto_FormPtr<TDLG_ReadMe>()->ShowFile(file);
        return;
    }
    // All three ways of starting end here with a shell result; the text is empty when the start
    // succeeded.
    if (const UnicodeString failure = WIN::ShellErrorMessage(result, file); !failure.IsEmpty())
        BTL::MessageBoxW(failure.c_str(), GetAddInCaption().c_str(), MB_OK);
}

TDateTime AAddIn::GetFileDate() const
{
    TFormatSettings dayMonthYear = TFormatSettings::Invariant();
    // The slashes in the format below stand for this separator, so day, month and year are read
    // with dots between them, whatever the user's regional settings are.
    dayMonthYear.DateSeparator = L'.';
    dayMonthYear.ShortDateFormat = L"dd/mm/yyyy";
    return StrToDate(fVersion.FileDate, dayMonthYear);
}

UnicodeString AAddIn::GetPlainAddInName() const
{
    const UnicodeString name = GetAddInName();
    // GetAddInName puts "::" behind the maker's name. The cut skips both colons, so "A::B_C" gives
    // "B_C"; an override without them is returned whole.
    const int separator = name.Pos(L"::");
    return separator ? name.SubString(separator + 2) : name;
}

UniqueIcon AAddIn::LoadModuleIcon(const wchar_t* name)
{
    // With LR_DEFAULTSIZE the two zeros mean the system's icon size; without it they would mean
    // the size of the resource.
    return UniqueIcon(static_cast<HICON>(LoadImageW(GetModule(), name, IMAGE_ICON, 0, 0, LR_DEFAULTSIZE)));
}

void AAddIn::LoadModuleBitmap(TBitmap& bitmap, const UnicodeString& name)
{
    // The larger drawings are named by their size, as "BMP_WEB_24" for 144 dots per inch.
    for (const int size : {32, 24, 20}) {
        const UnicodeString larger = name + L"_" + IntToStr(size);
        // The sizes run downwards, so the first hit is the largest that fits. Where 16 pixels
        // scale to 24, 32 is passed over, then 24 and 20 are tried, and last the plain name.
        if (size <= Scaled(16) && FindResourceW(GetModule(), larger.c_str(), RT_BITMAP))
            return bitmap.LoadFromResourceName(GetModule(), larger);
    }
    bitmap.LoadFromResourceName(GetModule(), name);
}

UnicodeString AAddIn::GetLanguage()
{
    return TIniFile(BTL::GetUserIniPath() + L"Language.ini").ReadString(L"MAIN", L"Language", L"German");
}

UnicodeString AAddIn::GetBaseFileName(bool withDot) const
{
    const UnicodeString name = System::ExtractFileName(GetAddInFileName());
    // For "Tool.dll" this is 5: five characters keep the dot, as "Tool.", and four leave "Tool".
    const int dot = name.Pos(ExtractFileExt(name));
    return name.SubString(1, withDot ? dot : dot - 1);
}

UnicodeString AAddIn::GetIniFileName() const
{
    return BTL::GetUserIniPath() + GetBaseFileName(true) + L"ini";
}

UnicodeString AAddIn::GetLogFolder()
{
    return BTL::GetLogPath();
}

UnicodeString AAddIn::GetDatFileName() const
{
    return BTL::GetTempPathW() + GetBaseFileName(true) + L"dat";
}

UnicodeString AAddIn::GetDocsFolder(bool withBackslash) const
{
    return GetAddInPath() + (withBackslash ? L"Docs\\" : L"Docs");
}

UnicodeString AAddIn::GetHelpFileName() const
{
    // The order is the preference: HTML help, compiled help, manual, hints, readme. HasHelp is
    // False when none of them exists.
    for (const UnicodeString& file :
         {GetHtmlHelpFileName(), GetChmHelpFileName(), GetManualFileName(), GetHintsFileName(), GetReadmeFileName()})
        if (FileExists(file))
            return file;
    return {};
}

UnicodeString AAddIn::DocumentName(const UnicodeString& stem, const UnicodeString& extension) const
{
    // The stem may hold folders: for German, the HTML help is "Help_German\HTML\Help_German.html"
    // below the Docs folder.
    return GetDocsFolder(true) + stem + L"_" + GetLanguage() + extension;
}

} // namespace AWU

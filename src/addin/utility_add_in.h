#pragma once

#include "host/add_in.h"
#include "platform/forms/graphics/bitmap.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/unique_handle.h"
#include "settings/environment/version_info.h"

namespace AWU {

/// What every add-in of the maker has: names from its version resource, its files, its help and the first-use dialog.
class AAddIn : public AW::AAddIn {
public:
    /// Becomes the module's add-in object.
    AAddIn();
    ~AAddIn() override;

    /// The one constructed last; null when there is none.
    static AAddIn* GetModuleAddIn();
    /// The module that holds the add-in's resources.
    static HMODULE GetModule();

    void Init() override;
    UnicodeString GetAddInName() const override;
    UnicodeString GetCaption() const override;
    std::int64_t GetVersionNo() const override;
    UnicodeString GetVersionText() const override { return L"Version " + GetFileVersion(); }
    UnicodeString GetCopyrightText() const override { return fVersion.LegalCopyright; }
    bool HasHelp() const override { return !GetHelpFileName().IsEmpty(); }
    void ExecuteHelp(AW::HostValue) override { ShowHelp(0); }

    /// Of a product name "[short name] description" or "short name; more"; else the whole name.
    virtual UnicodeString GetShortName() const;
    virtual UnicodeString GetAddInCaption() const { return GetShortName() + L" - AddIn"; }
    virtual UnicodeString GetProductDescription() const;
    /// Shows the help file in the way that its kind needs; nothing when there is none.
    virtual void ShowHelp(int context);
    /// The last step of Init.
    virtual void OnInitAddIn() {}

    UnicodeString GetCompanyName() const { return fVersion.CompanyName; }
    UnicodeString GetProductName() const { return fVersion.ProductName; }
    UnicodeString GetFileVersion() const { return fVersion.FileVersion; }
    /// Raises EConvertError when the version resource has no such date.
    TDateTime GetFileDate() const;
    /// The add-in's name without the maker's in front.
    UnicodeString GetPlainAddInName() const;
    /// Empty when the module carries none.
    static UniqueIcon GetAddInIcon() { return LoadModuleIcon(L"ADDINICON"); }
    static UniqueIcon LoadModuleIcon(const wchar_t* name);
    /// One of the module's pictures of 16 pixels, at the size that keeps it as large on the screen: from a larger
    /// drawing of it where the screen has more dots per inch.
    static void LoadModuleBitmap(TBitmap& bitmap, const UnicodeString& name);

    /// As the user's "Language.ini" names it at this moment.
    static UnicodeString GetLanguage();

    // The files are named after the DLL as the host reports it, so a copy under another name has its own.

    UnicodeString GetBaseFileName(bool withDot) const;
    UnicodeString GetIniFileName() const;
    UnicodeString GetAddInLogFileName() const { return GetLogFolder() + GetBaseFileName(true) + L"log"; }
    static UnicodeString GetLogFolder();
    UnicodeString GetDatFileName() const;
    UnicodeString GetDocsFolder(bool withBackslash) const;
    UnicodeString GetChmHelpFileName() const { return DocumentName(GetBaseFileName(false), L".chm"); }
    UnicodeString GetHtmlHelpFileName() const
    {
        return DocumentName(L"Help_" + GetLanguage() + L"\\HTML\\Help", L".html");
    }
    UnicodeString GetManualFileName() const { return DocumentName(L"Manual", L".pdf"); }
    UnicodeString GetReadmeFileName() const { return DocumentName(L"Readme", L".rtf"); }
    UnicodeString GetHintsFileName() const { return DocumentName(L"Hints", L".rtf"); }
    /// The best help that exists; empty when there is none.
    UnicodeString GetHelpFileName() const;

protected:
    BTL::CVersionInfo fVersion;

private:
    void ShowFirstUseInfo() const;
    UnicodeString DocumentName(const UnicodeString& stem, const UnicodeString& extension) const;
};

/// The module's add-in object, for code that runs only on its behalf.
inline AAddIn& ThisAddIn()
{
    return *AAddIn::GetModuleAddIn();
}

/// Starts a file, program or link through the shell, in a normal window. Returns the shell's result.
HINSTANCE ShellStart(const wchar_t* verb, const UnicodeString& target, const UnicodeString& parameters = {});

} // namespace AWU

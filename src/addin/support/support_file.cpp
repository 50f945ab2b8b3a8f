#include "addin/support/support_file.h"

#include "addin/support/system_info.h"
#include "addin/support/zip_writer.h"
#include "addin/texts.h"
#include "addin/utility_add_in.h"
#include "platform/forms/dialogs.h"
#include "platform/rtl/files.h"
#include "platform/rtl/format.h"
#include "platform/rtl/ini_files.h"
#include "platform/rtl/system_texts.h"
#include "platform/rtl/text_utils.h"
#include "winservices/files/system_folders.h"
#include "winservices/shell/shell.h"

#include <set>

namespace AWU {

namespace {

UnicodeString SupportSetting(const UnicodeString& key, const UnicodeString& fallback)
{
    return TIniFile(ThisAddIn().GetAddInPath() + L"Support.ini").ReadString(L"Support", key, fallback);
}

UnicodeString TextWithFileName(const UnicodeString& key, const UnicodeString& path)
{
    return StringReplace(UtilityText(key), L"%FILENAME%", System::ExtractFileName(path), {rfReplaceAll});
}

UnicodeString SystemDescription()
{
    const CSystemInfo system;
    return FormatText(L"\n\n\nSystem information:\n    Operating system: %s\n    Edition: %s\n    Service Pack: %s\n"
                      "    Bus width: %s\n    Processors number: %d\n",
                      system.GetOSName(), system.GetEditionName(), system.GetServicePack(), system.GetBusWidth(),
                      system.GetProcessorCount());
}

/// A file that another program is writing can be copied, but not packed.
UnicodeString SnapshotOf(const UnicodeString& path)
{
    const UnicodeString folder =
        ReadGrowing([](wchar_t* buffer, DWORD size) { return GetEnvironmentVariableW(L"TEMP", buffer, size); });
    const UnicodeString copy = folder + L"\\" + System::ExtractFileName(path);
    return !folder.IsEmpty() && CopyFileW(path.c_str(), copy.c_str(), FALSE) ? copy : path;
}

} // namespace

UnicodeString SupportMailAddress()
{
    return SupportSetting(L"Mail", L"support@example.com");
}

UnicodeString MakerWebAddress()
{
    return SupportSetting(L"Web", L"https://www.example.com");
}

UnicodeString EncodeMailText(const UnicodeString& text)
{
    return BTL::PercentEncoded(text);
}

UnicodeString AddInNameForMail()
{
    const UnicodeString caption = ThisAddIn().GetCaption();
    const int separator = caption.Pos(L" - ");
    return separator ? caption.SubString(separator + 3) : caption;
}

bool WriteSupportArchive(const UnicodeString& path, std::span<const UnicodeString> sources)
{
    if (System::FileExists(path) && !DeleteFile(path))
        return false;
    CZipHandle archive = OpenZipArchive(path);
    if (!archive)
        return false;

    std::set<UnicodeString> added;
    bool damaged = false;
    for (const UnicodeString& source : sources) {
        const UnicodeString name = System::ExtractFileName(source);
        if (!System::FileExists(source) || added.contains(name))
            continue;
        const ZipResultCode result = AddFileToZip(archive, name, SnapshotOf(source));
        if (result == kZip_Ok)
            added.insert(name);
        damaged |= result != kZip_Ok && result != kZip_NoFile;
    }
    damaged |= CloseZipArchive(std::move(archive)) != kZip_Ok;

    if (damaged || added.empty())
        DeleteFile(path);
    if (damaged)
        throw EInOutError(L"Cannot write " + path);
    return !added.empty();
}

UnicodeString SupportMailLink(const UnicodeString& archivePath)
{
    const UnicodeString subject = UtilityText(L"IDS_RequestForSupport") + L" " + AddInNameForMail();
    const UnicodeString body = SystemDescription() + TextWithFileName(L"IDS_SupportEMailBody", archivePath);
    // Mail programs differ in what they call the attachment.
    const UnicodeString attachment = EncodeMailText(archivePath);
    return L"mailto:Support%20<" + SupportMailAddress() + L">?subject=" + EncodeMailText(subject) + L"&body=" +
           EncodeMailText(body) + L"&attachment=" + attachment + L"&attach=" + attachment;
}

void OfferSupportFile()
{
    try {
        const AAddIn& addIn = ThisAddIn();
        const UnicodeString desktop = WIN::GetUserShellFolderPathW(L"Desktop");
        if (desktop.IsEmpty()) // The archive would land in a drive's root, and be announced as on the desktop.
            throw EInOutError(L"The desktop's folder is not known");
        const UnicodeString path = desktop + L"\\" + addIn.GetBaseFileName(true) + L"msf";
        const UnicodeString sources[] = {addIn.GetIniFileName(), addIn.GetAddInLogFileName(), addIn.GetDatFileName()};
        if (!WriteSupportArchive(path, sources))
            return;
        MessageDlg(TextWithFileName(L"IDS_SendSuppFileOnDesktop", path), mtInformation, {mbOK});
        ShellStart(L"open", SupportMailLink(path));
    } catch (const Exception&) {
        MessageDlg(UtilityText(L"IDS_ErrOnSupFileUse"), mtWarning, {mbOK});
    }
}

} // namespace AWU

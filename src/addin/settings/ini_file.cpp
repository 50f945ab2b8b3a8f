/*
 * Keeps an add-in's settings in an ini file and reports a failed write. Load() and Save() lead
 * through ReadAll and WriteAll to TransferAll, which sets fSection and calls one virtual function
 * for each section, so a derived class changes a section by overriding it. These functions use the
 * Transfer overloads, which read or write by direction. Change sets fModified when a value
 * differs, and without it Save() leaves the values unwritten.
 */
#include "addin/settings/ini_file.h"

#include "addin/texts.h"
#include "addin/utility_add_in.h"
#include "platform/forms/dialogs.h"
#include "platform/rtl/files.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/text_utils.h"

namespace AWU {

namespace {

constexpr int kPortLimit = 256;
constexpr int kDefaultMaxPortNumber = 20;
// The order must match EDataFileMode, since an index here is cast to it.
constexpr std::wstring_view kDataFileModes[] = {L"none", L"log", L"via", L"from", L"into"};

EDataFileMode DataFileModeOf(const UnicodeString& text)
{
    // The first name of the table found anywhere in the text wins: "Via file" gives index 2,
    // kDFM_Via. Text without a known name gives kDFM_None.
    const auto found = std::ranges::find_if(kDataFileModes, [&](auto name) { return LowerCase(text).Pos(name) > 0; });
    return found == std::end(kDataFileModes) ? kDFM_None : static_cast<EDataFileMode>(found - kDataFileModes);
}

// Head of the chain of living scopes, linked through fOuter. Scopes must end in reverse order, as
// local objects do.
CSaveFailureScope* gInnermostScope = nullptr;

} // namespace

CSaveFailureScope::CSaveFailureScope() : fOuter(std::exchange(gInnermostScope, this)) {}

CSaveFailureScope::~CSaveFailureScope()
{
    gInnermostScope = fOuter;
    // What this scope has shown counts as shown in the outer one too, so the message does not come
    // again after the inner scope ends.
    if (fOuter)
        fOuter->fShown.merge(fShown);
}

bool CSaveFailureScope::ShowsFirstTime(const UnicodeString& text)
{
    // Asking also records the text, so a caller that gets true has to show it. Without a scope the
    // answer is true each time.
    return !gInnermostScope || gInnermostScope->fShown.insert(text).second;
}

// The first call uses the file object from the constructor. Later calls replace it, so a reference
// from File() must not be kept across them.
void AIniFile::Load()
{
    // A file object looks for changes only when it is made.
    if (std::exchange(fWasLoaded, true))
        fFile = std::make_unique<TCachedIniFile>(fFile->GetFileName());
    ReadAll();
}

void AIniFile::Save()
{
    constexpr int kHindrances = faReadOnly | faHidden;
    const UnicodeString path = fFile->GetFileName();
    // A missing file gives faInvalid, which has to be ruled out before the bits are tested. The
    // flags are not set again after writing.
    if (const int attributes = FileGetAttr(path); attributes != faInvalid && (attributes & kHindrances))
        FileSetAttr(path, attributes & ~kHindrances);
    try {
        WriteAll();
    } catch (const Exception& error) {
        // The later placeholder first, since a path may hold "%2".
        const UnicodeString text =
            StringReplace(StringReplace(UtilityText(L"IDS_Err_WriteIni"), L"%2", error.Message, {}), L"%1", path, {});
        if (CSaveFailureScope::ShowsFirstTime(text))
            MessageDlg(text, mtError, {mbOK});
    }
}

bool AIniFile::ValueExists(const UnicodeString& section, const UnicodeString& key) const
{
    return fFile->ValueExists(section, key);
}

CIniFile::CIniFile() : CIniFile(false, ThisAddIn().GetIniFileName()) {}

UnicodeString CIniFile::GetPortName() const
{
    // Ports count from 0 but names from 1, so port 2 is "COM 3".
    return fUsedPort == -1 ? UnicodeString() : L"COM " + IntToStr(fUsedPort + 1);
}

void CIniFile::SetSupportMode(bool on)
{
    Change(fSupportMode, on);
    SetLoggingActive(on);
    SetDataFileMode(on ? kDFM_Via : kDFM_None);
}

void CIniFile::ReadAll()
{
    // Cleared before reading, not after: FollowAddIn may change values during the load, and the
    // next Save() has to write them.
    fModified = false;
    TransferAll(Direction::Read);
}

void CIniFile::WriteAll()
{
    if (fModified)
        TransferAll(Direction::Write);
    // Not reached when a write throws, so the changes stay pending for the next Save().
    fModified = false;
}

void CIniFile::TransferAll(Direction direction)
{
    const auto transfer = [&](const wchar_t* name, void (CIniFile::*section)(Direction)) {
        // The section name holds only during the call below, which is virtual even through the
        // member pointer.
        const ScopedValue current(fSection, UnicodeString(name));
        (this->*section)(direction);
    };
    transfer(L"STANDARD", &CIniFile::TransferStandard);
    if (fOnlyStandard)
        return;
    transfer(kCommunicationSection, &CIniFile::TransferCommunication);
    transfer(L"IMPORT", &CIniFile::TransferImport);
    transfer(L"SPECIFIC", &CIniFile::TransferSpecific);
}

void CIniFile::TransferStandard(Direction direction)
{
    Transfer(direction, L"Version", fVersion, {});
    Transfer(direction, L"AddIn name", fAddInName, {});
    Transfer(direction, L"Show first use dialog", fFirstUse, L"1");
    Transfer(direction, L"AddIn is active", fAddInActive, true);
    // The stored version must have been read by now, because FollowAddIn compares it with the
    // add-in's own.
    if (direction == Direction::Read)
        FollowAddIn();
}

/// Brings name and version up to date. A new version shows the first-use dialog again to those who chose "never".
void CIniFile::FollowAddIn()
{
    const AAddIn* addIn = AAddIn::GetModuleAddIn();
    if (!addIn)
        return;
    SetAddInName(addIn->GetPlainAddInName());
    // This comes before SetVersion, which overwrites the old version. "never" becomes "1", while a
    // stored "0" stays.
    if (fVersion != addIn->GetFileVersion() && SameText(fFirstUse.Trim(), L"never"))
        SetFirstUse(true);
    SetVersion(addIn->GetFileVersion());
}

void CIniFile::TransferCommunication(Direction direction)
{
    Transfer(direction, L"Detection active", fDetectionActive, true);
    Transfer(direction, L"Used port", fUsedPort, -1);
    Transfer(direction, L"Max. ports number", fMaxPortNumber, kDefaultMaxPortNumber);
    Transfer(direction, L"Use invalid ports", fUseInvalidPorts, false);
    Transfer(direction, L"Supported port types", fSupportedPortTypes, L",Serial");
    Transfer(direction, L"Used port type", fUsedPortType, {});
    Transfer(direction, L"Logging active", fLoggingActive, true);
    Transfer(direction, L"Detection sound on", fDetectionSoundOn, false);
    Transfer(direction, kSupportModeKey, fSupportMode, true);
    // The limits below apply only to values read from the file. A used port of 256 becomes -1, and
    // a maximum of 0 or 300 becomes 20.
    if (direction == Direction::Write)
        return;
    if (fUsedPort >= kPortLimit)
        fUsedPort = -1;
    if (fMaxPortNumber <= 0 || fMaxPortNumber > kPortLimit)
        fMaxPortNumber = kDefaultMaxPortNumber;
}

void CIniFile::TransferImport(Direction direction)
{
    UnicodeString mode = kDataFileModes[fDataFileMode];
    Transfer(direction, L"Data file mode", mode, L"via");
    fDataFileMode = DataFileModeOf(mode);
}

void CIniFile::Transfer(Direction direction, const UnicodeString& key, UnicodeString& value,
                        const UnicodeString& fallback)
{
    if (direction == Direction::Read)
        value = File().ReadString(fSection, key, fallback);
    else
        File().WriteString(fSection, key, value);
}

void CIniFile::Transfer(Direction direction, const UnicodeString& key, int& value, int fallback)
{
    if (direction == Direction::Read)
        value = File().ReadInteger(fSection, key, fallback);
    else
        File().WriteInteger(fSection, key, value);
}

void CIniFile::Transfer(Direction direction, const UnicodeString& key, bool& value, bool fallback)
{
    // A bool is stored as a number: true is written as 1, and any number but 0 reads as true.
    int number = value;
    Transfer(direction, key, number, fallback);
    value = number != 0;
}

} // namespace AWU

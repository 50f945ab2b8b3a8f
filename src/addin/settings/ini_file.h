#pragma once

#include "platform/rtl/ini_files.h"

#include <memory>
#include <set>

namespace AWU {

/// Settings in one ini file. An object is made for one use; whoever changes a value saves it.
class AIniFile {
public:
    explicit AIniFile(const UnicodeString& path) : fFile(std::make_unique<TCachedIniFile>(path)) {}
    virtual ~AIniFile() = default;

    /// Reads the file as it is now.
    void Load();
    /// Writes a read-only or hidden file too. A failure is shown to the user, within a CSaveFailureScope once.
    void Save();
    bool ValueExists(const UnicodeString& section, const UnicodeString& key) const;
    /// Whether Load() would read again what it read last. It looks at the file once.
    bool IsCurrent() const { return fFile->IsCurrent(); }

protected:
    virtual void ReadAll() = 0;
    virtual void WriteAll() = 0;
    TCustomIniFile& File() const { return *fFile; }

private:
    std::unique_ptr<TCachedIniFile> fFile;
    bool fWasLoaded = false;
};

/// While one lives, a failure to save a settings file is shown once. One command of the user may save several settings
/// objects of the same file, and a file that another program holds would otherwise give the same message each time.
/// A scope inside another shows a failure again: it stands for a dialog whose OK the user would otherwise take for
/// saved, such as the options opened from the import.
class CSaveFailureScope {
public:
    CSaveFailureScope();
    CSaveFailureScope(const CSaveFailureScope&) = delete;
    CSaveFailureScope& operator=(const CSaveFailureScope&) = delete;
    ~CSaveFailureScope();

    /// False for a text that the innermost scope has shown already.
    static bool ShowsFirstTime(const UnicodeString& text);

private:
    CSaveFailureScope* fOuter;
    std::set<UnicodeString> fShown;
};

enum EDataFileMode { kDFM_None, kDFM_Log, kDFM_Via, kDFM_From, kDFM_Into };

/// The settings that every add-in of the maker has. Nothing is read before Load(), and Save() writes only after a
/// change.
class CIniFile : public AIniFile {
public:
    /// All sections of the module's add-in.
    CIniFile();
    CIniFile(bool onlyStandard, const UnicodeString& path) : AIniFile(path), fOnlyStandard(onlyStandard) {}

    bool GetAddInActive() const { return fAddInActive; }
    virtual void SetAddInActive(bool active) { Change(fAddInActive, active); }
    UnicodeString GetVersion() const { return fVersion; }
    virtual void SetVersion(const UnicodeString& version) { Change(fVersion, version); }
    UnicodeString GetAddInName() const { return fAddInName; }
    virtual void SetAddInName(const UnicodeString& name) { Change(fAddInName, name); }
    virtual bool IsFirstUseDue() const { return fFirstUse == L"1"; }
    virtual void SetFirstUse(bool due) { Change(fFirstUse, UnicodeString(due ? L"1" : L"0")); }

    bool GetDetectionActive() const { return fDetectionActive; }
    virtual void SetDetectionActive(bool active) { Change(fDetectionActive, active); }
    /// From 0; -1 for none.
    int GetUsedPort() const { return fUsedPort; }
    virtual void SetUsedPort(int port) { Change(fUsedPort, port); }
    virtual UnicodeString GetPortName() const;
    int GetMaxPortNumber() const { return fMaxPortNumber; }
    bool GetUseInvalidPorts() const { return fUseInvalidPorts; }
    UnicodeString GetSupportedPortTypes() const { return fSupportedPortTypes; }
    virtual void SetSupportedPortTypes(const UnicodeString& types) { Change(fSupportedPortTypes, types); }
    UnicodeString GetUsedPortType() const { return fUsedPortType; }
    virtual void SetUsedPortType(const UnicodeString& type) { Change(fUsedPortType, type); }
    bool GetLoggingActive() const { return fLoggingActive; }
    virtual void SetLoggingActive(bool active) { Change(fLoggingActive, active); }
    EDataFileMode GetDataFileMode() const { return fDataFileMode; }
    virtual void SetDataFileMode(EDataFileMode mode) { Change(fDataFileMode, mode); }
    bool GetDetectionSoundOn() const { return fDetectionSoundOn; }
    virtual void SetDetectionSoundOn(bool on) { Change(fDetectionSoundOn, on); }
    bool GetSupportMode() const { return fSupportMode; }
    /// Also switches the log and the data file.
    virtual void SetSupportMode(bool on);

    static constexpr wchar_t kCommunicationSection[] = L"COMMUNICATION";
    static constexpr wchar_t kSupportModeKey[] = L"Support mode on";

protected:
    /// Each section is described once, by a function that serves both directions.
    enum class Direction { Read, Write };

    void ReadAll() override;
    void WriteAll() override;
    virtual void TransferStandard(Direction direction);
    virtual void TransferCommunication(Direction direction);
    virtual void TransferImport(Direction direction);
    virtual void TransferSpecific(Direction) {}

    // One value of the current section.
    void Transfer(Direction direction, const UnicodeString& key, UnicodeString& value, const UnicodeString& fallback);
    void Transfer(Direction direction, const UnicodeString& key, int& value, int fallback);
    void Transfer(Direction direction, const UnicodeString& key, bool& value, bool fallback);

    template <typename Value>
    void Change(Value& field, const Value& value)
    {
        fModified |= std::exchange(field, value) != value;
    }

    bool fModified = false;

private:
    void TransferAll(Direction direction);
    void FollowAddIn();

    bool fOnlyStandard;
    UnicodeString fSection = L"NONE";

    UnicodeString fVersion;
    UnicodeString fAddInName;
    UnicodeString fFirstUse;
    bool fAddInActive = true;

    bool fDetectionActive = true;
    int fUsedPort = -1;
    int fMaxPortNumber = 0;
    bool fUseInvalidPorts = false;
    UnicodeString fSupportedPortTypes;
    UnicodeString fUsedPortType;
    bool fLoggingActive = false;
    bool fDetectionSoundOn = false;
    bool fSupportMode = false;
    EDataFileMode fDataFileMode = kDFM_None;
};

} // namespace AWU

#pragma once

#include "addin/settings/ini_file.h"

#include <array>

namespace CVAPP {

inline constexpr int kHazardClassCount = 8;
/// In months, by hazard class.
inline constexpr std::array<int, kHazardClassCount> kDefaultTestIntervals = {0, 1, 3, 6, 12, 24, 48, 60};

/// The add-in's settings with the import options. It reads the file when it is made.
class CIniFile : public AWU::CIniFile {
public:
    CIniFile() { Load(); }
    /// On the add-in's file at that path, which saves asking the host for it.
    explicit CIniFile(const UnicodeString& path) : AWU::CIniFile(false, path) { Load(); }

    /// Writes the file, whether or not a value was changed.
    void SaveChanges();

    UnicodeString GetLastImportFilePath() const { return fLastImportFilePath; }
    void SetLastImportFilePath(const UnicodeString& path) { Change(fLastImportFilePath, path); }
    /// These two are stored only with a host that has task kinds.
    bool GetUseTaskKinds() const { return fUseTaskKinds; }
    void SetUseTaskKinds(bool use) { Change(fUseTaskKinds, use); }
    UnicodeString GetLastTaskKind() const { return fLastTaskKind; }
    void SetLastTaskKind(const UnicodeString& name) { Change(fLastTaskKind, name); }
    bool GetRefreshImportData() const { return fRefreshImportData; }
    void SetRefreshImportData(bool refresh) { Change(fRefreshImportData, refresh); }
    bool GetRefreshDeviceData() const { return fRefreshDeviceData; }
    void SetRefreshDeviceData(bool refresh) { Change(fRefreshDeviceData, refresh); }
    bool GetRefreshCustomerData() const { return fRefreshCustomerData; }
    void SetRefreshCustomerData(bool refresh) { Change(fRefreshCustomerData, refresh); }
    bool GetDeleteImportedData() const { return fDeleteImportedData; }
    void SetDeleteImportedData(bool remove) { Change(fDeleteImportedData, remove); }
    bool GetDepartmentAsLocation() const { return fDepartmentAsLocation; }
    void SetDepartmentAsLocation(bool asLocation) { Change(fDepartmentAsLocation, asLocation); }
    int GetTestInterval(int hazardClass) const { return fTestIntervals.at(hazardClass); }
    void SetTestInterval(int hazardClass, int months) { Change(fTestIntervals.at(hazardClass), months); }
    /// Whether new devices get their user-defined fields. The steps of a test are always imported.
    bool GetImportAllMeasuredValues() const { return fImportAllMeasuredValues; }
    void SetImportAllMeasuredValues(bool all) { Change(fImportAllMeasuredValues, all); }

protected:
    void TransferCommunication(Direction direction) override;
    void TransferImport(Direction direction) override;
    void TransferSpecific(Direction direction) override;

private:
    UnicodeString fLastImportFilePath;
    bool fUseTaskKinds = true;
    UnicodeString fLastTaskKind;
    bool fRefreshImportData = false;
    bool fRefreshDeviceData = false;
    bool fRefreshCustomerData = false;
    bool fDeleteImportedData = false;
    bool fDepartmentAsLocation = false;
    std::array<int, kHazardClassCount> fTestIntervals = kDefaultTestIntervals;
    bool fImportAllMeasuredValues = true;
};

bool HostSupportsTaskKinds();

UnicodeString ReplaceFirst(const UnicodeString& text, const UnicodeString& pattern, const UnicodeString& replacement);

} // namespace CVAPP

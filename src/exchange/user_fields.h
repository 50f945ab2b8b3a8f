/*
 * Pairs thirteen text members of a device row with the setters of the host record's user-defined
 * fields, as a compile-time table that code can loop over. Label keys and setters run from 0 to 12
 * in step.
 */
#pragma once

#include "exchange/tester/rows.h"
#include "host/generated/record_classes.h"

namespace CVAPP {

/// A tester column for which the host's device has no field. It travels in a user-defined field, as "[label:value]".
struct UserField {
    const wchar_t* labelKey;
    // Pointers to members hold no object: a caller applies them to a device row and a host record
    // of its own.
    UnicodeString CDevice::*column;
    // Takes an AnsiString where the column is a UnicodeString, so the text is converted on its way
    // to the host.
    void (HKRO::AwCDevice::*set)(const AnsiString&);
};

inline constexpr UserField kUserFields[] = {
    {L"IDS_FUserDef0", &CDevice::OCVoltage, &HKRO::AwCDevice::SetUserDef0},
    {L"IDS_FUserDef1", &CDevice::HeatingPower, &HKRO::AwCDevice::SetUserDef1},
    {L"IDS_FUserDef2", &CDevice::IsolatedParts, &HKRO::AwCDevice::SetUserDef2},
    {L"IDS_FUserDef3", &CDevice::InsulationTest, &HKRO::AwCDevice::SetUserDef3},
    {L"IDS_FUserDef4", &CDevice::PEParts, &HKRO::AwCDevice::SetUserDef4},
    {L"IDS_FUserDef5", &CDevice::PETest, &HKRO::AwCDevice::SetUserDef5},
    {L"IDS_FUserDef6", &CDevice::CurrentClamp, &HKRO::AwCDevice::SetUserDef6},
    {L"IDS_FUserDef7", &CDevice::PRCDS, &HKRO::AwCDevice::SetUserDef7},
    {L"IDS_FUserDef8", &CDevice::ELV, &HKRO::AwCDevice::SetUserDef8},
    {L"IDS_FUserDef9", &CDevice::ELVTest, &HKRO::AwCDevice::SetUserDef9},
    {L"IDS_FUserDef10", &CDevice::SurgeArrestor, &HKRO::AwCDevice::SetUserDef10},
    {L"IDS_FUserDef11", &CDevice::Wiring, &HKRO::AwCDevice::SetUserDef11},
    {L"IDS_FUserDef12", &CDevice::ProcedureName, &HKRO::AwCDevice::SetUserDef12},
};

} // namespace CVAPP

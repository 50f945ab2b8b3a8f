#pragma once

// The records in which the host describes a record class. Texts that they point to belong to the host.

#include "platform/rtl/variant.h"

#include <cstddef>
#include <cstdint>

namespace KW {

struct CRoObjectDefInit {
    static constexpr int kMaxKeyFields = 16;
    static constexpr int kMaxReferences = 128;
    static constexpr int kMaxSecondTable = 128;
    static constexpr int kMaxThirdTable = 32;

    // The kinds that are marked in a definition's name.
    static constexpr std::int32_t kKindSet = 2;
    static constexpr std::int32_t kKindList = 3;

    std::int32_t Layout = 8;
    std::int32_t ClassNo = 0;
    std::uint8_t HasSecondTable = 0;
    std::int32_t FirstNumber = 0;
    std::int32_t SecondNumber = 0;
    std::int32_t Kind = 0;
    std::uint8_t FirstOption = 0;
    const wchar_t* FirstName = nullptr;
    const wchar_t* DefinitionName = nullptr;
    const wchar_t* FourthName = nullptr;
    const wchar_t* ThirdName = nullptr;
    const wchar_t* FifthName = nullptr;
    std::int32_t FieldCount = 0;
    std::int32_t IndexCount = 0;
    std::int32_t PrimaryKeyCount = 0;
    std::int32_t PrimaryKey[kMaxKeyFields] = {};
    std::int32_t SecondaryKeyCount = 0;
    std::int32_t SecondaryKey[kMaxKeyFields] = {};
    const wchar_t* SeventhName = nullptr;
    std::int32_t ReferenceCount = 0;
    std::int32_t FirstReferenceValues[kMaxReferences] = {};
    std::int32_t SecondTableCount = 0;
    std::int32_t SecondTable[kMaxSecondTable] = {};
    std::int32_t ThirdTableCount = 0;
    std::int32_t ThirdTable[kMaxThirdTable] = {};
    std::uint8_t SecondOption = 0;
    std::int32_t SecondReferenceValues[kMaxReferences] = {};
    UnicodeString SixthName;
};

} // namespace KW

namespace AW {

/// One field of a record class. The add-in reads only its name and type code.
struct CRoFieldDef {
    /// Fields with the type codes from the first to the last of these have no value that could be printed.
    static constexpr std::int32_t kFirstUnprintableType = 14;
    static constexpr std::int32_t kLastUnprintableType = 18;

    std::int32_t Layout = 2;
    std::int32_t FieldNo = -1;
    const wchar_t* Name = nullptr; ///< Null until the host has filled the entry.
    std::int32_t Reserved1[4] = {};
    std::int32_t TypeCode = 0;
    std::int32_t Reserved2[3] = {};
    std::int32_t Reserved3 = -1;
    std::uint32_t Flags = 0;
    std::uint32_t Reserved4 = 0;
    Variant Value;
};

#ifndef _WIN64
static_assert(sizeof(KW::CRoObjectDefInit) == 1880);
static_assert(offsetof(KW::CRoObjectDefInit, HasSecondTable) == 8);
static_assert(offsetof(KW::CRoObjectDefInit, Kind) == 20);
static_assert(offsetof(KW::CRoObjectDefInit, DefinitionName) == 32);
static_assert(offsetof(KW::CRoObjectDefInit, ThirdName) == 40);
static_assert(offsetof(KW::CRoObjectDefInit, FieldCount) == 48);
static_assert(offsetof(KW::CRoObjectDefInit, PrimaryKey) == 60);
static_assert(offsetof(KW::CRoObjectDefInit, SecondaryKey) == 128);
static_assert(offsetof(KW::CRoObjectDefInit, SeventhName) == 192);
static_assert(offsetof(KW::CRoObjectDefInit, FirstReferenceValues) == 200);
static_assert(offsetof(KW::CRoObjectDefInit, SecondTable) == 716);
static_assert(offsetof(KW::CRoObjectDefInit, ThirdTable) == 1232);
static_assert(offsetof(KW::CRoObjectDefInit, SecondOption) == 1360);
static_assert(offsetof(KW::CRoObjectDefInit, SecondReferenceValues) == 1364);
static_assert(offsetof(KW::CRoObjectDefInit, SixthName) == 1876);

static_assert(sizeof(CRoFieldDef) == 72);
static_assert(offsetof(CRoFieldDef, Name) == 8);
static_assert(offsetof(CRoFieldDef, TypeCode) == 28);
static_assert(offsetof(CRoFieldDef, Reserved3) == 44);
static_assert(offsetof(CRoFieldDef, Flags) == 48);
static_assert(offsetof(CRoFieldDef, Value) == 56);
#endif

} // namespace AW

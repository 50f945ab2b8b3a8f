#pragma once

#include "host/protocol/definition_records.h"
#include "host/proxy.h"
#include "host/records/key.h"

#include <vector>

namespace AW {

// Details of a definition that the host's interface provides for, but never delivers to an add-in.

struct CRoFieldDefs {
    CIntVector FieldNos;
};

struct CRoIndexDef {
    CIntVector FieldNos;
};

struct CRoReferenceDef {
    UnicodeString Name;
};

using CRoReferenceDefs = UTL::GSimpleVector<const CRoReferenceDef*>;

/// What the host tells about a record class without the add-in knowing what it means.
struct CRoObjectDefDetails {
    struct Reference {
        int FirstValue;
        int SecondValue;
    };

    bool HasSecondTable = false;
    int FirstNumber = 0;
    int SecondNumber = 0;
    std::uint8_t FirstOption = 0;
    std::uint8_t SecondOption = 0;
    UnicodeString FirstName;
    UnicodeString ThirdName;
    UnicodeString FourthName;
    UnicodeString FifthName;
    UnicodeString SixthName;
    UnicodeString SeventhName;
    int IndexCount = 0;
    std::vector<Reference> References;
    std::vector<int> SecondTable;
    std::vector<int> ThirdTable;
};

/// The definition of one of the host's record classes, read once at construction.
class CRoObjectDef : public GProxy<Host::RoObjectDef> {
public:
    /// Raises EHostError when the host reports more entries than its record has room for.
    CRoObjectDef(HostHandle handle, bool create);

    int GetClassNo() const { return fClassNo; }
    int GetFieldCount() const { return static_cast<int>(fFields.size()); }
    const CRoFieldNos& GetPrimaryKeyFieldNos() const { return fPrimaryKey; }
    const CRoFieldNos& GetSecondaryKeyFieldNos() const { return fSecondaryKey; }
    const CRoObjectDefDetails& GetDetails() const { return fDetails; }

    /// Holds for this class only. The answer for an unknown column is up to the host.
    int GetFieldNo(const UnicodeString& column) const { return Call<Host::RoObjectDef::GetFieldNo>(column); }

    /// Asks the host on first use. Raises ERangeError for a field that the class does not have.
    const CRoFieldDef& GetFieldDef(int index);

    /// The name, followed by ".S" for a set and ".L" for a list.
    void PrintName(BTL::COutStream& stream) const;

private:
    int fClassNo = 0;
    int fKind = 0;
    UnicodeString fName;
    std::vector<CRoFieldDef> fFields;
    CRoFieldNos fPrimaryKey;
    CRoFieldNos fSecondaryKey;
    CRoObjectDefDetails fDetails;
};

} // namespace AW

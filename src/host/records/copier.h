#pragma once

#include "host/records/record_database.h"

namespace AW {

/// Class numbers in the order in which their records are to be copied.
using CRoPrioritySequence = UTL::GSimpleVector<HKRO::EClass>;

/// The host's engine that copies records between databases. It calls each step here, where a derived class may change
/// it; these versions hand the step back to the host and return its result. A missing record is passed as handle 0.
class CRoDbToDbDataCopier : public GProxy<Host::RoCopier> {
public:
    CRoDbToDbDataCopier(HostHandle handle, bool create);
    virtual ~CRoDbToDbDataCopier() = default;

    virtual int DoCopyRecord(ARoObject* source, bool flag);
    virtual int DoAfterCopyRecord(ARoObject* source, ARoObject* target);
    virtual int DoCopyFields(ARoObject* source, ARoObject* target);
    virtual int DoCopyReferences(ARoObject* source, ARoObject* target);
    virtual int DoCopyReference(ARoObject* source, ARoObject* target, int reference);
    virtual int BeforeCommit();

protected:
    // For derived classes
    UnicodeString fFirstText;
    UnicodeString fSecondText;
};

} // namespace AW

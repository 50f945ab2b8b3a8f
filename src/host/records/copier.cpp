#include "host/records/copier.h"

namespace AW {

CRoDbToDbDataCopier::CRoDbToDbDataCopier(HostHandle handle, bool create)
{
    LinkToHost<Host::RoCopier>(create, handle, this);
}

int CRoDbToDbDataCopier::DoCopyRecord(ARoObject* source, bool flag)
{
    return Call<Host::RoCopier::DoCopyRecord>(HandleOf(source), flag);
}

int CRoDbToDbDataCopier::DoAfterCopyRecord(ARoObject* source, ARoObject* target)
{
    return Call<Host::RoCopier::DoAfterCopyRecord>(HandleOf(source), HandleOf(target));
}

int CRoDbToDbDataCopier::DoCopyFields(ARoObject* source, ARoObject* target)
{
    return Call<Host::RoCopier::DoCopyFields>(HandleOf(source), HandleOf(target));
}

int CRoDbToDbDataCopier::DoCopyReferences(ARoObject* source, ARoObject* target)
{
    return Call<Host::RoCopier::DoCopyReferences>(HandleOf(source), HandleOf(target));
}

int CRoDbToDbDataCopier::DoCopyReference(ARoObject* source, ARoObject* target, int reference)
{
    return Call<Host::RoCopier::DoCopyReference>(HandleOf(source), HandleOf(target), reference);
}

int CRoDbToDbDataCopier::BeforeCommit()
{
    return Call<Host::RoCopier::BeforeCommit>();
}

} // namespace AW

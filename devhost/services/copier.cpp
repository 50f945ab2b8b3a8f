/*
 * Makes a copy of a record by calling out to the add-in for its steps, and serves the host's own
 * version of those steps. CopyRecord creates the target, then runs DoCopyFields, DoCopyReferences,
 * the save and DoAfterCopyRecord in that order, stopping at the first that fails. CopyFields,
 * CopyReferences and CopyReference are served under RoCopier and split the columns between them:
 * plain fields in one step, the ids of referenced records in the other.
 */
#include "devhost/services/record_peers.h"
#include "devhost/services/services.h"

namespace DevHost {
namespace {

/// Copies a record step by step, each step by way of the add-in's copier. The development host has one database, so
/// the copy is a new record beside the source. Every step gives 1 when it succeeded.
class Copier : public Peer {
public:
    explicit Copier(Host& host) : fHost(host) {}

    int CopyRecord(HostHandle sourceHandle, bool withReferences)
    {
        RecordObject& source = Object(sourceHandle);
        RecordDatabase& database = source.GetDatabase();
        RecordObject& target = *database.Create(source.GetRecord()->GetClass().Number);
        // Fields and references are set before the save, so that one save stores both. Without
        // references, the target's reference columns stay as Create left them.
        const bool copied = Step("DoCopyFields", source, target) &&
                            (!withReferences || Step("DoCopyReferences", source, target)) &&
                            database.Save(target.GetRecord(), true);
        return copied && Step("DoAfterCopyRecord", source, target);
    }

    int CopyFields(HostHandle sourceHandle, HostHandle targetHandle)
    {
        const RecordClass& recordClass = Object(sourceHandle).GetRecord()->GetClass();
        // Field 0 is the record's own id, which the copy must not share. In a class of fields 0 to
        // 4 whose field 3 holds a record reference, fields 1, 2 and 4 are copied here.
        for (int field = 1; field < std::ssize(recordClass.Fields); ++field) {
            // A Record reference has its column in this class. A container's column lies in the
            // class of its items, so a field of the same name here is still copied.
            const auto holdsField = [&](const Reference& reference) {
                return reference.Kind == ReferenceKind::Record && reference.Column == recordClass.Fields[field].Column;
            };
            if (recordClass.Fields[field].Type != FieldType::Unused &&
                std::ranges::none_of(recordClass.References, holdsField))
                CopyField(sourceHandle, targetHandle, field);
        }
        return 1;
    }

    int CopyReferences(HostHandle sourceHandle, HostHandle targetHandle)
    {
        RecordObject& source = Object(sourceHandle);
        // Containers count as done and are not copied. The first step that gives 0 ends the walk,
        // and a class without references gives 1.
        return std::ranges::all_of(source.GetRecord()->GetClass().References, [&](const Reference& reference) {
            return reference.Kind != ReferenceKind::Record ||
                   Step("DoCopyReference", source, Object(targetHandle), reference.Number);
        });
    }

    int CopyReference(HostHandle sourceHandle, HostHandle targetHandle, int number)
    {
        const RecordClass& recordClass = Object(sourceHandle).GetRecord()->GetClass();
        // Just the id is copied, so the source and the copy refer to the same target record.
        CopyField(sourceHandle, targetHandle, recordClass.FindField(recordClass.GetReference(number).Column));
        return 1;
    }

private:
    RecordObject& Object(HostHandle handle) const { return fHost.GetPeers().Get<RecordObject>(handle); }

    void CopyField(HostHandle source, HostHandle target, int field)
    {
        Object(target).GetRecord()->Set(field, Object(source).GetRecord()->Get(field));
    }

    // The types in More become part of the export's signature, so an extra argument must have
    // exactly the type that the add-in's function takes.
    template <typename... More>
    bool Step(const char* name, RecordObject& source, RecordObject& target, More... more)
    {
        const auto step = fHost.GetAddIn().GetExport<int(void*, void*, void*, More...)>("CRoDbToDbDataCopier", name);
        return step(Proxy, source.Proxy, target.Proxy, more...) != 0;
    }

    Host& fHost;
};

} // namespace

void ServeCopier(Host& host)
{
    using RoCopier = Protocol::RoCopier;
    ServeLinks<RoCopier, Copier>(host, std::ref(host));

    PeerService<Copier> service(host);
    service.Serve<RoCopier::DoCopyRecord>(&Copier::CopyRecord);
    service.Serve<RoCopier::DoCopyFields>(&Copier::CopyFields);
    service.Serve<RoCopier::DoCopyReferences>(&Copier::CopyReferences);
    service.Serve<RoCopier::DoCopyReference>(&Copier::CopyReference);
    // These two are there for the add-in to step in; the host has nothing to do.
    service.Serve<RoCopier::DoAfterCopyRecord>([](Copier&, HostHandle, HostHandle) { return 1; });
    service.Serve<RoCopier::BeforeCommit>([](Copier&) { return 1; });
}

} // namespace DevHost

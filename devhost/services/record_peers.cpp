/*
 * Keeps the peers that stand for records and containers, and decides how long they live. NewObject
 * makes an object for a Record and lists it under the current generation; Use moves it to the
 * newest list whenever it is reached through GetDatabase, GetRecord or HandOut. Load starts a new
 * generation once enough objects were made, and releases those that went unused through the last
 * one. A record holds the handle of its object, so that HandOut gives the same object again.
 */
#include "devhost/services/record_peers.h"

#include "devhost/database/values.h"
#include "foundation/variants/typed_variant.h"
#include "host/protocol/definition_records.h"
#include "platform/rtl/format.h"

namespace DevHost {
namespace {

Value KeyValue(const UTL::CVariant& key)
{
    // The type is tested before the conversion, so that a text such as "12" stays a text and is
    // not searched as a number.
    if (std::int64_t number = 0; key.Type() == UTL::vdtInt64 && key.ToValue(number))
        return number;
    // Texts arrive as 8-bit text when they are stored, so they must be searched in that form too.
    if (UnicodeString text; key.Type() == UTL::vdtWString && key.ToValue(text))
        return TextValue(AnsiString(text));
    throw HostError(L"A key value is neither a 64-bit number nor a text.");
}

void Describe(ClassDefinition& definition, const RecordClass& recordClass, const Reference* container)
{
    using Init = KW::CRoObjectDefInit;
    if (container) {
        // A container is described under its own class number but with the table name of its
        // items. Its one field is the first field of the owner's class, since recordClass is the
        // owner's here.
        definition.Number = container->ContainerClassNo;
        definition.Kind = container->Kind == ReferenceKind::Set ? Init::kKindSet : Init::kKindList;
        definition.Name = GetRecordClass(container->TargetClassNo).Table;
        definition.Fields = std::span(recordClass.Fields).first(1); // The owner's id is the container's key.
    } else {
        definition.Number = recordClass.Number;
        definition.Name = recordClass.Table;
        definition.Fields = recordClass.Fields;
        definition.SecondaryKey = recordClass.SecondaryKey;
    }
}

} // namespace

Condition ConditionOf(int count, const UTL::CVariant* values, const int* fields)
{
    // The fields are viewed in the caller's array, not copied, so the condition must not outlive
    // that array. Field i belongs to value i.
    Condition condition{std::span(fields, count), {}};
    for (const UTL::CVariant& value : std::span(values, count))
        condition.Values.push_back(KeyValue(value));
    return condition;
}

RecordObject::~RecordObject()
{
    // The record may live on in the store or elsewhere. Its handle is cleared only when it names
    // this object: a container shares its owner's record without being that record's object.
    if (fRecord && fRecord->Object == Handle)
        fRecord->Object = 0;
    // No database is set while an object is still being made, and then there is no list to leave.
    if (fDatabase)
        fDatabase->Unlist(*this);
}

RecordDatabase& RecordObject::GetDatabase()
{
    // Rollback takes the record away from objects that the add-in may still hold; their next use
    // ends here.
    if (!fRecord)
        throw HostError(L"The object stands for no record.");
    fDatabase->Use(*this);
    return *fDatabase;
}

const std::shared_ptr<Record>& RecordObject::GetRecord()
{
    // Called for its check and for marking the object as used.
    GetDatabase();
    return fRecord;
}

int RecordObject::GetCount()
{
    return static_cast<int>(GetItems().size());
}

AW::ARoObject* RecordObject::GetItem(int index)
{
    // GetCount loads the items first, so the index is checked against stored and newly added items
    // together.
    if (index < 0 || index >= GetCount())
        throw HostError(FormatText(L"The container has no item %d.", index));
    const Item& item = GetItems()[index];
    // Stored items are kept as ids and loaded when asked for. Added ones are kept as records,
    // since an unsaved one has no id to load by.
    if (const auto* id = std::get_if<std::int64_t>(&item))
        return fDatabase->HandOut(fDatabase->GetStore().Load(GetRecordClass(fContainer->TargetClassNo), *id));
    return fDatabase->HandOut(std::get<std::shared_ptr<Record>>(item));
}

void RecordObject::AddItem(const std::shared_ptr<Record>& item)
{
    const Reference& container = CheckedContainer();
    if (item->GetClass().Number != container.TargetClassNo)
        throw HostError(L"The container does not take a " + UnicodeString(item->GetClass().Table) + L".");
    GetRecord()->AddPart(container, item);
    // When the items have not been read yet, GetItems will find the new part on the owner's
    // record. When they have, it is added here, unless the list already has its id.
    if (fItems && std::ranges::find(*fItems, Item(item->GetId())) == fItems->end())
        fItems->push_back(item);
}

const Reference& RecordObject::CheckedContainer() const
{
    if (!fContainer)
        throw HostError(L"The object is no container.");
    return *fContainer;
}

std::vector<RecordObject::Item>& RecordObject::GetItems()
{
    const Reference& container = CheckedContainer();
    // Comes before the return of kept items, so that reading them still counts as use and still
    // raises HostError after a rollback.
    const Record& owner = *GetRecord();
    if (fItems)
        return *fItems;

    const RecordClass& itemClass = GetRecordClass(container.TargetClassNo);
    // The container's column lies in the items' table and holds the owner's id.
    const int ownerField[] = {itemClass.FindField(container.Column)};
    std::vector<std::int64_t> ids;
    // An owner with id 0 was never saved, so no stored item can refer to it.
    if (owner.GetId() != 0)
        ids = fDatabase->GetStore().FindIds(itemClass, {ownerField, {owner.GetId()}});
    fItems.emplace(ids.begin(), ids.end());
    for (const Record::Part& part : owner.GetParts()) {
        // Adds the parts that are not among the stored ids: with ids 7 and 9, a part with id 9 is
        // skipped and an unsaved one comes third. The binary search relies on FindIds giving
        // ascending ids when no order is asked for. Containers are compared by address, as an
        // owner can have several.
        if (part.Container == &container && !std::ranges::binary_search(ids, part.Item->GetId()))
            fItems->push_back(part.Item);
    }
    return *fItems;
}

RecordDatabase::Exports::Exports(const AddInModule& addIn)
    : NewRoObject(addIn.GetExport<HostHandle(void*, int)>("CRoDatabase", "NewRoObject")),
      NewRecord(addIn.GetExport<void*(HostHandle)>("CRoRecord", "NewObject")),
      NewContainer(addIn.GetExport<void*(HostHandle)>("CRoContainer", "NewObject")),
      DelObject(addIn.GetExport<void(void*)>("ARoObject", "DelObject"))
{}

RecordDatabase::RecordDatabase(Host& host)
    : fHost(host), fExports(host.GetAddIn()), fStore(host.GetDatabase()), fTransaction(host.GetDatabase())
{}

RecordDatabase::~RecordDatabase()
{
    // The two numbers reach both lists, so all objects go while the database they unlist from
    // still exists.
    ReleaseObjects({fGeneration, fGeneration + 1});
    for (const auto& [classNo, handle] : fDefinitions)
        fHost.GetPeers().Remove(handle);
}

void RecordDatabase::Rollback()
{
    // Their ids will be given to other records.
    for (const std::vector<Listed>& objects : fObjects) {
        for (const Listed& listed : objects) {
            // An object that has left its place leaves a null there.
            if (listed.Object)
                listed.Object->fRecord.reset();
        }
    }
    // The cached records hold what the transaction wrote, which is about to be undone.
    fStore.ClearCache();
    fTransaction.Rollback();
}

RecordObject* RecordDatabase::Create(int classNo)
{
    // The new record lives in memory alone until Save stores it.
    if (const RecordClass* recordClass = FindRecordClass(classNo))
        return &NewObject(std::make_shared<Record>(*recordClass), nullptr);
    fHost.GetFunctions().SetLastErrorText(FormatText(L"Records of class %d cannot be created here.", classNo));
    return nullptr;
}

AW::ARoObject* RecordDatabase::Load(int classNo, const Condition& condition)
{
    // Counts all new objects, those from Create, cursors and containers too, but the turn comes
    // only here. With two lists used in turn, generation 4 finds in the list of number 5 the
    // objects last used in generation 3. That list is emptied and then serves generation 5.
    if (fMadeInGeneration >= kGenerationSize) {
        // Those that were last used in the generation before this one.
        ReleaseObjects({fGeneration + 1});
        ++fGeneration;
        fMadeInGeneration = 0;
    }
    return HandOut(fStore.Find(GetRecordClass(classNo), condition));
}

bool RecordDatabase::Save(const std::shared_ptr<Record>& record, bool withParts)
{
    try {
        fTransaction.CheckNotAborted();
        fStore.Save(record, withParts);
        return true;
    } catch (const DatabaseError& error) {
        fHost.GetFunctions().SetLastErrorText(error.Message);
        return false;
    }
}

AW::ARoObject* RecordDatabase::HandOut(const std::shared_ptr<Record>& record)
{
    if (!record)
        return nullptr;
    // The handle may be 0 or belong to an object that is gone or is another database's; a new
    // object is made then.
    RecordObject* known = FindOwnObject(record->Object);
    if (!known)
        return NewObject(record, nullptr).GetProxy();
    // Handing out counts as use. Otherwise an object just given to the add-in could go at the next
    // turn.
    Use(*known);
    return known->GetProxy();
}

AW::ARoObject* RecordDatabase::HandOutContainer(const std::shared_ptr<Record>& owner, const Reference& container)
{
    // Each call makes a new container object, with its own list of items.
    return NewObject(owner, &container).GetProxy();
}

AW::CRoObjectDef* RecordDatabase::HandOutDefinition(RecordObject& object)
{
    PeerTable& peers = fHost.GetPeers();
    const RecordClass& recordClass = object.GetRecord()->GetClass();
    // A container has a definition apart from its owner's, so it is looked up by the container's
    // class number.
    const int classNo = object.fContainer ? object.fContainer->ContainerClassNo : recordClass.Number;

    if (!fDefinitions.contains(classNo)) {
        const auto newProxy = fHost.GetAddIn().GetExport<void*(HostHandle)>("CRoObjectDef", "NewObject");
        const auto deleteProxy = fHost.GetAddIn().GetExport<void(void*)>("CRoObjectDef", "DelObject");
        auto& definition = peers.Add<ClassDefinition>();
        Describe(definition, recordClass, object.fContainer);
        // The proxy reads the definition while it is constructed, and releases the peer when that fails.
        void* proxy = newProxy(definition.Handle);
        definition.Proxy = proxy;
        definition.DeleteProxy = deleteProxy;
        // Entered last, so that a definition whose proxy could not be made is not found here and
        // the next call tries again.
        fDefinitions[classNo] = definition.Handle;
    }
    return static_cast<AW::CRoObjectDef*>(peers.Get<ClassDefinition>(fDefinitions[classNo]).Proxy);
}

RecordObject& RecordDatabase::NewObject(const std::shared_ptr<Record>& record, const Reference* container)
{
    PeerTable& peers = fHost.GetPeers();
    // The add-in makes an object of its generated class, and that object's peer. If it makes none, a plain one serves.
    const HostHandle typed =
        fExports.NewRoObject(Proxy, container ? container->ContainerClassNo : record->GetClass().Number);
    RecordObject& object = typed != 0 ? peers.Get<RecordObject>(typed) : peers.Add<RecordObject>();
    // An object that the add-in made comes with its proxy; a plain one gets it here.
    if (typed == 0)
        object.Proxy = (container ? fExports.NewContainer : fExports.NewRecord)(object.Handle);

    object.DeleteProxy = fExports.DelObject;
    object.fMade = fMadeInAll++;
    // Listed before it names its database, which it leaves when it goes.
    List(object);
    object.fDatabase = this;
    object.fRecord = record;
    object.fContainer = container;
    // A container must not take this place, or HandOut would give the container where the owner is
    // asked for.
    if (!container)
        record->Object = object.Handle;
    ++fMadeInGeneration;
    return object;
}

RecordObject* RecordDatabase::FindOwnObject(HostHandle handle) const
{
    auto* object = fHost.GetPeers().Find<RecordObject>(handle);
    return object && object->fDatabase == this ? object : nullptr;
}

void RecordDatabase::Use(RecordObject& object)
{
    // Most calls come through here, so an object already listed in this generation costs one
    // comparison.
    if (object.fLastUsed == fGeneration)
        return;
    Unlist(object);
    List(object);
}

void RecordDatabase::List(RecordObject& object)
{
    std::vector<Listed>& objects = ListOf(fGeneration);
    objects.push_back({&object, object.Handle, object.fMade});
    object.fLastUsed = fGeneration;
    // The place is an index, so entries must not be moved or erased singly while their objects
    // live.
    object.fPlace = objects.size() - 1;
}

void RecordDatabase::ReleaseObjects(std::initializer_list<unsigned> generations)
{
    std::vector<Listed> going;
    // Entries are copied first because each removal changes the lists. Places already left are
    // skipped.
    for (const unsigned generation : generations)
        std::ranges::copy_if(ListOf(generation), std::back_inserter(going), &Listed::Object);
    // Oldest first, over both lists together. The lists themselves are in order of last use, as
    // Use puts an object at the end.
    std::ranges::sort(going, {}, &Listed::Made);
    // By handle: an object that goes could take others with it. The lists stay until all have gone, as each object
    // leaves its place there.
    for (const Listed& listed : going)
        fHost.GetPeers().Remove(listed.Handle);
    for (const unsigned generation : generations)
        ListOf(generation).clear();
}

} // namespace DevHost

/*
 * Serves the add-in's calls on records, containers and their definitions. Typed field accessors go
 * through RecordWith, which compares the accessor's type with the field's before the value is read
 * or written; GetVariant, IsNull and Clear take a field of whatever type. References go by number:
 * GetReferenced hands out a record or a container, and SetReferenced stores a target's id. The
 * definition functions tell the add-in's proxy of a class's number, keys and fields.
 */
#include "devhost/database/values.h"
#include "devhost/services/record_peers.h"
#include "devhost/services/services.h"
#include "host/protocol/definition_records.h"
#include "platform/rtl/format.h"

#include <cmath>

namespace DevHost {
namespace {

using RoObject = Protocol::RoObject;

/// Reading or writing a field as another type would hide a wrong field number or accessor.
Record& RecordWith(RecordObject& object, int field, FieldType type)
{
    // GetRecord raises HostError for an object that stands for no record, and marks the object as
    // used, so that it is not released as idle.
    Record& record = *object.GetRecord();
    const Field& definition = record.GetClass().GetField(field);
    if (definition.Type != type)
        throw HostError(L"The field " + definition.Name + L" is of another type.");
    return record;
}

// The type and the conversion are template arguments, so each accessor is a plain function that
// can be served as it is. The type is checked before Convert sees the value.
template <FieldType Type, auto Convert>
auto GetField(RecordObject& object, int field)
{
    return Convert(RecordWith(object, field, Type).Get(field));
}

template <FieldType Type>
void SetField(RecordObject& object, int field, Value value)
{
    RecordWith(object, field, Type).Set(field, std::move(value));
}

int ToInt32(const Value& value)
{
    // Keeps the low 32 bits: 4294967297 would read as 1. GetInt64 gives the whole number.
    return static_cast<int>(ToInteger(value));
}

Variant GetVariant(RecordObject& object, int field)
{
    const Record& record = *object.GetRecord();
    const Value& value = record.Get(field);
    // A date goes out as a TDateTime, so that GetString shows it as a date and not as its stored
    // form. A null has no date to convert and is left to ToVariant.
    if (record.GetClass().GetField(field).Type == FieldType::DateTime && !IsNull(value))
        return TDateTime(ToDateTime(value));
    return ToVariant(value);
}

void ServeFields(Host& host)
{
    using enum FieldType;
    PeerService<RecordObject> service(host);

    service.Serve<RoObject::GetVariant>(GetVariant);
    service.Serve<RoObject::GetString>(
        [](RecordObject& object, int field) { return VarToStr(GetVariant(object, field)); });
    service.Serve<RoObject::GetAString>(GetField<Text, ToAnsiText>);
    service.Serve<RoObject::GetAMemo>(GetField<Text, ToAnsiText>);
    service.Serve<RoObject::GetInteger>(GetField<Integer, ToInt32>);
    service.Serve<RoObject::GetInt64>(GetField<Integer, ToInteger>);
    service.Serve<RoObject::GetFloat>(GetField<Float, ToFloat>);
    service.Serve<RoObject::GetDateTime>([&host](RecordObject& object, int field, int mode) {
        constexpr int kDateAlone = 0;
        const auto dateTime = GetField<DateTime, ToDateTime>(object, field);
        // The whole part of a date-time counts days and the fraction is the time of day. With mode
        // 0 and the setting on, 45000.75 reads as 45000; with another mode, or the setting off,
        // the time stays.
        return mode == kDateAlone && host.GetSettings().DatesReadAsDays ? std::trunc(dateTime) : dateTime;
    });
    service.Serve<RoObject::IsNull>(
        [](RecordObject& object, int field) { return IsNull(object.GetRecord()->Get(field)); });

    const auto setText = [](RecordObject& object, int field, const AnsiString& text) {
        SetField<Text>(object, field, TextValue(text));
    };
    // Booleans and both sizes of integer are stored in Integer fields, so one setter with the
    // widest type takes them all.
    const auto setInteger = [](RecordObject& object, int field, std::int64_t number) {
        SetField<Integer>(object, field, number);
    };
    service.Serve<RoObject::SetAString>(setText);
    service.Serve<RoObject::SetAMemo>(setText);
    service.Serve<RoObject::SetBoolean>(setInteger);
    service.Serve<RoObject::SetInteger>(setInteger);
    service.Serve<RoObject::SetInt64>(setInteger);
    service.Serve<RoObject::SetFloat>(SetField<Float>);
    service.Serve<RoObject::SetDateTime>([](RecordObject& object, int field, double dateTime) {
        SetField<DateTime>(object, field, DateTimeValue(dateTime));
    });
    // Puts an empty value in the field without a type check, since emptying means the same for
    // each type.
    service.Serve<RoObject::Clear>([](RecordObject& object, int field) { object.GetRecord()->Set(field, {}); });
}

AW::ARoObject* GetReferenced(RecordObject& object, int number)
{
    RecordDatabase& database = object.GetDatabase();
    const std::shared_ptr<Record>& record = object.GetRecord();
    const Reference& reference = record->GetClass().GetReference(number);
    // A container has no column in this record. It gets an object of its own that shares the
    // owner's record and remembers the reference.
    if (reference.Kind != ReferenceKind::Record)
        return database.HandOutContainer(record, reference);

    const std::int64_t id = ToInteger(record->Get(record->GetClass().FindField(reference.Column)));
    // An id of 0 or less stands for an empty reference and gives null without a search in the
    // store.
    return id > 0 ? database.HandOut(database.GetStore().Load(GetRecordClass(reference.TargetClassNo), id)) : nullptr;
}

/// A target that is not saved yet has no id, and leaves the reference empty.
void SetReferenced(Record& record, int number, const Record* target)
{
    const Reference& reference = record.GetClass().GetReference(number);
    // Containers are refused, as is a target of another class: its id would be read later as the
    // id of a record of the reference's target class. A null target passes and empties the
    // reference.
    if (reference.Kind != ReferenceKind::Record || (target && target->GetClass().Number != reference.TargetClassNo))
        throw HostError(FormatText(L"Reference %d of %hs cannot be set to that.", number, record.GetClass().Table));
    // Field 0 is the target's id, so a target with id 42 puts 42 in the reference's column.
    record.Set(record.GetClass().FindField(reference.Column), target ? target->Get(0) : Value());
}

void InitDefinition(const ClassDefinition& definition, KW::CRoObjectDefInit* init)
{
    init->ClassNo = definition.Number;
    init->Kind = definition.Kind;
    // Points into the definition's own text, so the definition must live, with its name unchanged,
    // for as long as this pointer is used.
    init->DefinitionName = definition.Name.c_str();
    init->FieldCount = static_cast<int>(definition.Fields.size());
    init->PrimaryKeyCount = 1;
    init->PrimaryKey[0] = 0;
    // Field 0 is already the primary key, so 0 can mean that there is no secondary key.
    init->SecondaryKeyCount = definition.SecondaryKey != 0 ? 1 : 0;
    init->SecondaryKey[0] = definition.SecondaryKey;
}

int GetFieldNo(const ClassDefinition& definition, const UnicodeString& name)
{
    const auto found = std::ranges::find(definition.Fields, name, &Field::Name);
    // A field's number is its index, so the distance from the start is the answer: the third field
    // gives 2. A name that is not there gives -1 and raises nothing.
    return found == definition.Fields.end() ? -1 : static_cast<int>(found - definition.Fields.begin());
}

void GetFieldDef(const ClassDefinition& definition, int index, AW::CRoFieldDef* entry)
{
    // With five fields, 0 to 4 pass. The size is signed, so a negative index compares as it
    // should.
    if (index < 0 || index >= std::ssize(definition.Fields))
        throw HostError(FormatText(L"%s has no field %d.", definition.Name, index));
    entry->FieldNo = index;
    entry->Name = definition.Fields[index].Name.c_str();
    entry->TypeCode = static_cast<int>(definition.Fields[index].Type);
}

} // namespace

void ServeRecordObjects(Host& host)
{
    PeerTable& peers = host.GetPeers();
    // Records and containers are both RecordObject peers and differ in whether a container
    // reference is set. They are made through separate links but deleted through the one of their
    // common base.
    ServeNewLink<Protocol::RoRecord, RecordObject>(host);
    ServeNewLink<Protocol::RoContainer, RecordObject>(host);
    ServeDelLink<RoObject, RecordObject>(host);
    ServeFields(host);

    PeerService<RecordObject> objects(host);
    objects.Serve<RoObject::Save>(
        [](RecordObject& object, bool withParts) { return object.GetDatabase().Save(object.GetRecord(), withParts); },
        Fails::AlsoByResult);
    objects.Serve<RoObject::GetObjectDef>(
        [](RecordObject& object) { return object.GetDatabase().HandOutDefinition(object); });
    objects.Serve<Protocol::RoRecord::GetObject>(GetReferenced);
    objects.Serve<Protocol::RoRecord::SetObject>([&peers](RecordObject& object, int number, HostHandle target) {
        SetReferenced(*object.GetRecord(), number,
                      target != 0 ? peers.Get<RecordObject>(target).GetRecord().get() : nullptr);
    });
    objects.Serve<Protocol::RoContainer::GetCount>(&RecordObject::GetCount);
    objects.Serve<Protocol::RoContainer::GetItem>(&RecordObject::GetItem);
    objects.Serve<Protocol::RoContainer::AddItem>([&peers](RecordObject& container, HostHandle item) {
        container.AddItem(peers.Get<RecordObject>(item).GetRecord());
    });

    ServeLinks<Protocol::RoObjectDef, ClassDefinition>(host);
    PeerService<ClassDefinition> definitions(host);
    definitions.Serve<Protocol::RoObjectDef::Init>(InitDefinition);
    definitions.Serve<Protocol::RoObjectDef::GetFieldNo>(GetFieldNo);
    definitions.Serve<Protocol::RoObjectDef::GetFieldDef>(GetFieldDef);
}

} // namespace DevHost

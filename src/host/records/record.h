#pragma once

#include "host/proxy.h"
#include "host/records/key.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/variant.h"

namespace AW {

class CRoContainer;

/// A record of the host's database, or a list of records, with its fields by number.
///
/// Objects that the host returns belong to the host. Use them for the step at hand, and keep ids instead of pointers.
class ARoObject : public GProxy<Host::RoObject> {
public:
    virtual ~ARoObject() = default;

    /// Customer : {Key : ["7"]}
    virtual void PrintKey(BTL::COutStream& stream) const;
    /// One line: Customer : {CUST_ID:7,CITY:"Ulm"}
    virtual void Print(BTL::COutStream& stream) const;

    Variant GetVariant(int field) const { return Call<Host::RoObject::GetVariant>(field); }
    AnsiString GetAMemo(int field) const { return Call<Host::RoObject::GetAMemo>(field); }
    UnicodeString GetString(int field) const { return Call<Host::RoObject::GetString>(field); }
    AnsiString GetAString(int field) const { return Call<Host::RoObject::GetAString>(field); }
    int GetInteger(int field) const { return Call<Host::RoObject::GetInteger>(field); }
    std::int64_t GetInt64(int field) const { return Call<Host::RoObject::GetInt64>(field); }
    double GetFloat(int field) const { return Call<Host::RoObject::GetFloat>(field); }
    /// For time stamps. A null field reads as 0.
    TDateTime GetDateTime(int field) const;
    /// For dates. A null field reads as 0.
    TDateTime GetDate(int field) const;

    void SetAMemo(int field, const AnsiString& value) { Call<Host::RoObject::SetAMemo>(field, value); }
    void SetAString(int field, const AnsiString& value) { Call<Host::RoObject::SetAString>(field, AnsiString(value)); }
    void SetBoolean(int field, bool value) { Call<Host::RoObject::SetBoolean>(field, value); }
    void SetInteger(int field, int value) { Call<Host::RoObject::SetInteger>(field, value); }
    void SetInt64(int field, std::int64_t value) { Call<Host::RoObject::SetInt64>(field, value); }
    void SetFloat(int field, double value) { Call<Host::RoObject::SetFloat>(field, value); }
    /// 0 makes the field null.
    void SetDateTime(int field, TDateTime value);
    void SetDate(int field, TDateTime value) { SetDateTime(field, value); }

    bool IsNull(int field) const { return Call<Host::RoObject::IsNull>(field); }
    /// Makes the field null.
    void Clear(int field) { Call<Host::RoObject::Clear>(field); }

    /// False when the host refuses; AAddIn::GetLastErrorMessage then tells why.
    [[nodiscard]] bool Save(bool withParts) { return Call<Host::RoObject::Save>(withParts); }

    /// Belongs to the host. Never null.
    CRoObjectDef* GetObjectDef() const;
    /// Costs two host calls; the generated accessors keep the number.
    int GetFieldNo(const UnicodeString& column) const;
    /// Gives `key` the values of the primary key, as texts.
    void GetKey(CRoKey& key) const;

protected:
    /// Links nothing: that is up to the derived class.
    ARoObject(HostHandle, bool) {}
};

/// An object that the host returned, as the class that the caller knows it to be of.
///
/// The host may have wrapped it in a plain CRoRecord or CRoContainer. The cast relies on the generated classes adding
/// neither data nor virtual operations to these, which is why it is not a dynamic_cast.
template <typename T>
T* RoCast(ARoObject* object)
{
    static_assert(sizeof(T) == sizeof(ARoObject));
    return static_cast<T*>(object);
}

class CRoRecord : public ARoObject {
public:
    CRoRecord(HostHandle handle, bool create);

    /// Customer : {PK : ["7"], SK : ["K-1"]}
    void PrintKey(BTL::COutStream& stream) const override;

    /// Null when the reference is empty.
    ARoObject* GetObject(int reference) const { return Call<Host::RoRecord::GetObject>(reference); }
    void SetObject(int reference, const ARoObject* object)
    {
        Call<Host::RoRecord::SetObject>(reference, HandleOf(object));
    }

    CRoRecord* GetReferencedRecord(int reference) const;
    CRoContainer* GetReferencedContainer(int reference) const;
    void SetReferencedRecord(int reference, const CRoRecord* record) { SetObject(reference, record); }

    static CRoKey GetPrimaryKey(const ARoObject& object);
    static CRoKey GetSecondaryKey(const ARoObject& object);

protected:
    /// Makes a new peer.
    CRoRecord() : CRoRecord(0, true) {}
};

class CRoContainer : public ARoObject {
public:
    CRoContainer(HostHandle handle, bool create);

    /// One line: TestReport.S : {Key : ["7"],Items : [["1"],["2"]]}
    void Print(BTL::COutStream& stream) const override;

    int GetCount() const { return Call<Host::RoContainer::GetCount>(); }
    /// May be null.
    ARoObject* GetItem(int index) const { return Call<Host::RoContainer::GetItem>(index); }
    void AddItem(const ARoObject* item) { Call<Host::RoContainer::AddItem>(HandleOf(item)); }

protected:
    /// Makes a new peer.
    CRoContainer() : CRoContainer(0, true) {}
};

} // namespace AW

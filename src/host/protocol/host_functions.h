/*
 * Describes the host's functions as types alone; nothing here runs. An entry joins a class name, a
 * method name and a function type, and HostFunctionSlot uses it: the names go to GetFunction, and
 * the untyped answer is cast to a pointer to Signature. The names alone decide what is found, so a
 * signature that differs from the host's goes unnoticed in the lookup and breaks the call. The
 * first parameter is a HostHandle where a peer is addressed, and a HostContext where none is.
 */
#pragma once

// Every function that the add-in fetches from the host, with its names and its signature. The proxies call these and
// the development host serves them, so the compiler keeps the two sides in step.

#include "host/protocol/host_block.h"

#include <algorithm>

namespace System {
class TDataSet;
class TMenuItem;
class TMetaClass;
// GetVariant returns this class by value, yet a declaration is enough here: a function type may
// name an incomplete class, and only code that makes the call needs the definition.
class Variant;
} // namespace System

namespace UTL {
class CVariant;
}

namespace KW {
struct CRoObjectDefInit;
}

namespace AW {
class ARoObject;
class CRoObjectDef;
struct CRoFieldDef;
} // namespace AW

namespace AW::Host {

/// A string literal as a template argument.
template <std::size_t Size>
struct Name {
    // Copies the characters, since a template argument cannot point to a string literal. It is
    // implicit, so that a plain literal can stand as the argument. Size counts the closing zero:
    // "Save" makes a Name<5>, and Text remains a complete C string.
    constexpr Name(const char (&literal)[Size]) { std::copy_n(literal, Size, Text); }
    char Text[Size];
};

// Entries with equal names and an equal signature are the same type and so share one CallHost
// slot.
template <Name ClassName, Name MethodName, typename FunctionType>
struct HostFunction {
    // Points into the template argument itself, an object with static storage duration, so the
    // pointer stays valid for the whole run.
    static constexpr const char* kClassName = ClassName.Text;
    static constexpr const char* kMethodName = MethodName.Text;
    using Signature = FunctionType;
};

// Binds the class name once for the functions of a host class. NewLink and DelLink thereby differ
// from class to class: `Script::NewLink` asks for "CScript" and "NewLink", `Values::NewLink` for
// "CValues" and "NewLink".
template <Name ClassName>
struct HostClass {
    template <Name MethodName, typename Signature>
    using Function = HostFunction<ClassName, MethodName, Signature>;

    /// Makes a peer for a proxy; 0 when the host cannot.
    using NewLink = Function<"NewLink", HostHandle(HostContext, void* proxy)>;
    using DelLink = Function<"DelLink", void(HostHandle)>;
};

// Apart from the inherited DelLink, these functions take the HostContext instead of a handle, so
// calling them needs no peer.
struct AddIn : HostClass<"CAddIn"> {
    using GetAppVersionInfo = Function<"GetAppVersionInfo", void(HostContext, CAppVersionInfo*)>;
    using GetAppVersionNo = Function<"GetAppVersionNo", const wchar_t*(HostContext)>;
    using GetAddInFileName = Function<"GetAddInFileName", const wchar_t*(HostContext)>;
    using GetAddInFileNameWithoutExt = Function<"GetAddInFileNameWithoutExt", const wchar_t*(HostContext)>;
    using GetAddInPath = Function<"GetAddInPath", const wchar_t*(HostContext)>;
    using GetLogPath = Function<"GetLogPath", const wchar_t*(HostContext)>;
    using GetLastErrorMessage = Function<"GetLastErrorMessage", const wchar_t*(HostContext)>;
    using RegisterFormClass = Function<"RegisterFormClass", void(HostContext, const TMetaClass*)>;
};

// Menus, rights and lists

struct MenuItem : HostClass<"CMenuItem"> {
    using SetCommand = Function<"SetCommand", void(HostHandle, int)>;
    using GetCommand = Function<"GetCommand", int(HostHandle)>;
    using SetCaption = Function<"SetCaption", void(HostHandle, const wchar_t*)>;
    using InsertIn = Function<"InsertIn", void(HostHandle, int menu, int position)>;
    using Add = Function<"Add", void(HostHandle, HostHandle child)>;
    using GetMenuItem = Function<"GetMenuItem", TMenuItem*(HostHandle)>;
    using SetEnabled = Function<"SetEnabled", void(HostHandle, bool)>;
    using SetVisible = Function<"SetVisible", void(HostHandle, bool)>;
};

// The texts cross as UnicodeString references and not as plain characters, so host and add-in must
// agree on the layout of that class.
struct UserRights : HostClass<"CUserRights"> {
    using HasPrivilege =
        Function<"HasPrivilege", bool(HostHandle, const UnicodeString&, const UnicodeString&, int right, int)>;
};

struct List : HostClass<"CLST"> {
    using SetTableDialog = Function<"SetTableDialog", void(HostHandle, int)>;
    using RecordCount = Function<"RecordCount", int(HostHandle)>;
    using GetDataSet = Function<"GetDataSet", TDataSet*(HostHandle)>;
    using ExecuteSelectLST = Function<"ExecuteSelectLST", std::int64_t(HostHandle)>;
};

using ListBase = HostClass<"ALST_Base">;
using InventoryList = HostClass<"CLST_Inventory">;

// Names ExecuteSelectLST again, because the lookup goes by the host's class name: this one asks
// for "CLST_Customer", that of List for "CLST", and each has its own slot.
struct CustomerList : HostClass<"CLST_Customer"> {
    using ExecuteSelectLST = Function<"ExecuteSelectLST", std::int64_t(HostHandle)>;
};

// The database as a connection, scripts and transfers

struct DatabaseBase : HostClass<"ADatabase"> {
    using StartTransaction = Function<"StartTransaction", void(HostHandle)>;
    using GetInTransaction = Function<"GetInTransaction", bool(HostHandle)>;
    using Rollback = Function<"Rollback", void(HostHandle)>;
    /// The caller destroys the query.
    using CreateQuery = Function<"CreateQuery", TDataSet*(HostHandle, const UnicodeString& sql, bool)>;
};

using Database = HostClass<"CDatabase">;
using Script = HostClass<"CScript">;
using Transfers = HostClass<"CTransfers">;
using Values = HostClass<"CValues">;
using EvalItems = HostClass<"CEvalItems">;
using Results = HostClass<"CResults">;
using TransferInStream = HostClass<"CStdTransferInStream">;

/// Directions are 0 from the start, 1 from the current position and 2 from the end. A failed seek gives -1.
struct Streambuf : HostClass<"AStdStreambuf"> {
    using SeekOff = Function<"seekoff", int(HostHandle, int offset, int direction, int openMode)>;
    using SeekPos = Function<"seekpos", int(HostHandle, int position, int openMode)>;
    using Read = Function<"read", int(HostHandle, char* destination, int count)>;
};

// Record objects. Those that a function returns belong to the host.

struct RoObject : HostClass<"_ARoObject"> {
    using GetVariant = Function<"GetVariant", Variant(HostHandle, int field)>;
    using GetAMemo = Function<"GetAMemo", AnsiString(HostHandle, int field)>;
    using GetString = Function<"GetString", UnicodeString(HostHandle, int field)>;
    using GetAString = Function<"GetAString", AnsiString(HostHandle, int field)>;
    using GetInteger = Function<"GetInteger", int(HostHandle, int field)>;
    using GetInt64 = Function<"GetInt64", std::int64_t(HostHandle, int field)>;
    using GetFloat = Function<"GetFloat", double(HostHandle, int field)>;
    using GetDateTime = Function<"GetDateTime", double(HostHandle, int field, int mode)>;
    using SetAMemo = Function<"SetAMemo", void(HostHandle, int field, const AnsiString&)>;
    using SetAString = Function<"SetAString", void(HostHandle, int field, const AnsiString&)>;
    using SetBoolean = Function<"SetBoolean", void(HostHandle, int field, bool)>;
    using SetInteger = Function<"SetInteger", void(HostHandle, int field, int)>;
    using SetInt64 = Function<"SetInt64", void(HostHandle, int field, std::int64_t)>;
    using SetFloat = Function<"SetFloat", void(HostHandle, int field, double)>;
    using SetDateTime = Function<"SetDateTime", void(HostHandle, int field, double)>;
    using IsNull = Function<"IsNull", bool(HostHandle, int field)>;
    using Clear = Function<"Clear", void(HostHandle, int field)>;
    using Save = Function<"Save", bool(HostHandle, bool withParts)>;
    using GetObjectDef = Function<"GetObjectDef", CRoObjectDef*(HostHandle)>;
};

// The quoted text is what the host is asked for, underscore included, and may differ from the
// alias. Objects go to the host as handles but come back as ARoObject pointers.
struct RoRecord : HostClass<"_CRoRecord"> {
    using GetObject = Function<"_GetObject", ARoObject*(HostHandle, int reference)>;
    using SetObject = Function<"_SetObject", void(HostHandle, int reference, HostHandle object)>;
};

struct RoContainer : HostClass<"_CRoContainer"> {
    using GetCount = Function<"GetCount", int(HostHandle)>;
    using GetItem = Function<"GetItem", ARoObject*(HostHandle, int index)>;
    using AddItem = Function<"AddItem", void(HostHandle, HostHandle item)>;
};

// The caller provides the records that Init and GetFieldDef take by pointer. Their defaults
// matter: Layout is already 8 or 2 when the host gets them, and a field's Name that is still null
// marks an entry that the host has not filled.
struct RoObjectDef : HostClass<"_CRoObjectDef"> {
    using Init = Function<"Init", void(HostHandle, KW::CRoObjectDefInit*)>;
    using GetFieldNo = Function<"GetFieldNo", int(HostHandle, const UnicodeString& name)>;
    using GetFieldDef = Function<"GetFieldDef", void(HostHandle, int index, CRoFieldDef*)>;
};

// Class numbers cross as plain int, so a scoped enumeration of them needs a cast at the call.
struct RoDatabase : HostClass<"_CRoDatabase"> {
    using StartTransaction = Function<"StartTransaction", void(HostHandle)>;
    using Commit = Function<"Commit", void(HostHandle)>;
    using Rollback = Function<"Rollback", void(HostHandle)>;
    using ClearCaches = Function<"ClearCaches", void(HostHandle)>;
    using GenTestReportNo = Function<"GenTestReportNo", UnicodeString(HostHandle, std::int64_t deviceId)>;
    using CreateRecord = Function<"CreateRecord", ARoObject*(HostHandle, int classNo)>;
    using LoadRecord =
        Function<"LoadRecord", ARoObject*(HostHandle, int classNo, int keyCount, const UTL::CVariant*, const int*)>;
    using RefreshLookupDS = Function<"RefreshLookupDS", void(HostHandle, int)>;
    using RefreshKWTable = Function<"RefreshKWTable", void(HostHandle, int)>;
};

// Init takes the database as a handle, so the database needs its peer first. Open4 gets arrays
// that carry no length, each behind its count: two key fields and one order field go as 2, key,
// keyFields, 1, orderFields.
struct RoCursor : HostClass<"_CRoCursor"> {
    using Init = Function<"Init", void(HostHandle, HostHandle database, int classNo)>;
    using Open1 = Function<"Open1", void(HostHandle, int, bool)>;
    using Open4 = Function<"Open4", bool(HostHandle, int keyCount, const UTL::CVariant* key, const int* keyFields,
                                         int orderCount, const int* orderFields)>;
    using Close = Function<"Close", void(HostHandle)>;
    using Next = Function<"Next", void(HostHandle)>;
    using IsEof = Function<"isEof", bool(HostHandle)>;
    using GetCurRecord = Function<"getCurRecord", ARoObject*(HostHandle)>;
};

// DoCopyRecord is given the source alone, while the steps for fields and references get source and
// target.
struct RoCopier : HostClass<"_CRoDbToDbDataCopier"> {
    using DoCopyRecord = Function<"DoCopyRecord", int(HostHandle, HostHandle source, bool)>;
    using DoAfterCopyRecord = Function<"DoAfterCopyRecord", int(HostHandle, HostHandle source, HostHandle target)>;
    using DoCopyFields = Function<"DoCopyFields", int(HostHandle, HostHandle source, HostHandle target)>;
    using DoCopyReferences = Function<"DoCopyReferences", int(HostHandle, HostHandle source, HostHandle target)>;
    using DoCopyReference = Function<"DoCopyReference", int(HostHandle, HostHandle source, HostHandle target, int)>;
    using BeforeCommit = Function<"BeforeCommit", int(HostHandle)>;
};

} // namespace AW::Host

/*
 * Carries out the handshake with one add-in through a shared block. The constructor fills in the
 * host's side; Attach then runs the add-in's two entries and expects to find the add-in's object
 * in the block. The add-in calls back through kEntries to register classes and fetch functions,
 * and since those calls carry no module, they find it through gModule.
 */
#include "devhost/protocol/add_in_module.h"

#include "platform/rtl/format.h"

namespace DevHost {
namespace {

constexpr AW::HostHandle kAddInHandle = 1;

// The entries below read it unchecked, so they may only be called while a module exists.
AddInModule* gModule = nullptr;

AddInModule::Entry FindEntry(HMODULE library, const char* name)
{
    const auto address = reinterpret_cast<AW::UntypedFunction>(GetProcAddress(library, name));
    if (!address)
        throw HostError(FormatText(L"The add-in has no entry %hs.", name));
    return reinterpret_cast<AddInModule::Entry>(address);
}

} // namespace

const AW::CHostFunctionTable AddInModule::kEntries{
    .CheckInterface = [](std::int32_t tag, std::int32_t version) -> std::int32_t {
        return tag == AW::kInterfaceTag && version == AW::kInterfaceVersion;
    },
    .RegisterAddInClass =
        [](AW::CHostBlock* block, const char* typeName, AW::ObjectFactory factory) {
            if (block != &gModule->fBlock)
                throw HostError(FormatText(L"The class %hs was handed over with another block.", typeName));
            gModule->fClasses.push_back({typeName, factory});
        },
    .Reserved = nullptr,
    .AttachAddIn =
        [](void* addIn, AW::HostContext context) {
            // The add-in must have written its object into the block before it calls this, because
            // the check compares the two.
            if (addIn != gModule->fBlock.AddIn || context != gModule->fBlock.Context)
                throw HostError(L"The add-in attached another object than the one in its block, or another context.");
            return kAddInHandle;
        },
    .GetFunction = [](const char* className,
                      const char* methodName) { return gModule->fFunctions.Fetch(className, methodName); },
};

AddInModule::AddInModule(FunctionTable& functions, const UnicodeString& applicationName) : fFunctions(functions)
{
    // Raised before gModule is touched, so the module that is already there keeps working.
    if (gModule)
        throw HostError(L"There is a host in this process already.");
    gModule = this;
    fBlock.ApplicationName = applicationName;
    fBlock.Context = this;
    fBlock.Functions = &kEntries;
}

AddInModule::~AddInModule()
{
    // Unloading comes first because the DLL may still call the entries, which need gModule, while
    // it is being freed.
    Unload();
    gModule = nullptr;
}

void AddInModule::Load(const UnicodeString& file)
{
    fLibrary = LoadLibraryW(file.c_str());
    if (!fLibrary)
        throw HostError(FormatText(L"The add-in %s cannot be loaded (Windows error %lu).", file, GetLastError()));
    Attach(FindEntry(fLibrary, "LUMID"), FindEntry(fLibrary, "LUMID_RO"));
}

void AddInModule::Attach(Entry attach, Entry reportRecordDefinition)
{
    // The record definition is compared before the add-in attaches, so one made for another layout
    // never gets that far.
    reportRecordDefinition(&fBlock);
    if (fBlock.RecordDefinitionNo != AW::kRecordDefinitionNo)
        throw HostError(FormatText(L"The add-in was made for record definition %d.", fBlock.RecordDefinitionNo));
    attach(&fBlock);
    if (!IsAttached())
        throw HostError(L"The add-in did not attach itself.");
}

void AddInModule::Unload()
{
    // The object, the exports and the class factories all belong to the add-in, so they are
    // dropped while its code is still loaded.
    fBlock.AddIn = nullptr;
    fBlock.Exports = nullptr;
    fClasses.clear();
    // An add-in that is linked into the program has no library. The exchange leaves null behind,
    // so a second Unload frees nothing.
    if (fLibrary)
        FreeLibrary(std::exchange(fLibrary, nullptr));
}

AW::UntypedFunction AddInModule::GetUntypedExport(const char* className, const char* methodName) const
{
    const AW::UntypedFunction function = fBlock.Exports ? fBlock.Exports->LookupExport(className, methodName) : nullptr;
    if (!function)
        throw HostError(FormatText(L"The add-in does not offer the function %hs.%hs.", className, methodName));
    return function;
}

} // namespace DevHost

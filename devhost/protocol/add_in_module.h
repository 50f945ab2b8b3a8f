#pragma once

#include "devhost/protocol/function_table.h"
#include "platform/rtl/win32.h"

namespace DevHost {

/// The add-in as the host reaches it: its two entries, and the functions and classes that it hands over.
/// There is one at a time, because the host's table of functions has no context.
class AddInModule {
public:
    using Entry = void (*)(AW::CHostBlock*);

    struct Class {
        std::string TypeName;
        AW::ObjectFactory Factory;
    };

    AddInModule(FunctionTable& functions, const UnicodeString& applicationName);
    AddInModule(const AddInModule&) = delete;
    AddInModule& operator=(const AddInModule&) = delete;
    ~AddInModule();

    /// Loads the DLL and attaches it. Raises HostError when that fails.
    void Load(const UnicodeString& file);
    /// Attaches an add-in that is already in the process. Raises HostError when that fails.
    void Attach(Entry attach, Entry reportRecordDefinition);
    /// Nothing of the add-in may be used afterwards.
    void Unload();

    bool IsAttached() const { return fBlock.AddIn != nullptr; }
    const AW::CHostBlock& GetBlock() const { return fBlock; }
    const std::vector<Class>& GetClasses() const { return fClasses; }

    /// Raises HostError when the add-in has no such function.
    template <typename Signature>
    Signature* GetExport(const char* className, const char* methodName) const
    {
        return reinterpret_cast<Signature*>(GetUntypedExport(className, methodName));
    }

    /// Calls an "AAddIn.*" function on the add-in object.
    template <typename Result = void, typename... Arguments>
    Result Call(const char* methodName, Arguments... arguments) const
    {
        return GetExport<Result(void*, Arguments...)>("AAddIn", methodName)(fBlock.AddIn, arguments...);
    }

private:
    static const AW::CHostFunctionTable kEntries;

    AW::UntypedFunction GetUntypedExport(const char* className, const char* methodName) const;

    FunctionTable& fFunctions;
    AW::CHostBlock fBlock;
    std::vector<Class> fClasses;
    HMODULE fLibrary = nullptr;
};

} // namespace DevHost

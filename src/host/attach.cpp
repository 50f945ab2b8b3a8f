#include "host/attach.h"

#include "host/add_in.h"
#include "host/host_call.h"

#include <utility>

namespace AW {
namespace {

CHostBlock* gHostBlock = nullptr;

CRegisteredClasses& QueuedClasses()
{
    static CRegisteredClasses classes;
    return classes;
}

} // namespace

void RegisterObjectClass(const char* typeName, ObjectFactory factory)
{
    QueuedClasses().push_back({typeName, factory});
}

void HandOverRegisteredClasses(CHostBlock& block)
{
    for (const CRegisteredClass& queued : std::exchange(QueuedClasses(), {}))
        block.Functions->RegisterAddInClass(&block, queued.TypeName.c_str(), queued.Factory);
}

CHostBlock* GetHostBlock()
{
    return gHostBlock;
}

HostContext GetHostContext()
{
    if (!gHostBlock)
        throw EHostError(L"The add-in is not attached to a host.");
    return gHostBlock->Context;
}

} // namespace AW

void LUMID(AW::CHostBlock* block)
{
    if (!block->Functions->CheckInterface(AW::kInterfaceTag, AW::kInterfaceVersion))
        return;
    AW::gHostBlock = block;

    AW::AAddIn* addIn = AW::AAddIn::GetModuleAddIn();
    if (!addIn)
        return;
    block->InterfaceTag = AW::kInterfaceTag;
    block->InterfaceVersion = AW::kInterfaceVersion;
    block->AddInName = addIn->GetAddInName();
    addIn->Attach(*block);
    AW::HandOverRegisteredClasses(*block);
}

void LUMID_RO(AW::CHostBlock* block)
{
    block->RecordDefinitionNo = AW::kRecordDefinitionNo;
}

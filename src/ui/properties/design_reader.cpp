/*
 * Streams the design of one class out of its RCDATA resource into an existing root object.
 * ReadComponentRes() stores the root, lets Init() build a fresh stream and reader, and then runs
 * the read, during which the reader calls back into the handlers below to make components and to
 * look up classes and methods. The two static events are shared by all instances.
 */
#include "ui/properties/design_reader.h"

#include "foundation/containers/component_collections.h"
#include "settings/environment/class_registry.h"

namespace PASO {

CReader::FPtr_CreateComponent CReader::smCreateComponentByDesigner;
TNotifyEvent CReader::smAfterReadEvent;

void CReader::SetCreateComponentEvent(FPtr_CreateComponent event)
{
    smCreateComponentByDesigner = event;
}

void CReader::SetAfterReadEvent(TNotifyEvent event)
{
    smAfterReadEvent = event;
}

void CReader::ClearEvents()
{
    smCreateComponentByDesigner = nullptr;
    smAfterReadEvent = nullptr;
}

// The method is looked up once here; null means that the class publishes none, and
// CreateComponent() then goes straight to the hook.
CReader::CReader(TMetaClass* cls) : fClass(cls), fDesignerMethod(cls->MethodAddress(L"CreateComponentByDesigner")) {}

CReader::~CReader() = default;

TComponent* CReader::ReadComponentRes(TComponent* root)
{
    // Has to precede the read, because the handlers call the class's methods on fRoot.
    fRoot = root;
    Init();
    TComponent* component = fReader->ReadRootComponent(root);
    smAfterReadEvent(component);
    return component;
}

void CReader::Init()
{
    const HMODULE module = FindClassHInstance(fClass);
    // The old reader works on the old stream, so it goes before the next line destroys that
    // stream.
    fReader.reset();
    fStream = std::make_unique<TResourceStream>(module, fClass->ClassName(), RT_RCDATA);
    fReader = std::make_unique<TReader>(fStream.get(), fClass->ClassName(), module);
    fReader->OnCreateComponent = Bind<&CReader::CreateComponent>(this);
    fReader->OnFindComponentClass = Bind<&CReader::FindComponentClass>(this);
    fReader->OnFindMethod = Bind<&CReader::FindMethod>(this);
    fReader->OnError = Bind<&CReader::Error>(this);
}

// The class's methods are called on the root, and would write into an object of another class.
void CReader::CheckRootClass() const
{
    if (fRoot && !fRoot->InheritsFrom(fClass))
        System::Detail::ThrowClassMismatch(fRoot, fClass);
}

void CReader::CreateComponent(TReader* reader, TMetaClass* componentClass, TComponent*& component)
{
    if (fDesignerMethod && fRoot) {
        CheckRootClass();
        const FPtr_CreateComponent create(TMethod{fDesignerMethod, static_cast<TObject*>(fRoot)});
        create(reader, componentClass, component);
    }
    // Reached with null when there was no designer method or root to use, or when the method made
    // nothing.
    if (!component)
        smCreateComponentByDesigner(reader, componentClass, component);
}

void CReader::FindComponentClass(TReader*, const UnicodeString& className, TMetaClass*& cls)
{
    cls = FindFieldClass(fClass, className); // Also asks the framework's registry.
    if (!cls)
        cls = BTL::GetComponentClass(className);
}

void CReader::FindMethod(TReader*, const UnicodeString& name, const TMethodCode*& address, bool& error)
{
    address = fClass->MethodAddress(name);
    error = address == nullptr;
    if (address)
        CheckRootClass();
}

void CReader::Error(TReader*, const UnicodeString&, bool&) {}

} // namespace PASO

#include "platform/forms/components/reader.h"

#include "platform/forms/components/design_parser.h"
#include "platform/forms/graphics/graphic.h"
#include "platform/forms/input.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/text_utils.h"

#include <charconv>

namespace System {
namespace {

using Kind = DesignValue::Kind;

const DesignValue& Require(const DesignValue& value, Kind kind)
{
    static constexpr const wchar_t* kKindNames[] = {L"A number", L"A text", L"A name", L"A list"};
    if (value.kind != kind)
        throw EReadError(UnicodeString(kKindNames[static_cast<int>(kind)]) + L" is expected");
    return value;
}

int NamedValue(const TTypeInfo& type, const DesignValue& value)
{
    const std::optional<int> ordinal = type.ValueOf(Require(value, Kind::Identifier).text);
    if (!ordinal)
        throw EReadError(value.text + L" is no value of " + type.GetName());
    return *ordinal;
}

/// The left edge that a width is measured from, or the top edge of a height, where the block gives it.
std::optional<int> OriginOf(const DesignProperty& extent, const DesignNode* node)
{
    static constexpr std::pair<const wchar_t*, const wchar_t*> kOrigins[] = {{L"Width", L"Left"}, {L"Height", L"Top"}};
    if (!node || extent.path.size() != 1)
        return std::nullopt;
    for (const auto& [name, originName] : kOrigins) {
        if (extent.path[0] != name)
            continue;
        for (const DesignProperty& origin : node->properties)
            if (origin.path.size() == 1 && origin.path[0] == originName && origin.value.kind == Kind::Number)
                return StrToInt(origin.value.text);
    }
    return std::nullopt;
}

/// A width or a height beside its edge becomes the distance between the two scaled edges. Scaled one by one, lengths
/// need not add up: a button that ends where its panel ends in the design could lose its last column of pixels.
std::int64_t IntegerValue(const TPropInfo& property, const DesignValue& value, std::optional<int> origin)
{
    if (value.kind == Kind::Identifier)
        return NamedValue(*property.PropType, value);
    if (value.kind == Kind::Text && property.PropType->GetName() == L"TShortCut") {
        if (const TShortCut shortCut = TextToShortCut(value.text))
            return shortCut;
        throw EReadError(value.text + L" is no shortcut");
    }
    const UnicodeString& digits = Require(value, Kind::Number).text;
    if (property.PropType->Kind == tkInt64)
        return StrToInt64(digits);
    if (!property.IsLength)
        return StrToInt(digits);
    return origin ? Scaled(*origin + StrToInt(digits)) - Scaled(*origin) : Scaled(StrToInt(digits));
}

double FloatValue(const DesignValue& value)
{
    const AnsiString digits(Require(value, Kind::Number).text);
    double number = 0;
    const std::from_chars_result result = std::from_chars(digits.begin(), digits.end(), number);
    if (result.ec != std::errc() || result.ptr != digits.end())
        throw EReadError(value.text + L" is no number");
    return number;
}

std::int64_t SetValue(const TTypeInfo& type, const DesignValue& value)
{
    std::int64_t bits = 0;
    for (const DesignValue& item : Require(value, Kind::List).items)
        bits |= std::int64_t{1} << NamedValue(type, item);
    return bits;
}

const TPropInfo& RequireProperty(const TObject* object, const UnicodeString& name)
{
    const TPropInfo* property = object->ClassType()->FindProperty(name);
    if (!property)
        throw EReadError(UnicodeString(object->ClassName()) + L" has no property " + name);
    return *property;
}

TObject* RequirePart(TObject* object, const TPropInfo& property)
{
    TObject* part = property.PropType->Kind == tkClass ? property.Get<TObject*>(object) : nullptr;
    if (!part)
        throw EReadError(UnicodeString(property.Name) + L" holds no object");
    return part;
}

/// The name itself, or the first of name_1, name_2... that no other component of the owner has.
UnicodeString UniqueName(const TComponent* component, const UnicodeString& name)
{
    UnicodeString candidate = name;
    for (int number = 1; component->GetOwner(); ++number) {
        const TComponent* namesake = component->GetOwner()->FindComponent(candidate);
        if (!namesake || namesake == component)
            break;
        candidate = name + L"_" + IntToStr(number);
    }
    return candidate;
}

} // namespace

/// Applies one parsed design to the reader's root.
class TReader::Builder {
public:
    explicit Builder(TReader& reader) : fReader(reader), fRoot(reader.fRoot) {}

    void Build(const DesignNode& design)
    {
        const ScopeExit endLoading([this] {
            for (TComponent* component : fLoading)
                component->fLoading = false;
        });
        At(design.line, [&] { fRoot->SetName(UniqueName(fRoot, design.name)); });
        BeginLoading(fRoot);
        Fill(fRoot, design);
        for (const auto& [component, property] : fReferences)
            Apply(component, *property);

        std::ranges::rotate(fLoading, fLoading.begin() + 1);
        for (TComponent* component : fLoading)
            component->Loaded();
    }

private:
    template <typename Action>
    void At(int line, Action action)
    {
        try {
            action();
        } catch (const Exception& error) {
            ThrowDesignError(fReader.fDesignName, line, error.Message);
        }
    }

    void BeginLoading(TComponent* component)
    {
        if (!std::exchange(component->fLoading, true))
            fLoading.push_back(component);
    }

    void Fill(TComponent* component, const DesignNode& node)
    {
        for (const DesignProperty& property : node.properties) {
            if (IsReference(component, property))
                fReferences.emplace_back(component, &property);
            else
                Apply(component, property, &node);
        }
        for (const DesignNode& childNode : node.children) {
            TComponent* child = nullptr;
            At(childNode.line, [&] {
                child = childNode.className.IsEmpty() ? Find(childNode.name) : Create(childNode, component);
                BeginLoading(child);
            });
            Fill(child, childNode);
        }
    }

    /// References wait until the end, because they may name a component that is declared further down.
    static bool IsReference(const TComponent* component, const DesignProperty& property)
    {
        const TMetaClass* holder = component->ClassType();
        for (const UnicodeString& name : property.path) {
            const TPropInfo* info = holder->FindProperty(name);
            if (!info || info->PropType->Kind != tkClass)
                return false;
            holder = info->PropType->Class();
        }
        return property.value.kind == Kind::Identifier;
    }

    TComponent* Find(const UnicodeString& name) const
    {
        TComponent* component = fRoot->FindComponent(name);
        if (!component)
            throw EReadError(L"There is no component " + name);
        return component;
    }

    TComponent* Create(const DesignNode& node, TComponent* parent)
    {
        TMetaClass* componentClass = FindDesignClass(fRoot->ClassType(), node.className);
        fReader.OnFindComponentClass(&fReader, node.className, componentClass);
        if (!componentClass)
            throw EReadError(L"The class " + node.className + L" is not known");

        TComponent* component = nullptr;
        fReader.OnCreateComponent(&fReader, componentClass, component);
        if (!component)
            component = NewComponent(componentClass, fRoot);
        BeginLoading(component);
        component->SetName(node.name);
        component->SetParentComponent(parent);
        return component;
    }

    /// `node` is the block that holds the property, for lengths that are measured from another.
    void Apply(TComponent* component, const DesignProperty& property, const DesignNode* node = nullptr)
    {
        try {
            At(property.line, [&] { SetProperty(component, property, node); });
        } catch (const EReadError& error) {
            bool handled = false;
            fReader.OnError(&fReader, error.Message, handled);
            if (!handled)
                throw;
        }
    }

    void SetProperty(TObject* object, const DesignProperty& property, const DesignNode* node)
    {
        for (const UnicodeString& name : std::span(property.path).first(property.path.size() - 1))
            object = RequirePart(object, RequireProperty(object, name));

        const TPropInfo& info = RequireProperty(object, property.path.back());
        if (info.PropType->Kind == tkClass && property.value.kind != Kind::Identifier)
            FillPart(RequirePart(object, info), property.value);
        else if (info.Write)
            info.Write(object, Convert(info, property.value, OriginOf(property, node)));
        else
            throw EReadError(UnicodeString(info.Name) + L" cannot be set");
    }

    void FillPart(TObject* part, const DesignValue& value) const
    {
        if (auto* lines = dynamic_cast<TStrings*>(part)) {
            lines->Clear();
            for (const DesignValue& item : Require(value, Kind::List).items)
                lines->Add(Require(item, Kind::Text).text);
        } else if (auto* picture = dynamic_cast<TPicture*>(part)) {
            LoadResource(picture, value);
        } else if (auto* graphic = dynamic_cast<TGraphic*>(part)) {
            LoadResource(graphic, value);
        } else {
            throw EReadError(L"A " + UnicodeString(part->ClassName()) + L" takes no such value");
        }
    }

    template <typename Target>
    void LoadResource(Target* target, const DesignValue& name) const
    {
        TResourceStream stream(fReader.fModule, Require(name, Kind::Text).text, RT_RCDATA);
        target->LoadFromStream(&stream);
    }

    TPropValue Convert(const TPropInfo& property, const DesignValue& value, std::optional<int> origin)
    {
        using Detail::ToPropValue;
        switch (property.PropType->Kind) {
        case tkInteger:
        case tkInt64: return ToPropValue(IntegerValue(property, value, origin));
        case tkEnumeration: return ToPropValue(NamedValue(*property.PropType, value));
        case tkSet: return ToPropValue(SetValue(*property.PropType, value));
        case tkFloat: return ToPropValue(FloatValue(value));
        case tkChar:
        case tkWChar: return ToPropValue(Require(value, Kind::Text).text[1]);
        case tkVariant: return ToPropValue(Variant(Require(value, Kind::Text).text));
        case tkClass: return ToPropValue(value.text == L"null" ? nullptr : Find(value.text));
        case tkMethod:
            return TPropValue(std::in_place_type<TMethod>, FindHandler(Require(value, Kind::Identifier).text));
        default: return ToPropValue(Require(value, Kind::Text).text);
        }
    }

    TMethod FindHandler(const UnicodeString& name)
    {
        if (name == L"null")
            return {};
        const TMethodCode* code = fRoot->ClassType()->MethodAddress(name);
        bool error = code == nullptr;
        fReader.OnFindMethod(&fReader, name, code, error);
        if (error)
            throw EReadError(UnicodeString(fRoot->ClassName()) + L" publishes no method " + name);
        return code ? TMethod{code, static_cast<TObject*>(fRoot)} : TMethod{};
    }

    TReader& fReader;
    TComponent* fRoot;
    std::vector<TComponent*> fLoading;
    std::vector<std::pair<TComponent*, const DesignProperty*>> fReferences;
};

TReader::TReader(TStream* stream, const UnicodeString& designName, HMODULE module)
    : fStream(stream), fDesignName(designName), fModule(module)
{}

TComponent* TReader::ReadRootComponent(TComponent* root)
{
    const std::vector<BYTE> bytes = fStream->ReadToEnd();
    const UnicodeString text = Widen({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, kUtf8CodePage);
    fRoot = root;
    Builder(*this).Build(ParseDesign(fDesignName, text));
    return root;
}

TMetaClass* FindDesignClass(const TMetaClass* rootClass, const UnicodeString& name)
{
    for (const TFieldInfo& field : rootClass->Fields())
        if (SameText(field.Class()->ClassName(), name))
            return field.Class();
    return GetClass(name);
}

void LoadDesigns(TComponent* root, const TMetaClass* baseClass)
{
    std::vector<const TMetaClass*> designed;
    for (const TMetaClass* each = root->ClassType(); each && each != baseClass; each = each->ClassParent())
        if (FindResourceW(FindClassHInstance(each), each->ClassName(), RT_RCDATA))
            designed.insert(designed.begin(), each);
    if (designed.empty() && !root->ClassType()->Fields().empty())
        throw EResNotFound(L"The design of " + UnicodeString(root->ClassName()) + L" is not linked in");

    for (const TMetaClass* each : designed) {
        const HMODULE module = FindClassHInstance(each);
        TResourceStream stream(module, each->ClassName(), RT_RCDATA);
        TReader(&stream, each->ClassName(), module).ReadRootComponent(root);
    }
}

} // namespace System

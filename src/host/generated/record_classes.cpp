/*
 * Turns a class number into a new record object, through one table that the class list fills
 * during compilation.
 */
#include "host/generated/record_classes.h"

namespace HKRO {
namespace {

using Factory = std::unique_ptr<AW::ARoObject> (*)();

template <typename Class>
std::unique_ptr<AW::ARoObject> Make()
{
    return std::unique_ptr<AW::ARoObject>(new Class);
}

constexpr std::size_t kClassNumberCount = 585;

/// By class number; null for a number without a class.
constexpr auto ClassFactoryTable = [] {
    std::array<Factory, kClassNumberCount> table{};
#define HKRO_BASE(name, base)
#define HKRO_CLASS(number, name, base) table[number] = Make<name>;
#include "host/generated/record_classes.inc"
    return table;
}();

} // namespace

std::unique_ptr<AW::ARoObject> AwCDatabase::NewRoObject(EClass classNo)
{
    // A negative number becomes a huge unsigned one, so a single comparison rejects both ends: -1
    // and 585 both give null.
    const auto index = static_cast<unsigned>(classNo);
    const Factory factory = index < ClassFactoryTable.size() ? ClassFactoryTable[index] : nullptr;
    return factory ? factory() : nullptr;
}

} // namespace HKRO

#include "platform/rtl/object.h"

#include <stdexcept>

namespace System {

void TPersistent::Assign(const TPersistent*)
{
    throw std::invalid_argument("Cannot assign an object of this class");
}

} // namespace System

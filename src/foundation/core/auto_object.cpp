#include "foundation/core/auto_object.h"

namespace UTL {

AAutoObj::AAutoObj() = default;

AAutoObj::AAutoObj(const AAutoObj&) {}

AAutoObj& AAutoObj::operator=(const AAutoObj&)
{
    return *this;
}

AAutoObj::~AAutoObj() = default;

void AAutoObj::Retain()
{
    ++fReferenceCount;
}

void AAutoObj::Release()
{
    if (--fReferenceCount == 0)
        delete this;
}

MAutoObj::MAutoObj() = default;

MAutoObj::~MAutoObj() = default;

} // namespace UTL

#include "foundation/containers/simple_vector.h"

namespace BTL {
class AChartSeries;
}

namespace System {
class TComponent;
class TControl;
class TMenuItem;
} // namespace System

namespace WIN {
enum ECom : int;
}

namespace UTL {

ASimpleVector::ASimpleVector(ECapacity, int capacity, int delta) : ASimpleVector(capacity, 0, delta) {}

ASimpleVector::ASimpleVector(int capacity, int count, int delta)
    : fDelta(std::max(delta, 1)), fCapacity(std::max(capacity, 0)), fCount(std::max(count, 0))
{}

void ASimpleVector::pop_back()
{
    if (fCount > 0)
        --fCount;
}

void ASimpleVector::RangeCheck(unsigned, const char*, int) const {}

// The instances that other modules of the host find ready-made.
template class GSimpleVector<int>;
template class GSimpleVector<__int64>;
template class GSimpleVector<double>;
template class GSimpleVector<BTL::AChartSeries*>;
template class GSimpleVector<TComponent*>;
template class GSimpleVector<TControl*>;
template class GSimpleVector<TMenuItem*>;
template class GSimpleVector<WIN::ECom>;

} // namespace UTL

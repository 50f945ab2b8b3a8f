/*
 * Stores the coordinates of a series in one vector per axis and remembers each axis' extremes. The
 * adding methods go through Add(), which sets the type and forgets the extremes; the next query
 * computes them again and keeps them in mutable members, even on a const object.
 */
#include "ui/charts/chart_series.h"

namespace BTL {

AChartSeries::AChartSeries()
{
    ClearMinMaxValues();
}

AChartSeries::AChartSeries(const AChartSeries& other)
    : fText(other.fText), fNumber(other.fNumber), fType(other.fType), fValues(other.fValues)
{
    ClearMinMaxValues();
}

AChartSeries& AChartSeries::operator=(const AChartSeries& other) = default;

AChartSeries::~AChartSeries() = default;

void AChartSeries::ClearValues()
{
    fType = kCST_None;
    for (UTL::CDoubleVector& values : fValues)
        values.clear();
    ClearMinMaxValues();
}

// Walks the coordinates and the axis vectors side by side, so a point must not have more than
// kAxisCount coordinates. AddXYZ() followed by AddX() leaves two X values, one Y, one Z and the
// type kCST_X.
void AChartSeries::Add(EType type, std::initializer_list<double> point)
{
    fType = type;
    auto values = fValues.begin();
    for (const double coordinate : point)
        (values++)->push_back(coordinate);
    ClearMinMaxValues();
}

void AChartSeries::AddX(double x)
{
    Add(kCST_X, {x});
}

void AChartSeries::AddXY(double x, double y)
{
    Add(kCST_XY, {x, y});
}

void AChartSeries::AddXYZ(double x, double y, double z)
{
    Add(kCST_XYZ, {x, y, z});
}

bool AChartSeries::Contains(EType type) const
{
    // Relies on the order of the enumerators: an XY series (2) contains kCST_X (1) but not
    // kCST_XYZ (3). kCST_None needs its own case, as every type is >= 0.
    return type == kCST_None ? fType == kCST_None : fType >= type;
}

void AChartSeries::ClearMinMaxValues()
{
    fMinima.fill(kNoChartMinimum);
    fMaxima.fill(kNoChartMaximum);
}

double AChartSeries::GetMinValue(int axis) const
{
    // The axis is checked before it indexes fValues.
    return IsAxis(axis) ? GetMinValue(axis, fValues[axis]) : kNoChartMinimum;
}

double AChartSeries::GetMaxValue(int axis) const
{
    return IsAxis(axis) ? GetMaxValue(axis, fValues[axis]) : kNoChartMaximum;
}

double AChartSeries::GetMinValue(int axis, const UTL::CDoubleVector& values) const
{
    if (!IsAxis(axis))
        return kNoChartMinimum;
    // Once an extreme is remembered, `values` is not read, even if it is a different vector.
    if (fMinima[axis] == kNoChartMinimum)
        fMinima[axis] = values.GetMinValue();
    return fMinima[axis];
}

double AChartSeries::GetMaxValue(int axis, const UTL::CDoubleVector& values) const
{
    if (!IsAxis(axis))
        return kNoChartMaximum;
    if (fMaxima[axis] == kNoChartMaximum)
        fMaxima[axis] = values.GetMaxValue();
    return fMaxima[axis];
}

// clang-format off
double AChartSeries::GetMinXValue() const { return GetMinValue(0); }
double AChartSeries::GetMinYValue() const { return GetMinValue(1); }
double AChartSeries::GetMinZValue() const { return GetMinValue(2); }
double AChartSeries::GetMaxXValue() const { return GetMaxValue(0); }
double AChartSeries::GetMaxYValue() const { return GetMaxValue(1); }
double AChartSeries::GetMaxZValue() const { return GetMaxValue(2); }

UnicodeString AChartSeries::getXCommaText() const { return fValues[0].getCommaText(); }
UnicodeString AChartSeries::getYCommaText() const { return fValues[1].getCommaText(); }
UnicodeString AChartSeries::getZCommaText() const { return fValues[2].getCommaText(); }
// clang-format on

} // namespace BTL

#include "platform/rtl/statistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace System::Math {
namespace {

long double SquaredDistance(std::span<const double> values, long double centre)
{
    long double sum = 0;
    for (const double value : values)
        sum += (value - centre) * (value - centre);
    return sum;
}

} // namespace

double MaxValue(std::span<const double> values)
{
    return values.empty() ? 0 : std::ranges::max(values);
}

double MinValue(std::span<const double> values)
{
    return values.empty() ? 0 : std::ranges::min(values);
}

int MaxIntValue(std::span<const int> values)
{
    return values.empty() ? 0 : std::ranges::max(values);
}

int MinIntValue(std::span<const int> values)
{
    return values.empty() ? 0 : std::ranges::min(values);
}

int SumInt(std::span<const int> values)
{
    return static_cast<int>(std::accumulate(values.begin(), values.end(), 0U));
}

long double Sum(std::span<const double> values)
{
    return std::accumulate(values.begin(), values.end(), 0.0L);
}

long double SumOfSquares(std::span<const double> values)
{
    return SquaredDistance(values, 0);
}

long double Norm(std::span<const double> values)
{
    return std::sqrt(SumOfSquares(values));
}

long double Mean(std::span<const double> values)
{
    return values.empty() ? 0 : Sum(values) / values.size();
}

long double TotalVariance(std::span<const double> values)
{
    return SquaredDistance(values, Mean(values));
}

long double Variance(std::span<const double> values)
{
    return values.size() < 2 ? 0 : TotalVariance(values) / (values.size() - 1);
}

long double StdDev(std::span<const double> values)
{
    return std::sqrt(Variance(values));
}

void MeanAndStdDev(std::span<const double> values, double& mean, double& stdDev)
{
    mean = static_cast<double>(Mean(values));
    stdDev = static_cast<double>(StdDev(values));
}

} // namespace System::Math

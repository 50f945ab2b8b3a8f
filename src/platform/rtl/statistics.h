#pragma once

#include "platform/rtl/api.h"

#include <span>

/// Every function gives 0 for no values.
namespace System::Math {

FRAMEWORK_API double MaxValue(std::span<const double> values);
FRAMEWORK_API double MinValue(std::span<const double> values);
FRAMEWORK_API int MaxIntValue(std::span<const int> values);
FRAMEWORK_API int MinIntValue(std::span<const int> values);

/// Wraps around on overflow.
FRAMEWORK_API int SumInt(std::span<const int> values);
FRAMEWORK_API long double Sum(std::span<const double> values);
FRAMEWORK_API long double SumOfSquares(std::span<const double> values);
FRAMEWORK_API long double Norm(std::span<const double> values);
FRAMEWORK_API long double Mean(std::span<const double> values);

/// The sum of the squared deviations from the mean.
FRAMEWORK_API long double TotalVariance(std::span<const double> values);

/// Of a sample (divided by n - 1); 0 for a single value.
FRAMEWORK_API long double Variance(std::span<const double> values);
FRAMEWORK_API long double StdDev(std::span<const double> values);
FRAMEWORK_API void MeanAndStdDev(std::span<const double> values, double& mean, double& stdDev);

} // namespace System::Math

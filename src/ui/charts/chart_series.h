#pragma once

#include "foundation/containers/numeric_vectors.h"

#include <array>
#include <limits>

namespace BTL {

// What stands for "no minimum" and "no maximum". The second is the smallest positive number, not the lowest.
inline constexpr double kNoChartMinimum = std::numeric_limits<double>::max();
inline constexpr double kNoChartMaximum = std::numeric_limits<double>::min();

/// The values of one series of a chart. The axes X, Y and Z are 0, 1 and 2.
class BTL_API AChartSeries {
public:
    enum EType { kCST_None, kCST_X, kCST_XY, kCST_XYZ };

    AChartSeries();
    AChartSeries(const AChartSeries& other);
    AChartSeries& operator=(const AChartSeries& other);
    virtual ~AChartSeries();

    void ClearValues();
    /// The last of these decides the series' type.
    void AddX(double x);
    void AddXY(double x, double y);
    void AddXYZ(double x, double y, double z);
    /// Whether the series' type includes the axes of `type`.
    bool Contains(EType type) const;

    /// Extremes are remembered until values are added or cleared. Call this after changing the vectors directly.
    void ClearMinMaxValues();
    /// 0 for an axis without values; kNoChartMinimum or kNoChartMaximum for one that does not exist.
    double GetMinValue(int axis) const;
    double GetMaxValue(int axis) const;
    /// The axis' remembered extreme; when there is none, that of `values` becomes it.
    double GetMinValue(int axis, const UTL::CDoubleVector& values) const;
    double GetMaxValue(int axis, const UTL::CDoubleVector& values) const;
    double GetMinXValue() const;
    double GetMinYValue() const;
    double GetMinZValue() const;
    double GetMaxXValue() const;
    double GetMaxYValue() const;
    double GetMaxZValue() const;

    /// With "." as the decimal separator in every locale.
    UnicodeString getXCommaText() const;
    UnicodeString getYCommaText() const;
    UnicodeString getZCommaText() const;

protected:
    static constexpr int kAxisCount = 3;

    // Free for derived classes; only copied here.
    UnicodeString fText;
    int fNumber = 0;

    EType fType = kCST_None;
    std::array<UTL::CDoubleVector, kAxisCount> fValues;

private:
    static bool IsAxis(int axis) { return axis >= 0 && axis < kAxisCount; }
    void Add(EType type, std::initializer_list<double> point);

    mutable std::array<double, kAxisCount> fMinima;
    mutable std::array<double, kAxisCount> fMaxima;
};

} // namespace BTL

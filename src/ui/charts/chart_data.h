#pragma once

#include "ui/charts/chart_series.h"

namespace BTL {

/// The series of a chart, which it owns. A derived class decides their class.
class BTL_API AChartData {
public:
    using SeriesList = UTL::GSimpleVector<AChartSeries*>;

    AChartData();
    AChartData& operator=(const AChartData& other);
    virtual ~AChartData();

    /// A copy of `source`, or an empty series for null.
    virtual AChartSeries* NewSeries(AChartSeries* source) = 0;
    /// These two do nothing here.
    virtual void SaveToFile(const UnicodeString& fileName) const;
    virtual void LoadFromFile(const UnicodeString& fileName);

    /// Appends copies.
    void AddSeries(const SeriesList& list);
    /// Appends an empty series.
    AChartSeries* AddSeries();
    void ClearSeries();
    int getSeriesCount() const;
    /// The index is not checked.
    AChartSeries* getSeries(int index) const;

    /// Makes every series forget its extremes. The chart remembers none itself, as it does not learn of new values.
    void ClearMinMaxValues();
    /// Over all series, of which an empty one counts as 0. Without series: kNoChartMinimum or kNoChartMaximum.
    double GetMinValue(int axis) const;
    double GetMaxValue(int axis) const;
    double GetMinXValue() const;
    double GetMinYValue() const;
    double GetMinZValue() const;
    double GetMaxXValue() const;
    double GetMaxYValue() const;
    double GetMaxZValue() const;

protected:
    /// Copies no series, because NewSeries() cannot be called yet: the derived class's copy constructor goes on with
    /// `AddSeries(other.fSeries)`.
    AChartData(const AChartData& other);

    // Free for derived classes; only copied here.
    std::array<UnicodeString, 5> fTexts;
    std::array<int, 2> fNumbers{};

    SeriesList fSeries;

private:
    AChartSeries* AppendSeries(AChartSeries* source);
    /// What `get` gives for each series.
    UTL::CDoubleVector Collect(double (AChartSeries::*get)(int) const, int axis) const;
};

} // namespace BTL

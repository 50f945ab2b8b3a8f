/*
 * Keeps a chart's series as owned raw pointers and answers for their extremes as a whole. Series
 * come in through AppendSeries(), which has the derived class make the object in NewSeries(), and
 * go out through ClearSeries(), which deletes them. Extremes are gathered from the series at each
 * call, so any remembering is left to the series.
 */
#include "ui/charts/chart_data.h"

namespace BTL {

AChartData::AChartData() = default;

AChartData::AChartData(const AChartData& other) : fTexts(other.fTexts), fNumbers(other.fNumbers) {}

AChartData& AChartData::operator=(const AChartData& other)
{
    if (this != &other) {
        fTexts = other.fTexts;
        fNumbers = other.fNumbers;
        // Deletes the old series, so pointers taken from getSeries() before the assignment are
        // dead. Without the test above, self-assignment would delete the very series to be copied.
        ClearSeries();
        AddSeries(other.fSeries);
    }
    return *this;
}

AChartData::~AChartData()
{
    ClearSeries();
}

AChartSeries* AChartData::NewSeries(AChartSeries*)
{
    return nullptr;
}

void AChartData::SaveToFile(const UnicodeString&) const {}

void AChartData::LoadFromFile(const UnicodeString&) {}

AChartSeries* AChartData::AppendSeries(AChartSeries* source)
{
    // The smart pointer holds the new series until push_back() has succeeded; if that throws, the
    // series is freed instead of leaked.
    std::unique_ptr<AChartSeries> series(NewSeries(source));
    fSeries.push_back(series.get());
    return series.release();
}

void AChartData::AddSeries(const SeriesList& list)
{
    const SeriesList sources(list); // The list may be our own.
    fSeries.reserve(fSeries.size() + sources.size());
    for (AChartSeries* source : sources)
        AppendSeries(source);
}

AChartSeries* AChartData::AddSeries()
{
    return AppendSeries(nullptr);
}

void AChartData::ClearSeries()
{
    for (const AChartSeries* series : fSeries)
        delete series;
    fSeries.clear();
}

int AChartData::getSeriesCount() const
{
    return static_cast<int>(fSeries.size());
}

AChartSeries* AChartData::getSeries(int index) const
{
    return fSeries.getItem(index);
}

void AChartData::ClearMinMaxValues()
{
    for (AChartSeries* series : fSeries)
        if (series)
            series->ClearMinMaxValues();
}

UTL::CDoubleVector AChartData::Collect(double (AChartSeries::*get)(int) const, int axis) const
{
    // Null entries are passed over, so the result can be shorter than getSeriesCount().
    UTL::CDoubleVector values;
    for (const AChartSeries* series : fSeries)
        if (series)
            values.push_back((series->*get)(axis));
    return values;
}

double AChartData::GetMinValue(int axis) const
{
    const UTL::CDoubleVector minima = Collect(&AChartSeries::GetMinValue, axis);
    // The test also covers a list that holds nothing but null entries.
    return minima.empty() ? kNoChartMinimum : minima.GetMinValue();
}

double AChartData::GetMaxValue(int axis) const
{
    const UTL::CDoubleVector maxima = Collect(&AChartSeries::GetMaxValue, axis);
    return maxima.empty() ? kNoChartMaximum : maxima.GetMaxValue();
}

// clang-format off
double AChartData::GetMinXValue() const { return GetMinValue(0); }
double AChartData::GetMinYValue() const { return GetMinValue(1); }
double AChartData::GetMinZValue() const { return GetMinValue(2); }
double AChartData::GetMaxXValue() const { return GetMaxValue(0); }
double AChartData::GetMaxYValue() const { return GetMaxValue(1); }
double AChartData::GetMaxZValue() const { return GetMaxValue(2); }
// clang-format on

} // namespace BTL

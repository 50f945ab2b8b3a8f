/*
 * Checks how series hold their values by axis, how a chart finds extremes across its series, and
 * that copied charts share nothing. The tested chart class leaves the making of series to a
 * derived class, which Chart supplies.
 */
#include "ui/charts/chart_data.h"

#include "support/printers.h"
#include "support/scoped_locale.h"

#include <gtest/gtest.h>

using BTL::AChartSeries;

namespace {

class Chart : public BTL::AChartData {
public:
    Chart() = default;
    // While the base is being constructed, a virtual call does not reach NewSeries of this class,
    // so the series are copied here in the body.
    Chart(const Chart& other) : AChartData(other) { AddSeries(other.fSeries); }
    Chart& operator=(const Chart&) = default;

    AChartSeries* NewSeries(AChartSeries* source) override
    {
        return source ? new AChartSeries(*source) : new AChartSeries;
    }
};

} // namespace

TEST(Charts, ASeriesKeepsItsValuesByAxis)
{
    // German numbers have a decimal comma, but in the comma text it would split 1.5 into two
    // values.
    const ScopedLocale german(ScopedLocale::kGerman);
    AChartSeries series;
    EXPECT_FALSE(series.Contains(AChartSeries::kCST_X));
    series.AddXYZ(1.5, 2, 3);
    EXPECT_TRUE(series.Contains(AChartSeries::kCST_XY));
    // X now has two values and Y one, so they no longer count as pairs.
    series.AddX(2);
    EXPECT_FALSE(series.Contains(AChartSeries::kCST_XY));
    EXPECT_EQ(series.getXCommaText(), L"1.5,2");
    EXPECT_EQ(series.getZCommaText(), L"3");
    EXPECT_EQ(series.GetMaxValue(5), std::numeric_limits<double>::min());

    EXPECT_EQ(series.GetMaxZValue(), 3);
    series.ClearValues();
    EXPECT_EQ(series.GetMaxZValue(), 0);
}

TEST(Charts, ExtremesFollowValuesThatAreAddedLater)
{
    Chart chart;
    EXPECT_EQ(chart.GetMinXValue(), std::numeric_limits<double>::max());
    EXPECT_EQ(chart.GetMaxYValue(), std::numeric_limits<double>::min());
    chart.AddSeries()->AddXY(3, -4);
    chart.AddSeries()->AddXY(5, -7);
    EXPECT_EQ(chart.GetMinXValue(), 3);
    EXPECT_EQ(chart.GetMaxYValue(), -4);

    // The extremes were read just before, so one that was remembered and not renewed would show
    // here.
    chart.getSeries(1)->AddXY(1, -2);
    EXPECT_EQ(chart.GetMinXValue(), 1);
    EXPECT_EQ(chart.GetMaxYValue(), -2);
    // An empty series takes part with 0, which pulls the minimum down from 1.
    chart.AddSeries();
    EXPECT_EQ(chart.GetMinXValue(), 0);
}

TEST(Charts, CopiesHaveSeriesOfTheirOwn)
{
    Chart original;
    original.AddSeries()->AddX(1);
    const Chart copied(original);
    Chart assigned;
    assigned.AddSeries()->AddX(9);
    assigned = original;
    // Assigning a chart to itself must not lose the series that it is copying from.
    assigned = *&assigned;
    original.getSeries(0)->AddX(2);

    for (const Chart* chart : {&copied, &std::as_const(assigned)}) {
        ASSERT_EQ(chart->getSeriesCount(), 1);
        EXPECT_EQ(chart->getSeries(0)->getXCommaText(), L"1");
    }
}

#pragma once

#include "chart/chart_data.h"

#include <QColor>
#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace Chart {

// The Okabe-Ito colours, told apart by readers with any common form of colour blindness;
// every series pairs its colour with a marker shape, a line or a fill pattern of its own, so
// that a greyscale print keeps them apart too.
namespace Palette {
inline const QColor kBlack{0x00, 0x00, 0x00};
inline const QColor kOrange{0xE6, 0x9F, 0x00};
inline const QColor kSkyBlue{0x56, 0xB4, 0xE9};
inline const QColor kBluishGreen{0x00, 0x9E, 0x73};
inline const QColor kBlue{0x00, 0x72, 0xB2};
inline const QColor kVermillion{0xD5, 0x5E, 0x00};
} // namespace Palette

// The legend's names for the series, as the reader sees them.
namespace SeriesName {
inline constexpr char kValues[] = "Values";
inline constexpr char kNormalCurve[] = "Normal curve";
inline constexpr char kMean[] = "Mean";
inline constexpr char kInterval[] = "95% confidence interval";
inline constexpr char kSample1[] = "Sample 1";
inline constexpr char kSample2[] = "Sample 2";
inline constexpr char kMeanAndInterval[] = "Mean and 95% confidence interval";
inline constexpr char kPairs[] = "Pairs";
inline constexpr char kLine[] = "Least-squares line";
inline constexpr char kObserved[] = "Observed";
inline constexpr char kExpected[] = "Expected";
inline constexpr char kExpectedBelow5[] = "Expected, below 5";
} // namespace SeriesName

// The chart of the data, titled, its axes named, its series in the legend. The caller owns it.
QChart* BuildChart(const ChartData& data);

} // namespace Chart

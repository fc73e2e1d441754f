#pragma once

#include "chart/chart_data.h"

#include <QColor>
#include <QtGlobal>

#include <QList>
#include <QPointF>

QT_BEGIN_NAMESPACE
class QAbstractSeries;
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

// The legend's names for the series, in English; the reader sees them translated in the context
// "Chart" (ChartText).
namespace SeriesName {
inline constexpr char kValues[] = QT_TRANSLATE_NOOP("Chart", "Values");
inline constexpr char kNormalCurve[] = QT_TRANSLATE_NOOP("Chart", "Normal curve");
inline constexpr char kMean[] = QT_TRANSLATE_NOOP("Chart", "Mean");
inline constexpr char kInterval[] = QT_TRANSLATE_NOOP("Chart", "95% confidence interval");
inline constexpr char kSample1[] = QT_TRANSLATE_NOOP("Chart", "Sample 1");
inline constexpr char kSample2[] = QT_TRANSLATE_NOOP("Chart", "Sample 2");
inline constexpr char kMeanAndInterval[] =
    QT_TRANSLATE_NOOP("Chart", "Mean and 95% confidence interval");
inline constexpr char kPairs[] = QT_TRANSLATE_NOOP("Chart", "Pairs");
inline constexpr char kLine[] = QT_TRANSLATE_NOOP("Chart", "Least-squares line");
inline constexpr char kObserved[] = QT_TRANSLATE_NOOP("Chart", "Observed");
inline constexpr char kExpected[] = QT_TRANSLATE_NOOP("Chart", "Expected");
inline constexpr char kExpectedBelow5[] = QT_TRANSLATE_NOOP("Chart", "Expected, below 5");
} // namespace SeriesName

// A text of the chart in the interface's language.
QString ChartText(const char* text);

// The chart of the data, titled, its axes named, its series in the legend. The caller owns it.
QChart* BuildChart(const ChartData& data);

// Points of the series (or of the outline of its area) in the data's own units: a number axis
// draws its values in units of its tick step, so that no range is too narrow or too wide for
// the chart's arithmetic.
QList<QPointF> InDataUnits(QList<QPointF> drawn, const QAbstractSeries& series);

} // namespace Chart

#include "chart/chart_builder.h"

#include "chart/chart_geometry.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Chart {

namespace {

using Points = std::vector<Point>;

// The property of a number axis that holds one unit of it as drawn, in the data's units.
constexpr char kUnitProperty[] = "dataUnit";

// Counts from zero to a tenth above the highest.
Range CountRange(double highest) {
    return {0, std::max(1.0, highest * 1.1)};
}

enum class Marker { Circle, Square, Diamond };

// The marker drawn at twice its size and shown at its size, sharp on scaled screens too.
QImage MarkerImage(Marker shape, const QColor& colour, double size) {
    constexpr double kSharpness = 2;
    const int pixels = static_cast<int>(std::ceil(size * kSharpness));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Palette::kBlack, kSharpness));
    painter.setBrush(colour);
    const QRectF box =
        QRectF(0, 0, pixels, pixels).adjusted(kSharpness, kSharpness, -kSharpness, -kSharpness);
    switch (shape) {
    case Marker::Circle:
        painter.drawEllipse(box);
        break;
    case Marker::Square:
        // A little inside the circle's box: a square as wide looks the larger.
        painter.drawRect(box.adjusted(1, 1, -1, -1));
        break;
    case Marker::Diamond:
        painter.drawPolygon(QPolygonF(
            {QPointF(box.center().x(), box.top()), QPointF(box.right(), box.center().y()),
             QPointF(box.center().x(), box.bottom()), QPointF(box.left(), box.center().y())}));
        break;
    }
    painter.end();
    return image;
}

class Builder {
public:
    explicit Builder(const ChartData& data) : chart_(new QChart) {
        const ChartTitleText title = ChartTitleOf(data);
        chart_->setTitle(ChartText(title.sentence)
                             .arg(title.figure ? QString::fromStdString(*title.figure)
                                               : ChartText(kUndefinedFigure)));
        QFont titleFont = chart_->titleFont();
        titleFont.setPointSizeF(12);
        titleFont.setBold(true);
        chart_->setTitleFont(titleFont);
        chart_->legend()->setAlignment(Qt::AlignBottom);
        chart_->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
        chart_->setBackgroundRoundness(0);
        chart_->setMargins(QMargins(6, 6, 6, 0));
    }

    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;
    ~Builder() { delete chart_; }

    // The chart, now the caller's.
    QChart* take() { return std::exchange(chart_, nullptr); }

    // An axis of values over the range (of counts, from 0, when `counts`), its ticks at round
    // steps labelled as the number rules write numbers. The series are drawn in units of the
    // step, so that no range is too narrow or too wide for the chart's own arithmetic (denormal
    // values, counts near the end of the single range). The range the axis covers.
    Range numberAxis(const QString& title, Qt::Alignment side, Range range, bool counts = false) {
        const AxisTicks ticks = TicksOver(range, counts);
        auto* axis = new QCategoryAxis;
        addAxis(axis, title, side);
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        // Each label stands at the end of its stretch; the first stretch ends where the axis
        // begins.
        axis->setStartValue(static_cast<double>(ticks.first - 1));
        for (std::size_t i = 0; i < ticks.labels.size(); ++i)
            axis->append(QString::fromStdString(ticks.labels[i]),
                         static_cast<double>(ticks.first) + static_cast<double>(i));
        axis->setRange(static_cast<double>(ticks.first), static_cast<double>(ticks.last));
        (side == Qt::AlignBottom ? scale_.x : scale_.y) = ticks.step;
        axis->setProperty(kUnitProperty, ticks.step);
        return {static_cast<double>(ticks.first) * ticks.step,
                static_cast<double>(ticks.last) * ticks.step};
    }

    // Named stretches of the horizontal axis, one for each category, centred on 1, 2, 3 ...
    QCategoryAxis* categoryAxis(const QString& title, const QStringList& labels) {
        auto* axis = new QCategoryAxis;
        addAxis(axis, title, Qt::AlignBottom);
        axis->setStartValue(0.5);
        for (qsizetype i = 0; i < labels.size(); ++i)
            axis->append(labels[i], static_cast<double>(i) + 1.5);
        axis->setRange(0.5, static_cast<double>(labels.size()) + 0.5);
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
        axis->setGridLineVisible(false);
        return axis;
    }

    void line(const Points& points, const char* name, const QPen& pen) {
        auto* series = new QLineSeries;
        series->replace(drawn(points));
        series->setPen(pen);
        add(series, name);
    }

    // Dots as light markers on a series that draws no line: they are painted point by point
    // in one item, so a full sample of pairs takes milliseconds, where a scatter series, with
    // an item for each point, would take seconds.
    void dots(const Points& points, const char* name, const QColor& colour, Marker shape,
              double size) {
        auto* series = new QLineSeries;
        series->replace(drawn(points));
        series->setPen(QPen(Qt::NoPen));
        series->setColor(colour);
        series->setMarkerSize(size);
        series->setLightMarker(MarkerImage(shape, colour, size));
        add(series, name);
    }

    // Bars standing on the axis, filled with `brush` and outlined in its colour.
    void bars(const std::vector<Bar>& bars, const char* name, const QBrush& brush) {
        const Points outline = BarOutline(bars);
        Points axis = outline;
        for (Point& p : axis)
            p.y = 0;
        auto* upper = new QLineSeries;
        upper->replace(drawn(outline));
        auto* lower = new QLineSeries;
        lower->replace(drawn(axis));
        auto* series = new QAreaSeries(upper, lower);
        upper->setParent(series);
        lower->setParent(series);
        series->setBrush(brush);
        series->setPen(QPen(brush.color().darker(150), 1.5));
        add(series, name);
        // In the legend a swatch of the fill, not a line.
        for (QLegendMarker* marker : chart_->legend()->markers(series))
            marker->setShape(QLegend::MarkerShapeRectangle);
    }

    // Keeps a second series of a kind out of the legend, where the first stands for both.
    void leaveOutOfLegend() {
        const QList<QAbstractSeries*> all = chart_->series();
        for (QLegendMarker* marker : chart_->legend()->markers(all.constLast()))
            marker->setVisible(false);
    }

private:
    // The points in the units the axes are drawn in.
    QList<QPointF> drawn(const Points& points) const {
        QList<QPointF> list;
        list.reserve(static_cast<qsizetype>(points.size()));
        for (const Point& p : points)
            list.append({p.x / scale_.x, p.y / scale_.y});
        return list;
    }

    void addAxis(QAbstractAxis* axis, const QString& title, Qt::Alignment side) {
        axis->setTitleText(title);
        chart_->addAxis(axis, side);
    }

    void add(QAbstractSeries* series, const char* name) {
        series->setName(ChartText(name));
        chart_->addSeries(series);
        for (QAbstractAxis* axis : chart_->axes())
            series->attachAxis(axis);
    }

    QChart* chart_;
    // One unit of each axis as drawn, in the data's own units: 1 on a category axis.
    struct {
        double x = 1;
        double y = 1;
    } scale_;
};

QPen Pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(colour, width, style);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QStringList Labels(const std::vector<std::string>& texts) {
    QStringList labels;
    for (const std::string& text : texts)
        labels << QString::fromStdString(text);
    return labels;
}

// Points with x and y exchanged: a vertical mark laid on its side.
Points Sideways(Points points) {
    for (Point& p : points)
        std::swap(p.x, p.y);
    return points;
}

void DrawOneSample(Builder& chart, const OneSampleChart& data) {
    const SampleFigures& sample = data.sample;
    const std::vector<Bin> bins = HistogramBins(sample.values);
    if (bins.empty())
        return;
    const double width = bins.front().high - bins.front().low;
    const bool spread = sample.sd > 0 && std::isfinite(sample.sd);
    double from =
        spread ? std::min(bins.front().low, sample.mean - 3 * sample.sd) : bins.front().low;
    // A sample without a value below zero is drawn from zero up: the curve's tail below is left
    // out, and only an interval reaching below zero takes the axis there.
    if (bins.front().low >= 0)
        from = std::max(from, std::min(0.0, sample.interval95.low));
    const double to =
        spread ? std::max(bins.back().high, sample.mean + 3 * sample.sd) : bins.back().high;
    const Points curve = NormalCurve(sample.mean, sample.sd, sample.values.size(), width, from, to);

    int highestCount = 0;
    for (const Bin& bin : bins)
        highestCount = std::max(highestCount, bin.count);
    double highest = highestCount;
    for (const Point& p : curve)
        highest = std::max(highest, p.y);

    chart.numberAxis(ChartText(QT_TRANSLATE_NOOP("Chart", "Value")), Qt::AlignBottom,
                     Padded(from, to, 0.02));
    const double top = chart
                           .numberAxis(ChartText(QT_TRANSLATE_NOOP("Chart", "Number of values")),
                                       Qt::AlignLeft, CountRange(highest), true)
                           .high;

    if (DrawsDots(sample.values.size())) {
        chart.dots(DotStacks(sample.values, bins), SeriesName::kValues, Palette::kSkyBlue,
                   Marker::Circle, 13);
    } else {
        chart.bars(BinBars(bins), SeriesName::kValues, QBrush(Palette::kSkyBlue));
    }
    if (!curve.empty())
        chart.line(curve, SeriesName::kNormalCurve, Pen(Palette::kBlue, 2.5));
    chart.line({{sample.mean, 0}, {sample.mean, top}}, SeriesName::kMean, Pen(Palette::kBlack, 2));
    // The interval lies across the top of the chart, clear of the bars.
    const Points across = Sideways(
        IntervalMark({sample.interval95.low, sample.interval95.high}, top * 0.94, top * 0.025));
    chart.line(across, SeriesName::kInterval, Pen(Palette::kVermillion, 2.5));
}

void DrawTTest(Builder& chart, const TTestChart& data) {
    const SampleFigures* samples[] = {&data.first, &data.second};
    double low = INFINITY;
    double high = -INFINITY;
    for (const SampleFigures* sample : samples) {
        for (const double v : sample->values) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
        low = std::min(low, sample->interval95.low);
        high = std::max(high, sample->interval95.high);
    }
    chart.categoryAxis(ChartText(QT_TRANSLATE_NOOP("Chart", "Sample")),
                       {ChartText(SeriesName::kSample1), ChartText(SeriesName::kSample2)});
    chart.numberAxis(ChartText(QT_TRANSLATE_NOOP("Chart", "Value")), Qt::AlignLeft,
                     Padded(low, high));

    const char* names[] = {SeriesName::kSample1, SeriesName::kSample2};
    const QColor colours[] = {Palette::kSkyBlue, Palette::kOrange};
    const Marker shapes[] = {Marker::Circle, Marker::Square};
    for (std::size_t i = 0; i < 2; ++i) {
        const SampleFigures& sample = *samples[i];
        const double centre = static_cast<double>(i) + 1;
        if (DrawsDots(sample.values.size())) {
            chart.dots(DotColumn(sample.values, centre, 0.035), names[i], colours[i], shapes[i],
                       12);
        } else {
            QPen pen = Pen(colours[i].darker(130), 2.5);
            pen.setJoinStyle(Qt::MiterJoin);
            chart.line(BoxOutline(FiveNumberSummary(sample.values), centre, 0.15), names[i], pen);
        }
    }
    for (std::size_t i = 0; i < 2; ++i) {
        const SampleFigures& sample = *samples[i];
        const double beside = static_cast<double>(i) + 1.32;
        chart.line(IntervalMark(sample.interval95, beside, 0.05), SeriesName::kMeanAndInterval,
                   Pen(Palette::kBlack, 2));
        if (i == 1)
            chart.leaveOutOfLegend();
        chart.dots({{beside, sample.mean}}, SeriesName::kMean, Palette::kBlack, Marker::Diamond,
                   14);
        chart.leaveOutOfLegend();
    }
}

void DrawCorrelation(Builder& chart, const CorrelationChart& data) {
    Range x{INFINITY, -INFINITY};
    Range y{INFINITY, -INFINITY};
    Points pairs;
    pairs.reserve(data.pairs.size());
    for (const Pair& pair : data.pairs) {
        x = {std::min(x.low, pair.x), std::max(x.high, pair.x)};
        y = {std::min(y.low, pair.y), std::max(y.high, pair.y)};
        pairs.push_back({pair.x, pair.y});
    }
    if (pairs.empty())
        return;
    // The axes cover the pairs; the line is cut where it leaves them.
    const Points line = LineAcross(data.pairs, data.slope, data.intercept);
    chart.numberAxis(ChartText(QT_TRANSLATE_NOOP("Chart", "X")), Qt::AlignBottom,
                     Padded(x.low, x.high));
    chart.numberAxis(ChartText(QT_TRANSLATE_NOOP("Chart", "Y")), Qt::AlignLeft,
                     Padded(y.low, y.high));
    chart.dots(pairs, SeriesName::kPairs, Palette::kSkyBlue, Marker::Circle,
               pairs.size() > 1000 ? 6 : 11);
    if (!line.empty())
        chart.line(line, SeriesName::kLine, Pen(Palette::kVermillion, 2.5));
}

// Observed and expected bars side by side in each category.
struct CountBars {
    std::vector<Bar> observed;
    std::vector<Bar> expected;
    std::vector<Bar> expectedLow;
    double highest = 0;

    void add(double observedCount, double expectedCount, bool low) {
        const double centre = static_cast<double>(observed.size()) + 1;
        observed.push_back({centre - 0.38, centre - 0.02, observedCount});
        (low ? expectedLow : expected).push_back({centre + 0.02, centre + 0.38, expectedCount});
        highest = std::max({highest, observedCount, expectedCount});
    }

    void draw(Builder& chart) const {
        chart.bars(observed, SeriesName::kObserved, QBrush(Palette::kBlue));
        if (!expected.empty())
            chart.bars(expected, SeriesName::kExpected, QBrush(Palette::kOrange, Qt::BDiagPattern));
        if (!expectedLow.empty())
            chart.bars(expectedLow, SeriesName::kExpectedBelow5,
                       QBrush(Palette::kVermillion, Qt::DiagCrossPattern));
    }
};

void DrawGeneticRatios(Builder& chart, const GeneticRatiosChart& data) {
    CountBars bars;
    std::vector<std::string> labels;
    for (const PhenotypeCount& phenotype : data.phenotypes) {
        bars.add(phenotype.observed, phenotype.expected, false);
        labels.push_back(phenotype.label);
    }
    chart.categoryAxis(ChartText(QT_TRANSLATE_NOOP("Chart", "Phenotype")), Labels(labels));
    chart.numberAxis(ChartText(QT_TRANSLATE_NOOP("Chart", "Count")), Qt::AlignLeft,
                     CountRange(bars.highest), true);
    bars.draw(chart);
}

void DrawContingency(Builder& chart, const ContingencyChart& data) {
    CountBars bars;
    std::vector<std::string> labels;
    for (const TableCell& cell : data.cells) {
        bars.add(cell.observed, cell.expected, cell.lowExpected);
        labels.push_back(std::to_string(cell.row) + ", " + std::to_string(cell.column));
    }
    chart.categoryAxis(ChartText(QT_TRANSLATE_NOOP("Chart", "Cell (row, column)")), Labels(labels));
    chart.numberAxis(ChartText(QT_TRANSLATE_NOOP("Chart", "Count")), Qt::AlignLeft,
                     CountRange(bars.highest), true);
    bars.draw(chart);
}

struct Draw {
    Builder& chart;
    void operator()(const OneSampleChart& d) const { DrawOneSample(chart, d); }
    void operator()(const TTestChart& d) const { DrawTTest(chart, d); }
    void operator()(const CorrelationChart& d) const { DrawCorrelation(chart, d); }
    void operator()(const GeneticRatiosChart& d) const { DrawGeneticRatios(chart, d); }
    void operator()(const ContingencyChart& d) const { DrawContingency(chart, d); }
};

} // namespace

QString ChartText(const char* text) {
    return QCoreApplication::translate("Chart", text);
}

QList<QPointF> InDataUnits(QList<QPointF> drawn, const QAbstractSeries& series) {
    QPointF unit(1, 1);
    // attachedAxes() only reads, but is not declared const.
    for (const QAbstractAxis* axis : const_cast<QAbstractSeries&>(series).attachedAxes())
        if (const QVariant step = axis->property(kUnitProperty); step.isValid())
            (axis->orientation() == Qt::Horizontal ? unit.rx() : unit.ry()) = step.toDouble();
    for (QPointF& p : drawn)
        p = {p.x() * unit.x(), p.y() * unit.y()};
    return drawn;
}

QChart* BuildChart(const ChartData& data) {
    Builder chart(data);
    std::visit(Draw{chart}, data);
    return chart.take();
}

} // namespace Chart

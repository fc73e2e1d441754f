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
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Chart {

namespace {

using Points = std::vector<Point>;

QList<QPointF> ToQt(const Points& points) {
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& p : points)
        list.append({p.x, p.y});
    return list;
}

// The smallest of 1, 2 and 5 times a power of ten that is at least `raw`, and never below
// `floor`: the step between ticks.
double TickStep(double raw, double floor) {
    if (!(raw > floor))
        return floor;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double step : {1.0, 2.0, 5.0})
        if (step * power >= raw)
            return step * power;
    return 10 * power;
}

struct Range {
    double low;
    double high;
};

// The range of the coordinates with a margin of `share` of its width either side, so that
// no mark sits on the frame; a single value gets a unit either side.
Range Padded(double low, double high, double share = 0.05) {
    if (!(high > low))
        return {low - 1, high + 1};
    const double margin = (high - low) * share;
    return {low - margin, high + margin};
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

    QValueAxis* valueAxis(const QString& title, Qt::Alignment side, Range range) {
        auto* axis = new QValueAxis;
        addAxis(axis, title, side);
        axis->setRange(range.low, range.high);
        axis->applyNiceNumbers();
        axis->setLabelFormat(QStringLiteral("%g"));
        return axis;
    }

    // A count axis from 0, its ticks at whole numbers.
    QValueAxis* countAxis(const QString& title, double highest) {
        auto* axis = new QValueAxis;
        addAxis(axis, title, Qt::AlignLeft);
        const double top = std::max(1.0, highest * 1.1);
        const double step = TickStep(top / 6, 1);
        axis->setRange(0, std::ceil(top / step) * step);
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0);
        axis->setTickInterval(step);
        axis->setLabelFormat(QStringLiteral("%.0f"));
        return axis;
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
        series->replace(ToQt(points));
        series->setPen(pen);
        add(series, name);
    }

    // Dots as light markers on a series that draws no line: they are painted point by point
    // in one item, so a full sample of pairs takes milliseconds, where a scatter series, with
    // an item for each point, would take seconds.
    void dots(const Points& points, const char* name, const QColor& colour, Marker shape,
              double size) {
        auto* series = new QLineSeries;
        series->replace(ToQt(points));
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
        upper->replace(ToQt(outline));
        auto* lower = new QLineSeries;
        lower->replace(ToQt(axis));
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
    const double from =
        spread ? std::min(bins.front().low, sample.mean - 3 * sample.sd) : bins.front().low;
    const double to =
        spread ? std::max(bins.back().high, sample.mean + 3 * sample.sd) : bins.back().high;
    const Points curve = NormalCurve(sample.mean, sample.sd, sample.values.size(), width, from, to);

    int highestCount = 0;
    for (const Bin& bin : bins)
        highestCount = std::max(highestCount, bin.count);
    double highest = highestCount;
    for (const Point& p : curve)
        highest = std::max(highest, p.y);

    chart.valueAxis(ChartText(QT_TRANSLATE_NOOP("Chart", "Value")), Qt::AlignBottom,
                    Padded(from, to, 0.02));
    const QValueAxis* counts =
        chart.countAxis(ChartText(QT_TRANSLATE_NOOP("Chart", "Number of values")), highest);
    const double top = counts->max();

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
    chart.valueAxis(ChartText(QT_TRANSLATE_NOOP("Chart", "Value")), Qt::AlignLeft,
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
    const Points line = LineAcross(data.pairs, data.slope, data.intercept);
    for (const Point& end : line)
        y = {std::min(y.low, end.y), std::max(y.high, end.y)};
    chart.valueAxis(ChartText(QT_TRANSLATE_NOOP("Chart", "X")), Qt::AlignBottom,
                    Padded(x.low, x.high));
    chart.valueAxis(ChartText(QT_TRANSLATE_NOOP("Chart", "Y")), Qt::AlignLeft,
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
    chart.countAxis(ChartText(QT_TRANSLATE_NOOP("Chart", "Count")), bars.highest);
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
    chart.countAxis(ChartText(QT_TRANSLATE_NOOP("Chart", "Count")), bars.highest);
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

QChart* BuildChart(const ChartData& data) {
    Builder chart(data);
    std::visit(Draw{chart}, data);
    return chart.take();
}

} // namespace Chart

/*
 * Turns the data of a chart into its title. std::visit picks the overload of Title for the
 * alternative held, which pairs an English sentence containing %1 with the chart's main figure as
 * text, or with no figure when the value is infinite or not a number. ChartTitle puts the two
 * together in English, while the chart builder translates the sentence first and then fills it in
 * itself.
 */
#include "chart/chart_data.h"

#include "stats/number_rules.h"

#include <cmath>

namespace Chart {

namespace {

// A figure as its results window writes it: from its exact value, or for the chi-squared
// analyses from its single; none where the window has no value to show.
std::optional<std::string> Figure(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    return NumberRules::FigureText(value);
}

std::optional<std::string> SingleFigure(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    return NumberRules::SingleFigureText(static_cast<float>(value));
}

// ChartData needs an overload here for each of its alternatives, or std::visit does not compile.
struct Title {
    ChartTitleText operator()(const OneSampleChart& c) const {
        return {QT_TRANSLATE_NOOP("Chart", "Mean and standard deviation: mean = %1"),
                Figure(c.sample.mean)};
    }
    ChartTitleText operator()(const TTestChart& c) const {
        return {QT_TRANSLATE_NOOP("Chart", "t test: t = %1"), Figure(c.t)};
    }
    ChartTitleText operator()(const CorrelationChart& c) const {
        return {QT_TRANSLATE_NOOP("Chart", "Correlation coefficient: r = %1"), Figure(c.r)};
    }
    ChartTitleText operator()(const GeneticRatiosChart& c) const {
        return {QT_TRANSLATE_NOOP("Chart", "Genetic ratios: chi-squared = %1"),
                SingleFigure(c.chiSquared)};
    }
    ChartTitleText operator()(const ContingencyChart& c) const {
        return {QT_TRANSLATE_NOOP("Chart", "Contingency table: chi-squared = %1"),
                SingleFigure(c.chiSquared)};
    }
};

} // namespace

ChartTitleText ChartTitleOf(const ChartData& data) {
    return std::visit(Title{}, data);
}

std::string ChartTitle(const ChartData& data) {
    const ChartTitleText title = ChartTitleOf(data);
    std::string text = title.sentence;
    // Relies on %1 being in the sentence: without it find gives npos and replace throws
    // std::out_of_range.
    text.replace(text.find("%1"), 2, title.figure.value_or(kUndefinedFigure));
    return text;
}

} // namespace Chart

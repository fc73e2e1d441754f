#include "chart/chart_data.h"

#include "stats/number_rules.h"

#include <cmath>

namespace Chart {

namespace {

// A figure as its results window writes it: rounded to two decimal places from its single,
// or "undefined" where the window has no value to show.
std::string Figure(double value) {
    if (!std::isfinite(value))
        return "undefined";
    return NumberRules::RoundedText(static_cast<float>(value));
}

struct Title {
    std::string operator()(const OneSampleChart& c) const {
        return "Mean and standard deviation: mean = " + Figure(c.sample.mean);
    }
    std::string operator()(const TTestChart& c) const { return "t test: t = " + Figure(c.t); }
    std::string operator()(const CorrelationChart& c) const {
        return "Correlation coefficient: r = " + Figure(c.r);
    }
    std::string operator()(const GeneticRatiosChart& c) const {
        return "Genetic ratios: chi-squared = " + Figure(c.chiSquared);
    }
    std::string operator()(const ContingencyChart& c) const {
        return "Contingency table: chi-squared = " + Figure(c.chiSquared);
    }
};

} // namespace

std::string ChartTitle(const ChartData& data) {
    return std::visit(Title{}, data);
}

} // namespace Chart

/*
 * Holds the compile-time table that ties each analysis to its texts, its windows, its help and its
 * kind of chart, and hands it out through two read-only views. The entries carry function pointers
 * that build the windows on demand, so making the table constructs none. An entry's position
 * doubles as the index of its chart data in Chart::ChartData, and the build stops if the two
 * orders part. Analyses() gives whole entries, AnalysisChoices() just their choice parts in the
 * same order.
 */
#include "program/analyses.h"

#include "app/window_model.h"
#include "app/window_names.h"
#include "chart/chart_data.h"
#include "contingency/frm_contingency.h"
#include "contingency/frm_contingency_results.h"
#include "correlation/frm_correlation.h"
#include "correlation/frm_results_corr_coeff.h"
#include "genetic_ratios/frm_gen_ratios_results.h"
#include "genetic_ratios/frm_genetic_ratios.h"
#include "one_sample/frm_input.h"
#include "one_sample/frm_results_mean_standard.h"
#include "two_sample/frm_samples.h"
#include "two_sample/frm_t_test_results.h"

#include <QCoreApplication>

#include <array>
#include <variant>

namespace {

// Each instance has the same signature whichever window it builds, so a plain function pointer to
// it fits makeEntry and makeResults. The window class has to derive from Form and be constructible
// from a WindowModel&.
template <class Window> std::unique_ptr<Form> Make(WindowModel& model) {
    return std::make_unique<Window>(model);
}

// The index of this kind of chart data among the alternatives of Chart::ChartData.
template <class Kind, std::size_t index = 0> constexpr std::size_t ChartKind() {
    // Counts up from 0 until the alternative matches: CorrelationChart differs at 0 and 1, matches
    // at 2, and gives 2. The branch not taken is discarded, which ends the recursion; a kind that
    // is no alternative runs past the last index and fails to compile.
    if constexpr (std::is_same_v<std::variant_alternative_t<index, Chart::ChartData>, Kind>)
        return index;
    else
        return ChartKind<Kind, index + 1>();
}

// QT_TRANSLATE_NOOP marks a text for the translation files and leaves it untranslated here, so the
// later lookup has to use the same context, frmSwitchboard. A new analysis goes in at the index
// its chart data has in the variant.
constexpr auto kAnalyses = std::to_array<Analysis>({
    {.choice = {.option = QT_TRANSLATE_NOOP("frmSwitchboard", "Mean and standard deviation"),
                .optionWidth = 2415,
                .helpEntry = "mnuMeanandStandardDeviation",
                .helpCaption = QT_TRANSLATE_NOOP("frmSwitchboard", "&Mean and Standard deviation"),
                .entryWindow = WindowNames::frmInput,
                .helpWindow = WindowNames::frmMeanHelp},
     .resultsWindow = WindowNames::frmResultsMeanStandard,
     .chartKind = ChartKind<Chart::OneSampleChart>(),
     .makeEntry = Make<frmInput>,
     .makeResults = Make<frmResultsMeanStandard>},
    {.choice = {.option = QT_TRANSLATE_NOOP("frmSwitchboard", "t test"),
                .optionWidth = 1215,
                .helpEntry = "mnutTest",
                .helpCaption = QT_TRANSLATE_NOOP("frmSwitchboard", "&t test"),
                .entryWindow = WindowNames::frmSamples,
                .helpWindow = WindowNames::frmtTestHelp},
     .resultsWindow = WindowNames::frmtTestResults,
     .chartKind = ChartKind<Chart::TTestChart>(),
     .makeEntry = Make<frmSamples>,
     .makeResults = Make<frmtTestResults>},
    {.choice = {.option = QT_TRANSLATE_NOOP("frmSwitchboard", "Correlation coefficient"),
                .optionWidth = 1935,
                .helpEntry = "mnuCorrelationCoefficient",
                .helpCaption = QT_TRANSLATE_NOOP("frmSwitchboard", "&Correlation coefficient"),
                .entryWindow = WindowNames::frmCorrelation,
                .helpWindow = WindowNames::frmCorrelationHelp},
     .resultsWindow = WindowNames::frmResultsCorrCoeff,
     .chartKind = ChartKind<Chart::CorrelationChart>(),
     .makeEntry = Make<frmCorrelation>,
     .makeResults = Make<frmResultsCorrCoeff>},
    {.choice = {.option = QT_TRANSLATE_NOOP("frmSwitchboard", "Contingency table"),
                .optionWidth = 1695,
                .helpEntry = "mnuContingencyTable",
                .helpCaption = QT_TRANSLATE_NOOP("frmSwitchboard", "C&ontingency table"),
                .entryWindow = WindowNames::frmContingency,
                .helpWindow = WindowNames::frmContingencyHelp},
     .resultsWindow = WindowNames::frmContingencyResults,
     .chartKind = ChartKind<Chart::ContingencyChart>(),
     .makeEntry = Make<frmContingency>,
     .makeResults = Make<frmContingencyResults>},
    {.choice = {.option = QT_TRANSLATE_NOOP("frmSwitchboard", "Genetic ratios"),
                .optionWidth = 1335,
                .helpEntry = "mnuGeneticRatios",
                .helpCaption = QT_TRANSLATE_NOOP("frmSwitchboard", "&Genetic ratios"),
                .entryWindow = WindowNames::frmGeneticRatios,
                .helpWindow = WindowNames::frmGeneticsHelp},
     .resultsWindow = WindowNames::frmGenRatiosResults,
     .chartKind = ChartKind<Chart::GeneticRatiosChart>(),
     .makeEntry = Make<frmGeneticRatios>,
     .makeResults = Make<frmGenRatiosResults>},
});

// One order everywhere: the kinds of chart data stand in the order of the analyses.
constexpr bool ChartKindsInOrder() {
    for (std::size_t i = 0; i < kAnalyses.size(); ++i)
        if (kAnalyses[i].chartKind != i)
            return false;
    // The loop alone would accept spare alternatives at the end of the variant: with 5 analyses
    // and 6 kinds, indices 0 to 4 agree and only this comparison fails.
    return std::variant_size_v<Chart::ChartData> == kAnalyses.size();
}
// This lets a chart's kind serve directly as an index into Analyses(): 3 is the contingency table
// in both.
static_assert(ChartKindsInOrder(), "the chart kinds stand in the order of the analyses");

} // namespace

std::span<const Analysis> Analyses() {
    return kAnalyses;
}

std::span<const AnalysisChoice> AnalysisChoices() {
    // Static, because the returned span owns nothing and would dangle over an ordinary local
    // array; constexpr, so that the copying is done at compile time.
    static constexpr std::array kChoices = [] {
        std::array<AnalysisChoice, kAnalyses.size()> made{};
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = kAnalyses[i].choice;
        return made;
    }();
    return kChoices;
}

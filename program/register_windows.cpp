#include "program/register_windows.h"

#include "app/frm_switchboard.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "chart/frm_chart.h"
#include "contingency/frm_contingency.h"
#include "contingency/frm_contingency_results.h"
#include "correlation/frm_correlation.h"
#include "correlation/frm_results_corr_coeff.h"
#include "genetic_ratios/frm_gen_ratios_results.h"
#include "genetic_ratios/frm_genetic_ratios.h"
#include "help/help_windows.h"
#include "one_sample/frm_input.h"
#include "one_sample/frm_results_mean_standard.h"
#include "two_sample/frm_samples.h"
#include "two_sample/frm_t_test_results.h"

#include <memory>

namespace {

// A window made from the model alone.
template <class Window> void Register(WindowModel& model, const QString& name) {
    model.registerWindow(name, [](WindowModel& m) { return std::make_unique<Window>(m); });
}

// A results window, made with the entry window whose public variables it reads.
template <class Results, class Entry>
void RegisterResults(WindowModel& model, const QString& name, const QString& entryName) {
    model.registerWindow(name, [entryName](WindowModel& m) {
        return std::make_unique<Results>(m, m.windowAs<Entry>(entryName));
    });
}

} // namespace

void RegisterWindows(WindowModel& model) {
    Register<frmSwitchboard>(model, WindowNames::frmSwitchboard);

    Register<frmInput>(model, WindowNames::frmInput);
    RegisterResults<frmResultsMeanStandard, frmInput>(model, WindowNames::frmResultsMeanStandard,
                                                      WindowNames::frmInput);

    Register<frmSamples>(model, WindowNames::frmSamples);
    RegisterResults<frmtTestResults, frmSamples>(model, WindowNames::frmtTestResults,
                                                 WindowNames::frmSamples);

    Register<frmCorrelation>(model, WindowNames::frmCorrelation);
    RegisterResults<frmResultsCorrCoeff, frmCorrelation>(model, WindowNames::frmResultsCorrCoeff,
                                                         WindowNames::frmCorrelation);

    Register<frmContingency>(model, WindowNames::frmContingency);
    RegisterResults<frmContingencyResults, frmContingency>(
        model, WindowNames::frmContingencyResults, WindowNames::frmContingency);

    Register<frmGeneticRatios>(model, WindowNames::frmGeneticRatios);
    RegisterResults<frmGenRatiosResults, frmGeneticRatios>(model, WindowNames::frmGenRatiosResults,
                                                           WindowNames::frmGeneticRatios);

    Register<frmGeneralHelp>(model, WindowNames::frmGeneralHelp);
    Register<frmMeanHelp>(model, WindowNames::frmMeanHelp);
    Register<frmtTestHelp>(model, WindowNames::frmtTestHelp);
    Register<frmCorrelationHelp>(model, WindowNames::frmCorrelationHelp);
    Register<frmContingencyHelp>(model, WindowNames::frmContingencyHelp);
    Register<frmGeneticsHelp>(model, WindowNames::frmGeneticsHelp);

    Register<frmChart>(model, WindowNames::frmChart);
}

#include "program/register_windows.h"

#include "app/frm_switchboard.h"
#include "app/help_key.h"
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

// A window made from the model alone, with F1 opening the help window of its analysis.
template <class Window>
void Register(WindowModel& model, const QString& name, const QString& helpWindow) {
    model.registerWindow(name, [helpWindow](WindowModel& m) {
        auto window = std::make_unique<Window>(m);
        OfferHelpKey(*window, m, helpWindow);
        return window;
    });
}

} // namespace

void RegisterWindows(WindowModel& model) {
    Register<frmSwitchboard>(model, WindowNames::frmSwitchboard, WindowNames::frmGeneralHelp);

    Register<frmInput>(model, WindowNames::frmInput, WindowNames::frmMeanHelp);
    Register<frmResultsMeanStandard>(model, WindowNames::frmResultsMeanStandard,
                                     WindowNames::frmMeanHelp);

    Register<frmSamples>(model, WindowNames::frmSamples, WindowNames::frmtTestHelp);
    Register<frmtTestResults>(model, WindowNames::frmtTestResults, WindowNames::frmtTestHelp);

    Register<frmCorrelation>(model, WindowNames::frmCorrelation, WindowNames::frmCorrelationHelp);
    Register<frmResultsCorrCoeff>(model, WindowNames::frmResultsCorrCoeff,
                                  WindowNames::frmCorrelationHelp);

    Register<frmContingency>(model, WindowNames::frmContingency, WindowNames::frmContingencyHelp);
    Register<frmContingencyResults>(model, WindowNames::frmContingencyResults,
                                    WindowNames::frmContingencyHelp);

    Register<frmGeneticRatios>(model, WindowNames::frmGeneticRatios, WindowNames::frmGeneticsHelp);
    Register<frmGenRatiosResults>(model, WindowNames::frmGenRatiosResults,
                                  WindowNames::frmGeneticsHelp);

    for (const HelpPage& page : HelpPages())
        model.registerWindow(
            page.name, [&page](WindowModel& m) { return std::make_unique<HelpWindow>(m, page); });

    model.registerWindow(WindowNames::frmChart, [](WindowModel& m) {
        auto chart = std::make_unique<frmChart>(m);
        OfferHelpKey(*chart, m, [shown = chart.get()] { return shown->helpWindow(); });
        return chart;
    });
}

#include "program/register_windows.h"

#include "app/frm_switchboard.h"
#include "app/window_model.h"
#include "contingency/frm_contingency.h"
#include "contingency/frm_contingency_results.h"
#include "genetic_ratios/frm_gen_ratios_results.h"
#include "genetic_ratios/frm_genetic_ratios.h"
#include "help/help_windows.h"
#include "one_sample/frm_input.h"
#include "one_sample/frm_results_mean_standard.h"
#include "two_sample/frm_samples.h"
#include "two_sample/frm_t_test_results.h"

#include <memory>

void RegisterWindows(WindowModel& model) {
    model.registerWindow("frmSwitchboard",
                         [](WindowModel& m) { return std::make_unique<frmSwitchboard>(m); });

    model.registerWindow("frmInput", [](WindowModel& m) { return std::make_unique<frmInput>(m); });
    model.registerWindow("frmResultsMeanStandard", [](WindowModel& m) {
        return std::make_unique<frmResultsMeanStandard>(m, m.windowAs<frmInput>("frmInput"));
    });

    model.registerWindow("frmSamples",
                         [](WindowModel& m) { return std::make_unique<frmSamples>(m); });
    model.registerWindow("frmtTestResults", [](WindowModel& m) {
        return std::make_unique<frmtTestResults>(m, m.windowAs<frmSamples>("frmSamples"));
    });

    model.registerWindow("frmGeneticRatios",
                         [](WindowModel& m) { return std::make_unique<frmGeneticRatios>(m); });
    model.registerWindow("frmGenRatiosResults", [](WindowModel& m) {
        return std::make_unique<frmGenRatiosResults>(
            m, m.windowAs<frmGeneticRatios>("frmGeneticRatios"));
    });

    model.registerWindow("frmGeneralHelp",
                         [](WindowModel& m) { return std::make_unique<frmGeneralHelp>(m); });
    model.registerWindow("frmMeanHelp",
                         [](WindowModel& m) { return std::make_unique<frmMeanHelp>(m); });
    model.registerWindow("frmtTestHelp",
                         [](WindowModel& m) { return std::make_unique<frmtTestHelp>(m); });
    model.registerWindow("frmCorrelationHelp",
                         [](WindowModel& m) { return std::make_unique<frmCorrelationHelp>(m); });
    model.registerWindow("frmGeneticsHelp",
                         [](WindowModel& m) { return std::make_unique<frmGeneticsHelp>(m); });
    model.registerWindow("frmContingencyHelp",
                         [](WindowModel& m) { return std::make_unique<frmContingencyHelp>(m); });

    model.registerWindow("frmContingency",
                         [](WindowModel& m) { return std::make_unique<frmContingency>(m); });
    model.registerWindow("frmContingencyResults", [](WindowModel& m) {
        return std::make_unique<frmContingencyResults>(
            m, m.windowAs<frmContingency>("frmContingency"));
    });
}

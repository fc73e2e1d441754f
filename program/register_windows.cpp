#include "program/register_windows.h"

#include "app/frm_switchboard.h"
#include "app/window_model.h"
#include "correlation/frm_correlation.h"
#include "correlation/frm_results_corr_coeff.h"
#include "one_sample/frm_input.h"
#include "one_sample/frm_results_mean_standard.h"

#include <memory>

void RegisterWindows(WindowModel& model) {
    model.registerWindow("frmSwitchboard",
                         [](WindowModel& m) { return std::make_unique<frmSwitchboard>(m); });

    model.registerWindow("frmInput", [](WindowModel& m) { return std::make_unique<frmInput>(m); });
    model.registerWindow("frmResultsMeanStandard", [](WindowModel& m) {
        return std::make_unique<frmResultsMeanStandard>(m, m.windowAs<frmInput>("frmInput"));
    });

    model.registerWindow("frmCorrelation",
                         [](WindowModel& m) { return std::make_unique<frmCorrelation>(m); });
    model.registerWindow("frmResultsCorrCoeff", [](WindowModel& m) {
        return std::make_unique<frmResultsCorrCoeff>(m,
                                                     m.windowAs<frmCorrelation>("frmCorrelation"));
    });
}

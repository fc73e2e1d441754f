#include "program/register_windows.h"

#include "app/frm_switchboard.h"
#include "app/window_model.h"
#include "contingency/frm_contingency.h"
#include "contingency/frm_contingency_results.h"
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

    model.registerWindow("frmContingency",
                         [](WindowModel& m) { return std::make_unique<frmContingency>(m); });
    model.registerWindow("frmContingencyResults", [](WindowModel& m) {
        return std::make_unique<frmContingencyResults>(
            m, m.windowAs<frmContingency>("frmContingency"));
    });
}

/*
 * Saves the one-sample entry window before and the results after a small example is entered.
 */
#include "app/window_model.h"
#include "app/window_names.h"
#include "one_sample/frm_input.h"
#include "tools/screenshot_support.h"

#include <QPushButton>

bool ShootOneSample(WindowModel& model, const QDir& folder) {
    auto& input = OpenAnalysis<frmInput>(model, 0);
    bool ok = Save(input, folder);
    // Eight values with the sum 40, so the mean shown should be 5.
    EnterValues(input.txtValue, input.cmdEnter, {"2", "4", "4", "4", "5", "5", "7", "9"});
    input.cmdCalculate->click();
    Form& results = model.window(WindowNames::frmResultsMeanStandard);
    ok &= Save(results, folder);
    model.navigate(results, WindowNames::frmSwitchboard);
    return ok;
}

/*
 * Saves the two-sample entry window, then enters both samples through the same box and saves the t
 * test results.
 */
#include "app/window_model.h"
#include "app/window_names.h"
#include "tools/screenshot_support.h"
#include "two_sample/frm_samples.h"

#include <QPushButton>

bool ShootTwoSample(WindowModel& model, const QDir& folder) {
    auto& samples = OpenAnalysis<frmSamples>(model, 1);
    bool ok = Save(samples, folder);
    EnterValues(samples.txtValue, samples.cmdEnter, {"1", "2", "3", "4"});
    samples.cmdCalculate->click();
    // Calculate has moved the window on to sample 2, which these values now fill.
    EnterValues(samples.txtValue, samples.cmdEnter, {"5", "6", "7", "8"});
    samples.cmdCalculate->click();
    Form& results = model.window(WindowNames::frmtTestResults);
    ok &= Save(results, folder);
    model.navigate(results, WindowNames::frmSwitchboard);
    return ok;
}

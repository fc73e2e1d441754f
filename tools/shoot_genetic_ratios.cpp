/*
 * Saves the genetic ratios entry window, fills in a 9:3:3:1 example, and saves the results before
 * returning to the main window.
 */
#include "app/window_model.h"
#include "app/window_names.h"
#include "genetic_ratios/frm_genetic_ratios.h"
#include "tools/screenshot_support.h"

#include <QLineEdit>
#include <QPushButton>

bool ShootGeneticRatios(WindowModel& model, const QDir& folder) {
    auto& ratios = OpenAnalysis<frmGeneticRatios>(model, 4);
    bool ok = Save(ratios, folder);
    ratios.OptFour->click();
    const QStringList predicted{"9", "3", "3", "1"};
    const QStringList observed{"315", "108", "101", "32"};
    // Both lists are indexed up to kMaxPhenotypes, so they need an entry for each box.
    for (int i = 0; i < frmGeneticRatios::kMaxPhenotypes; ++i) {
        const auto at = static_cast<std::size_t>(i);
        ratios.txtPredict[at]->setText(predicted[i]);
        ratios.txtObs[at]->setText(observed[i]);
    }
    ratios.cmdCalculate->click();
    Form& results = model.window(WindowNames::frmGenRatiosResults);
    ok &= Save(results, folder);
    model.navigate(results, WindowNames::frmSwitchboard);
    return ok;
}

/*
 * Saves the correlation entry window while still untouched, then enters five pairs and saves the
 * results. The filling step is shared with the chart pictures.
 */
#include "app/window_model.h"
#include "app/window_names.h"
#include "correlation/frm_correlation.h"
#include "tools/screenshot_support.h"

#include <QLineEdit>
#include <QPushButton>

// Ends by clicking Calculate, so callers go straight on to the results window.
void EnterExamplePairs(frmCorrelation& entry) {
    const QStringList pairs[] = {{"1", "2"}, {"2", "1"}, {"3", "4"}, {"4", "3"}, {"5", "5"}};
    for (const QStringList& pair : pairs) {
        entry.txtX->setText(pair[0]);
        entry.txtY->setText(pair[1]);
        entry.cmdEnter->click();
    }
    entry.cmdCalculate->click();
}

bool ShootCorrelation(WindowModel& model, const QDir& folder) {
    auto& entry = OpenAnalysis<frmCorrelation>(model, 2);
    bool ok = Save(entry, folder);
    EnterExamplePairs(entry);
    Form& results = model.window(WindowNames::frmResultsCorrCoeff);
    ok &= Save(results, folder);
    model.navigate(results, WindowNames::frmSwitchboard);
    return ok;
}

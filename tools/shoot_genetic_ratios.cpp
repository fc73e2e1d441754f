#include "app/frm_switchboard.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "genetic_ratios/frm_genetic_ratios.h"
#include "tools/screenshot_support.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

bool ShootGeneticRatios(WindowModel& model, const QDir& folder) {
    auto& main = model.windowAs<frmSwitchboard>(WindowNames::frmSwitchboard);
    main.OptChoice[4]->setChecked(true);
    main.cmdOK->click();
    auto& ratios = model.windowAs<frmGeneticRatios>(WindowNames::frmGeneticRatios);
    bool ok = Save(ratios, folder);
    ratios.OptFour->click();
    const QStringList predicted{"9", "3", "3", "1"};
    const QStringList observed{"315", "108", "101", "32"};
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

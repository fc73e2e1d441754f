#include "app/frm_switchboard.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "help/help_window.h"
#include "tools/screenshot_support.h"

#include <QAction>
#include <QPushButton>

#include <utility>

bool ShootHelp(WindowModel& model, const QDir& folder) {
    auto& main = model.windowAs<frmSwitchboard>(WindowNames::frmSwitchboard);
    const std::pair<QAction*, QString> entries[] = {
        {main.mnuGeneral, WindowNames::frmGeneralHelp},
        {main.mnuMeanandStandardDeviation, WindowNames::frmMeanHelp},
        {main.mnutTest, WindowNames::frmtTestHelp},
        {main.mnuCorrelationCoefficient, WindowNames::frmCorrelationHelp},
        {main.mnuContingencyTable, WindowNames::frmContingencyHelp},
        {main.mnuGeneticRatios, WindowNames::frmGeneticsHelp}};
    bool ok = true;
    for (const auto& [entry, name] : entries) {
        entry->trigger();
        auto& help = model.windowAs<HelpWindow>(name);
        ok &= Save(help, folder);
        help.cmdCancel->click();
    }
    return ok;
}

#include "app/frm_switchboard.h"
#include "app/window_model.h"
#include "help/help_window.h"
#include "tools/screenshot_support.h"

#include <QAction>
#include <QPushButton>

#include <utility>

bool ShootHelp(WindowModel& model, const QDir& folder) {
    auto& main = model.windowAs<frmSwitchboard>("frmSwitchboard");
    const std::pair<QAction*, QString> entries[] = {
        {main.mnuGeneral, "frmGeneralHelp"},
        {main.mnuMeanandStandardDeviation, "frmMeanHelp"},
        {main.mnutTest, "frmtTestHelp"},
        {main.mnuCorrelationCoefficient, "frmCorrelationHelp"},
        {main.mnuContingencyTable, "frmContingencyHelp"},
        {main.mnuGeneticRatios, "frmGeneticsHelp"}};
    bool ok = true;
    for (const auto& [entry, name] : entries) {
        entry->trigger();
        auto& help = model.windowAs<HelpWindow>(name);
        ok &= Save(help, folder);
        help.cmdCancel->click();
    }
    return ok;
}

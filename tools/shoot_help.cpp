/*
 * Opens each help window through its menu entry on the main window, saves it and closes it again
 * before the next.
 */
#include "app/frm_switchboard.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "help/help_window.h"
#include "program/analyses.h"
#include "tools/screenshot_support.h"

#include <QAction>
#include <QPushButton>

#include <cstddef>
#include <utility>
#include <vector>

bool ShootHelp(WindowModel& model, const QDir& folder) {
    auto& main = model.windowAs<frmSwitchboard>(WindowNames::frmSwitchboard);
    std::vector<std::pair<QAction*, QString>> entries = {
        {main.mnuGeneral, WindowNames::frmGeneralHelp}};
    // Menu entry i belongs to analysis i, so both must keep the same order, or a picture would be
    // taken of the wrong window.
    for (std::size_t i = 0; i < Analyses().size(); ++i)
        entries.emplace_back(main.mnuAnalysisHelp.at(i),
                             QString::fromUtf8(Analyses()[i].choice.helpWindow));
    bool ok = true;
    for (const auto& [entry, name] : entries) {
        entry->trigger();
        auto& help = model.windowAs<HelpWindow>(name);
        ok &= Save(help, folder);
        help.cmdCancel->click();
    }
    return ok;
}

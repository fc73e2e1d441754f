// Renders every window of the program to PNG files: each entry window as first shown and
// each results window filled from a worked example. Run on the offscreen platform.

#include "app/form.h"
#include "app/frm_switchboard.h"
#include "app/startup.h"
#include "app/window_model.h"
#include "one_sample/frm_input.h"
#include "program/register_windows.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>

#include <cstdio>

namespace {

bool Save(Form& form, const QDir& folder) {
    const QString path = folder.filePath(form.objectName() + QStringLiteral(".png"));
    const bool saved = form.grab().save(path);
    std::fprintf(stdout, "%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

void EnterValues(frmInput& input, const QStringList& values) {
    for (const QString& value : values) {
        input.txtValue->setText(value);
        input.cmdEnter->click();
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ConfigureApplication(application);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
    if (!QDir().mkpath(folder.path()))
        return 1;

    WindowModel model;
    RegisterWindows(model);
    StartRun(model);
    bool ok = true;

    auto& switchboard = model.windowAs<frmSwitchboard>("frmSwitchboard");
    ok &= Save(switchboard, folder);

    switchboard.OptChoice[0]->setChecked(true);
    switchboard.cmdOK->click();
    auto& input = model.windowAs<frmInput>("frmInput");
    ok &= Save(input, folder);
    EnterValues(input, {"2", "4", "4", "4", "5", "5", "7", "9"});
    input.cmdCalculate->click();
    ok &= Save(model.window("frmResultsMeanStandard"), folder);

    return ok ? 0 : 1;
}

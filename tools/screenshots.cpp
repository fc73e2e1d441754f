// Renders every window of the program to PNG files: each entry window as first shown and
// each results window filled from a worked example. Run on the offscreen platform.

#include "app/form.h"
#include "app/startup.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "program/register_windows.h"
#include "tools/screenshot_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include <cstdio>

bool Save(Form& form, const QDir& folder) {
    return SaveAs(form, folder, form.objectName());
}

bool SaveAs(Form& form, const QDir& folder, const QString& fileName) {
    const QString path = folder.filePath(fileName + QStringLiteral(".png"));
    const bool saved = form.grab().save(path);
    std::fprintf(stdout, "%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

void EnterValues(QLineEdit* box, QAbstractButton* enter, const QStringList& values) {
    for (const QString& value : values) {
        box->setText(value);
        enter->click();
    }
}

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ConfigureApplication(application);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
    if (!QDir().mkpath(folder.path()))
        return 1;

    WindowModel model;
    RegisterWindows(model);
    StartRun(model);

    bool ok = Save(model.window(WindowNames::frmSwitchboard), folder);
    ok &= ShootOneSample(model, folder);
    ok &= ShootTwoSample(model, folder);
    ok &= ShootGeneticRatios(model, folder);
    ok &= ShootHelp(model, folder);
    ok &= ShootContingency(model, folder);
    ok &= ShootCorrelation(model, folder);
    ok &= ShootCharts(model, folder);
    return ok ? 0 : 1;
}

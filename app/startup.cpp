#include "app/startup.h"

#include "app/interface_language.h"
#include "app/look.h"
#include "app/message.h"
#include "app/window_model.h"
#include "app/window_names.h"

#include <QApplication>
#include <QByteArray>
#include <QStyleFactory>
#include <QtGlobal>

#include <cstdio>

namespace {
constexpr char kScaleFactorVariable[] = "QT_SCALE_FACTOR";
constexpr double kLargestScaleFactor = 8.0;
} // namespace

void IgnoreUnusableScaleFactor() {
    if (!qEnvironmentVariableIsSet(kScaleFactorVariable))
        return;
    const QByteArray text = qgetenv(kScaleFactorVariable);
    bool isNumber = false;
    const double factor = text.trimmed().toDouble(&isNumber);
    // Written so that NaN fails the test.
    if (isNumber && factor > 0.0 && factor <= kLargestScaleFactor)
        return;
    qunsetenv(kScaleFactorVariable);
    std::fprintf(stderr,
                 "pellacor: ignoring QT_SCALE_FACTOR=%s (a number above 0 and at most 8 is"
                 " needed); starting at scale 1\n",
                 text.constData());
}

void ConfigureApplication(QApplication& application) {
    QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    InstallEnglishTexts();
    // Lets the desktop match the program's windows to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PELLACOR_APP_ID));
    // One style on every desktop keeps the laid-out controls looking as designed.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    QApplication::setFont(Look::StandardFont());
    // Hiding the main window on the way to an analysis must not end the run.
    application.setQuitOnLastWindowClosed(false);
}

void StartRun(WindowModel& model) {
    model.show(WindowNames::frmSwitchboard);
}

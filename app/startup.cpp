#include "app/startup.h"

#include "app/look.h"
#include "app/message.h"
#include "app/window_model.h"
#include "app/window_names.h"

#include <QApplication>
#include <QStyleFactory>

void ConfigureApplication(QApplication& application) {
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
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
    model.show(QString(WindowNames::frmSwitchboard));
}

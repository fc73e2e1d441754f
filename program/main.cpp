#include "app/startup.h"
#include "app/window_model.h"
#include "program/register_windows.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ConfigureApplication(application);
    WindowModel model;
    RegisterWindows(model);
    StartRun(model);
    return QApplication::exec();
}

#include "program/run_program.h"

#include "app/startup.h"
#include "app/window_model.h"
#include "program/register_windows.h"

#include <QApplication>

int RunProgram(int& argc, char* argv[], const std::function<void(WindowModel&)>& started) {
    QApplication application(argc, argv);
    ConfigureApplication(application);
    WindowModel model;
    RegisterWindows(model);
    StartRun(model);
    if (started)
        started(model);
    return QApplication::exec();
}

/*
 * Sets up the application, registers and starts the windows, then runs the event loop and returns
 * its exit code.
 */
#include "program/run_program.h"

#include "app/interface_language.h"
#include "app/startup.h"
#include "app/window_model.h"
#include "program/program_icon.h"
#include "program/register_windows.h"

#include <QApplication>

#include <string>

int RunProgram(const char* programName, const std::function<void(WindowModel&)>& started) {
    IgnoreUnusableScaleFactor();
    std::string name = programName != nullptr ? programName : "pellacor";
    // QApplication keeps references to the count and the array, so both, and the name they point
    // into, are locals declared before it and outlive it.
    char* qtArguments[] = {name.data(), nullptr};
    int qtArgumentCount = 1;
    QApplication application(qtArgumentCount, qtArguments);
    ConfigureApplication(application);
    InstallSystemLanguage();
    QApplication::setWindowIcon(ProgramIcon());
    // Declared after the application, so it is destroyed first, while the application still
    // exists.
    WindowModel model;
    RegisterWindows(model);
    StartRun(model);
    if (started)
        started(model);
    return QApplication::exec();
}

#pragma once

class QApplication;
class WindowModel;

// Before the application is made: a QT_SCALE_FACTOR that Qt cannot use sensibly (not a number,
// at or below 0, above 8) is removed from the environment with one line on standard error, so
// the program starts at scale 1 instead of crashing in the style or exhausting memory.
void IgnoreUnusableScaleFactor();

// Sets the program's name, style and standard font, and installs the English texts' plural
// forms; the same for the program and its tests. The program then installs the system's
// interface language (InstallSystemLanguage); tests see the English texts whatever the machine.
void ConfigureApplication(QApplication& application);

// The first showing of the run: the main window, centred on the screen.
void StartRun(WindowModel& model);

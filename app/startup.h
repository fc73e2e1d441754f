#pragma once

class QApplication;
class WindowModel;

// Before the application is made: a QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS that Qt cannot
// use sensibly (not a number, below 0.5, above 8, or the two together beyond those bounds) is
// removed from the environment with one line on standard error, so the program starts at a
// scale that gives every window its laid-out size instead of crashing in the style, drawing
// windows a fraction of a pixel wide or exhausting memory.
void IgnoreUnusableScaleFactor();

// Sets the program's name, style and standard font, and installs the English texts' plural
// forms; the same for the program and its tests. The program then installs the system's
// interface language (InstallSystemLanguage); tests see the English texts whatever the machine.
void ConfigureApplication(QApplication& application);

// The first showing of the run: the main window, centred on the screen.
void StartRun(WindowModel& model);

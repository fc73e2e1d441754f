#pragma once

class QApplication;
class WindowModel;

// Sets the program's name, style and standard font; the same for the program and its tests.
void ConfigureApplication(QApplication& application);

// The first showing of the run: the main window, centred on the screen.
void StartRun(WindowModel& model);

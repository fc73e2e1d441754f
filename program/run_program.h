#pragma once

#include <functional>

class WindowModel;

// The program's whole run: the application set up, every window registered, the main
// window shown, then the event loop until Exit. `started`, when given, sees the model once
// the main window has been shown and before the loop begins; the benchmark programs use it
// to watch the very same start-up that the program itself goes through. The program takes no
// arguments, and Qt is handed only the program's name: its own options ("-stylesheet FILE",
// "-platformpluginpath DIR") would read files and load plugins from wherever they point.
int RunProgram(const char* programName, const std::function<void(WindowModel&)>& started = {});

#pragma once

#include <functional>

class WindowModel;

// The program's whole run: the application set up, every window registered, the main
// window shown, then the event loop until Exit. `started`, when given, sees the model once
// the main window has been shown and before the loop begins; the benchmark programs use it
// to watch the very same start-up that the program itself goes through.
int RunProgram(int& argc, char* argv[], const std::function<void(WindowModel&)>& started = {});

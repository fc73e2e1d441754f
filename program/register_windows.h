#pragma once

class WindowModel;

// Tells the window model how each of the program's windows is made.
void RegisterWindows(WindowModel& model);

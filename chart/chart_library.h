#pragma once

#include <QString>

#include <memory>

class ChartForm;
class WindowModel;

// The chart library: the chart window and Qt Charts, loaded on the first chart of a run and
// kept until the run ends. The program finds it at a fixed place beside itself, as installed:
// ../lib/pellacor/ from the folder the program lies in.

// Loads the library unless loaded before. Why it cannot be loaded, or an empty text.
QString LoadChartLibrary();

// The chart window, made by the library, which is loaded first if need be. Only for a run in
// which the library loads (LoadChartLibrary): without it there is no chart window to make.
std::unique_ptr<ChartForm> MakeChartWindow(WindowModel& model);

// Where the library is looked for in place of the program's own place: for the tests, whose
// programs lie elsewhere in the build folder. Before the first chart only.
void SetChartLibraryPath(const QString& path);

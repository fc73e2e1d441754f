#pragma once

#include <QString>

class QEventLoop;
class WindowModel;

#include <chrono>
#include <functional>

// What the benchmark programs share: watching for a window's paint, the clock and the
// process's resident memory.

using BenchClock = std::chrono::steady_clock;

double MillisecondsSince(BenchClock::time_point start);

// Runs `painted` once, after the next paint of the top-level window named `windowName` has
// gone to the screen: on the event loop's turn after the window's paint event, when its
// children have been painted too and the backing store flushed. The window need not exist
// yet when watching starts.
void OnNextPaint(const QString& windowName, std::function<void()> painted);

// Unless `done` holds already, runs the loop until it quits or for at most `milliseconds`.
// Whether `done` holds then.
bool RunUntil(QEventLoop& loop, const std::function<bool()>& done, int milliseconds);

// For the start-up programs: marks the first paint for callgrind (run with
// --dump-before=pellacor_bench_first_paint) and prints its time since `start`.
void ReportFirstPaint(const char* program, BenchClock::time_point start);

// Does nothing; callgrind dumps its counts on entering it.
extern "C" void pellacor_bench_first_paint();

// What a benchmark of a full sample is told on its command line: "--values N" (at least 4, at
// most the 32767 a sample holds, which is also the default) and "--rounds N" (default 20).
struct BenchOptions {
    int values = 32767;
    int rounds = 20;
};
BenchOptions ReadBenchOptions(int argc, char* argv[]);

// The program's whole run, as RunProgram gives it, with a step to take once the main window
// has been shown.
using ProgramRun = int (*)(const char* programName, const std::function<void(WindowModel&)>&);

// Runs the program through `run` and, once its main window has first been painted, `bench`;
// then ends the run as Exit does.
int BenchAfterFirstPaint(ProgramRun run, const char* programName,
                         std::function<void(WindowModel&)> bench);

// The milliseconds from `show`, which brings up the window named, to that window's next paint;
// the window is hidden again after. The process ends, saying so, if no paint comes within 10 s.
double MsToPainted(WindowModel& model, const QString& windowName,
                   const std::function<void()>& show);

// Times `once` a first time and then `rounds` times more, prints a line of the first, median
// and longest times after `what`, and returns the longer of the first and the median.
double MeasureRounds(const char* what, int rounds, const std::function<double()>& once);

// This process's resident memory now and at its peak, in KiB (0 where unknown).
long ResidentKiB();
long PeakResidentKiB();

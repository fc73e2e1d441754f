// The program's own start-up, through the same RunProgram that main() calls, reporting the
// moment the main window is first painted and then ending through the main window's Exit.

#include "app/window_model.h"
#include "app/window_names.h"
#include "bench/paint_watch.h"
#include "program/run_program.h"

int main(int /*argc*/, char* argv[]) {
    const BenchClock::time_point start = BenchClock::now();
    return RunProgram(argv[0], [start](WindowModel& model) {
        OnNextPaint(QString(WindowNames::frmSwitchboard), [start, &model] {
            ReportFirstPaint("bench_startup", start);
            model.endRun();
        });
    });
}

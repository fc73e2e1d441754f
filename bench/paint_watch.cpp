/*
 * Times how long windows take to reach the screen and reads the process's memory figures. A
 * one-shot watch on the application's events waits for the named window's paint, then calls back
 * from the event loop's next turn. The timed benchmarks build on it: one showing is measured in a
 * nested event loop, and repeated showings are reduced to a first, median and longest time. A
 * whole benchmark is itself started from such a callback, so its nested loops run inside the
 * program's own.
 */
#include "bench/paint_watch.h"

#include "app/window_model.h"
#include "app/window_names.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// An application-wide filter, so that a window made only by the action being timed is
// caught on its first paint.
class PaintWatch : public QObject {
public:
    PaintWatch(const QString& windowName, std::function<void()> painted)
        : windowName_(windowName), painted_(std::move(painted)) {
        next_.setSingleShot(true);
        connect(&next_, &QTimer::timeout, this, &PaintWatch::finish);
        qApp->installEventFilter(this);
    }

    // Returning false lets the paint go on to the window; disarming keeps a second paint before
    // the timer fires from restarting it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (armed_ && event->type() == QEvent::Paint && isWatchedWindow(watched)) {
            armed_ = false;
            next_.start(0);
        }
        return false;
    }

private:
    bool isWatchedWindow(QObject* watched) const {
        auto* widget = qobject_cast<QWidget*>(watched);
        return widget != nullptr && widget->isWindow() && widget->objectName() == windowName_;
    }

    // The filter goes first and the callback moves to a local, since the callback may run event
    // loops of its own, as a benchmark does, and must not depend on this object.
    void finish() {
        qApp->removeEventFilter(this);
        const std::function<void()> painted = std::move(painted_);
        deleteLater();
        painted();
    }

    QString windowName_;
    std::function<void()> painted_;
    bool armed_ = true;
    QTimer next_; // the event loop's next turn
};

// For "VmRSS", a line "VmRSS:   5120 kB" is cut after the colon, trimmed and split at the space,
// giving 5120. An unreadable file or absent field gives 0.
long StatusKiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return 0;
}

} // namespace

double MillisecondsSince(BenchClock::time_point start) {
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

// Testing first matters: a quit sent before exec() has no effect, so the loop would wait out the
// whole timeout.
bool RunUntil(QEventLoop& loop, const std::function<bool()>& done, int milliseconds) {
    if (done())
        return true;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(milliseconds);
    loop.exec();
    return done();
}

void OnNextPaint(const QString& windowName, std::function<void()> painted) {
    new PaintWatch(windowName, std::move(painted));
}

extern "C" __attribute__((noinline)) void pellacor_bench_first_paint() {
    // Kept as a real call: callgrind must see it entered.
    asm volatile("");
}

void ReportFirstPaint(const char* program, BenchClock::time_point start) {
    pellacor_bench_first_paint();
    std::printf("%s: first paint %.1f ms after main() began\n", program, MillisecondsSince(start));
    std::fflush(stdout);
}

long ResidentKiB() {
    return StatusKiB("VmRSS");
}

long PeakResidentKiB() {
    return StatusKiB("VmHWM");
}

BenchOptions ReadBenchOptions(int argc, char* argv[]) {
    BenchOptions options;
    // Arguments go in name and value pairs; a last name without a value is ignored. Text that is
    // no number reads as 0 and so becomes 4, and 50000 values become 32767.
    for (int i = 1; i + 1 < argc; i += 2) {
        const int value = std::max(4, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--values") == 0)
            options.values = std::min(value, options.values);
        else if (std::strcmp(argv[i], "--rounds") == 0)
            options.rounds = value;
    }
    return options;
}

int BenchAfterFirstPaint(ProgramRun run, const char* programName,
                         std::function<void(WindowModel&)> bench) {
    return run(programName, [bench = std::move(bench)](WindowModel& model) {
        // The callback refers to the bench held by the enclosing closure, which must therefore
        // last until the first paint.
        OnNextPaint(QString(WindowNames::frmSwitchboard), [&bench, &model] {
            bench(model);
            model.endRun();
        });
    });
}

double MsToPainted(WindowModel& model, const QString& windowName,
                   const std::function<void()>& show) {
    QEventLoop loop;
    double elapsed = -1;
    const BenchClock::time_point start = BenchClock::now();
    // Watching starts before show(), so a paint during it counts too.
    OnNextPaint(windowName, [&] {
        elapsed = MillisecondsSince(start);
        loop.quit();
    });
    show();
    if (!RunUntil(
            loop, [&] { return elapsed >= 0; }, 10000)) {
        std::fprintf(stderr, "%s was not painted\n", qPrintable(windowName));
        // Returning would leave the pending watch with references to this call's locals.
        std::_Exit(2);
    }
    model.hide(model.window(windowName));
    return elapsed;
}

double MeasureRounds(const char* what, int rounds, const std::function<double()>& once) {
    const double first = once();
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(rounds));
    for (int round = 0; round < rounds; ++round)
        times.push_back(once());
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    // With 20 rounds this is sorted[10], the upper of the two middle times; at least one round is
    // needed.
    const double median = sorted[sorted.size() / 2];
    std::printf("  %-34s first %7.1f ms   median %7.1f ms   max %7.1f ms   (%d rounds)\n", what,
                first, median, sorted.back(), rounds);
    return std::max(median, first);
}

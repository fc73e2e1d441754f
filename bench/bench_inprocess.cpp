// In-process figures for the program's own handlers, on the windows the program starts with:
// the Enter handler of each entry window that takes values one at a time, over many values
// typed as a user types them; each results window's activation; the time from OK to an entry
// window painted and from Calculate to a results window painted; the resident memory after
// 10 values and after all of them; and a full sample's column pasted into the one-sample
// window, from the paste to the window painted with the box ready again; and a clipboard of
// 100 MB pasted there, from the key to its refusal shown. Run it under X (xcb)
// for real paints; it also runs offscreen.
//
//   bench_inprocess [--values N] [--rounds N] [--activations N]

#include "app/form.h"
#include "app/frm_switchboard.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "bench/paint_watch.h"
#include "contingency/frm_contingency.h"
#include "correlation/frm_correlation.h"
#include "genetic_ratios/frm_genetic_ratios.h"
#include "one_sample/frm_input.h"
#include "program/run_program.h"
#include "two_sample/frm_samples.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Options {
    int values = 30000;
    int rounds = 30;
    int activations = 2000;
};

Options ReadOptions(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const int value = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--values") == 0)
            options.values = std::max(value, 10);
        else if (std::strcmp(argv[i], "--rounds") == 0)
            options.rounds = value;
        else if (std::strcmp(argv[i], "--activations") == 0)
            options.activations = value;
    }
    return options;
}

// Times in milliseconds, summarised by rank.
class Samples {
public:
    void add(double ms) { ms_.push_back(ms); }
    // Room for this many, its pages touched now, so that keeping the times adds nothing to
    // the resident memory measured along the way.
    void reserve(std::size_t count) {
        ms_.assign(count, 0.0);
        ms_.clear();
    }
    bool empty() const { return ms_.empty(); }
    std::size_t size() const { return ms_.size(); }

    // The nearest-rank percentile.
    double percentile(double p) const {
        std::vector<double> sorted = ms_;
        std::sort(sorted.begin(), sorted.end());
        const auto rank =
            static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(sorted.size())));
        return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
    }
    double median() const { return percentile(50); }
    double max() const { return *std::max_element(ms_.begin(), ms_.end()); }

private:
    std::vector<double> ms_;
};

void PrintLatency(const std::string& what, const Samples& samples) {
    std::printf("  %-46s median %8.4f ms   p99 %8.4f ms   max %8.3f ms   (%zu)\n", what.c_str(),
                samples.median(), samples.percentile(99), samples.max(), samples.size());
}

void PrintOnce(const std::string& what, double ms) {
    std::printf("  %-46s %8.2f ms\n", what.c_str(), ms);
}

// Set while a run expects the program's message and answers it itself.
bool messagesExpected = false;

// The program raises no message on these runs; one that does would wait for an answer.
void WatchForMessages() {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        if (messagesExpected)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::fprintf(stderr, "bench_inprocess: unexpected message \"%s\"\n",
                         qPrintable(box->text()));
            std::_Exit(2);
        }
    });
    timer->start(200);
}

// Runs the action and returns the milliseconds until the named window has been painted.
double MsUntilPainted(const QString& window, const std::function<void()>& action) {
    QEventLoop loop;
    bool painted = false;
    double elapsed = 0;
    const BenchClock::time_point start = BenchClock::now();
    OnNextPaint(window, [&] {
        elapsed = MillisecondsSince(start);
        painted = true;
        loop.quit();
    });
    action();
    if (!RunUntil(
            loop, [&] { return painted; }, 10000)) {
        std::fprintf(stderr, "bench_inprocess: %s was not painted\n", qPrintable(window));
        std::_Exit(2);
    }
    return elapsed;
}

double MsToRun(const std::function<void()>& action) {
    const BenchClock::time_point start = BenchClock::now();
    action();
    return MillisecondsSince(start);
}

void SetTexts(const std::vector<QLineEdit*>& boxes, const QStringList& texts) {
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(texts[static_cast<qsizetype>(i)]);
}

void EnterFour(QLineEdit* box, QAbstractButton* enter, const QStringList& values) {
    for (const QString& value : values) {
        box->setText(value);
        enter->click();
    }
}

// One analysis from the main window: its option, its two windows, a small worked example
// typed into the entry window, and the Calculate button that opens the results.
struct Analysis {
    const char* label;
    int option;
    QString entry;
    QString results;
    std::function<QAbstractButton*(WindowModel&)> fillExample;
};

std::vector<Analysis> Analyses() {
    return {
        {"one sample", 0, WindowNames::frmInput, WindowNames::frmResultsMeanStandard,
         [](WindowModel& m) -> QAbstractButton* {
             const auto& w = m.windowAs<frmInput>(WindowNames::frmInput);
             EnterFour(w.txtValue, w.cmdEnter, {"12.5", "13.1", "11.8", "12.9"});
             return w.cmdCalculate;
         }},
        {"t test", 1, WindowNames::frmSamples, WindowNames::frmtTestResults,
         [](WindowModel& m) -> QAbstractButton* {
             auto& w = m.windowAs<frmSamples>(WindowNames::frmSamples);
             EnterFour(w.txtValue, w.cmdEnter, {"12.5", "13.1", "11.8", "12.9"});
             w.cmdCalculate->click();
             EnterFour(w.txtValue, w.cmdEnter, {"14.2", "13.9", "15.0", "14.4"});
             return w.cmdCalculate;
         }},
        {"correlation", 2, WindowNames::frmCorrelation, WindowNames::frmResultsCorrCoeff,
         [](WindowModel& m) -> QAbstractButton* {
             auto& w = m.windowAs<frmCorrelation>(WindowNames::frmCorrelation);
             const QStringList xs{"1.2", "2.3", "3.1", "4.8"}, ys{"2.0", "4.1", "6.3", "8.2"};
             for (int i = 0; i < 4; ++i) {
                 SetTexts({w.txtX, w.txtY}, {xs[i], ys[i]});
                 w.cmdEnter->click();
             }
             return w.cmdCalculate;
         }},
        {"contingency table", 3, WindowNames::frmContingency, WindowNames::frmContingencyResults,
         [](WindowModel& m) -> QAbstractButton* {
             auto& w = m.windowAs<frmContingency>(WindowNames::frmContingency);
             SetTexts({w.txtInBox[0], w.txtInBox[1], w.txtInBox[4], w.txtInBox[5]},
                      {"14", "6", "6", "14"});
             return w.cmdCalculate;
         }},
        {"genetic ratios", 4, WindowNames::frmGeneticRatios, WindowNames::frmGenRatiosResults,
         [](WindowModel& m) -> QAbstractButton* {
             auto& w = m.windowAs<frmGeneticRatios>(WindowNames::frmGeneticRatios);
             SetTexts({w.txtPredict[0], w.txtPredict[1], w.txtObs[0], w.txtObs[1]},
                      {"3", "1", "70", "30"});
             return w.cmdCalculate;
         }},
    };
}

QAbstractButton* ExitButton(Form& results) {
    return results.findChild<QPushButton*>(QStringLiteral("cmdExit"));
}

double OpenEntryWindow(WindowModel& model, int option, const QString& entry) {
    auto& switchboard = model.windowAs<frmSwitchboard>(WindowNames::frmSwitchboard);
    switchboard.OptChoice[static_cast<std::size_t>(option)]->setChecked(true);
    return MsUntilPainted(entry, [&] { switchboard.cmdOK->click(); });
}

void BackToMainWindow(QAbstractButton* button) {
    MsUntilPainted(QString(WindowNames::frmSwitchboard), [button] { button->click(); });
}

// OK to the entry window painted and Calculate to the results window painted, the first
// time (the windows are made then) and over the rounds after.
void NavigationFigures(WindowModel& model, const Options& options) {
    std::printf("\nNavigation, from the click to the window painted "
                "(first showing, then %d more):\n",
                options.rounds);
    for (const Analysis& analysis : Analyses()) {
        Samples okTimes, calculateTimes;
        double firstOk = 0, firstCalculate = 0;
        for (int round = 0; round <= options.rounds; ++round) {
            const double ok = OpenEntryWindow(model, analysis.option, analysis.entry);
            QAbstractButton* calculate = analysis.fillExample(model);
            const double shown = MsUntilPainted(analysis.results, [=] { calculate->click(); });
            if (round == 0) {
                firstOk = ok;
                firstCalculate = shown;
            } else {
                okTimes.add(ok);
                calculateTimes.add(shown);
            }
            BackToMainWindow(ExitButton(model.window(analysis.results)));
        }
        const std::string name = analysis.label;
        PrintOnce("OK -> " + name + " entry, first", firstOk);
        PrintLatency("OK -> " + name + " entry", okTimes);
        PrintOnce("Calculate -> " + name + " results, first", firstCalculate);
        PrintLatency("Calculate -> " + name + " results", calculateTimes);
    }
}

// Every results window's activation, run again and again on the results of the example.
Samples ActivationFigures(WindowModel& model, const Options& options) {
    std::printf("\nResults window activation (Form_Activate), %d runs each:\n",
                options.activations);
    Samples worst;
    double worstP99 = -1;
    for (const Analysis& analysis : Analyses()) {
        OpenEntryWindow(model, analysis.option, analysis.entry);
        QAbstractButton* calculate = analysis.fillExample(model);
        MsUntilPainted(analysis.results, [=] { calculate->click(); });
        Form& results = model.window(analysis.results);
        Samples times;
        for (int i = 0; i < options.activations; ++i)
            times.add(MsToRun([&] { results.Form_Activate(); }));
        PrintLatency(results.objectName().toStdString(), times);
        if (times.percentile(99) > worstP99) {
            worstP99 = times.percentile(99);
            worst = times;
        }
        BackToMainWindow(ExitButton(results));
    }
    return worst;
}

// A measurement typed as a user types it: 10.00 to 99.99, never the same twice in a row.
QString Measurement(int k, int salt) {
    const int hundredths = 1000 + (k * 7919 + salt * 104729) % 9000;
    return QString::number(hundredths / 100.0, 'f', 2);
}

void TypeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    QTest::keyClicks(box, text);
}

struct EnterRun {
    Samples enter;
    long residentAfter10 = 0;
    long residentAfterAll = 0;
};

// Types each value and clicks Enter, timing the click alone; the window repaints between
// values as it would between a user's key presses.
EnterRun TimeEnter(int values, const std::vector<QLineEdit*>& boxes, QAbstractButton* enter) {
    EnterRun run;
    run.enter.reserve(static_cast<std::size_t>(values));
    for (int k = 1; k <= values; ++k) {
        for (std::size_t b = 0; b < boxes.size(); ++b)
            TypeInto(boxes[b], Measurement(k, static_cast<int>(b)));
        QCoreApplication::processEvents();
        run.enter.add(MsToRun([enter] { enter->click(); }));
        QCoreApplication::processEvents();
        if (k == 10)
            run.residentAfter10 = ResidentKiB();
    }
    run.residentAfterAll = ResidentKiB();
    return run;
}

void PrintEnterRun(const char* window, int values, const EnterRun& run) {
    PrintLatency(std::string(window) + " Enter", run.enter);
    std::printf("  %-46s after 10: %ld KiB   after %d: %ld KiB   (%+ld KiB)\n",
                (std::string(window) + " resident memory").c_str(), run.residentAfter10, values,
                run.residentAfterAll, run.residentAfterAll - run.residentAfter10);
}

struct EnterSummary {
    double worstP99 = 0;
    long largestGrowth = 0;
};

void Summarise(EnterSummary& summary, const EnterRun& run) {
    summary.worstP99 = std::max(summary.worstP99, run.enter.percentile(99));
    summary.largestGrowth =
        std::max(summary.largestGrowth, run.residentAfterAll - run.residentAfter10);
}

// The Enter handlers of the three windows that take values one at a time, each over the
// whole run of values, which then go on to their results window.
EnterSummary EnterFigures(WindowModel& model, const Options& options) {
    std::printf("\nEnter handler over %d values typed in, and resident memory:\n", options.values);
    EnterSummary summary;

    OpenEntryWindow(model, 0, WindowNames::frmInput);
    auto& input = model.windowAs<frmInput>(WindowNames::frmInput);
    EnterRun run = TimeEnter(options.values, {input.txtValue}, input.cmdEnter);
    PrintEnterRun(WindowNames::frmInput, options.values, run);
    Summarise(summary, run);
    MsUntilPainted(WindowNames::frmResultsMeanStandard, [&] { input.cmdCalculate->click(); });
    BackToMainWindow(ExitButton(model.window(WindowNames::frmResultsMeanStandard)));

    OpenEntryWindow(model, 1, WindowNames::frmSamples);
    auto& samples = model.windowAs<frmSamples>(WindowNames::frmSamples);
    run = TimeEnter(options.values, {samples.txtValue}, samples.cmdEnter);
    PrintEnterRun(WindowNames::frmSamples, options.values, run);
    Summarise(summary, run);
    samples.cmdCalculate->click();
    EnterFour(samples.txtValue, samples.cmdEnter, {"14.2", "13.9", "15.0", "14.4"});
    MsUntilPainted(WindowNames::frmtTestResults, [&] { samples.cmdCalculate->click(); });
    BackToMainWindow(ExitButton(model.window(WindowNames::frmtTestResults)));

    OpenEntryWindow(model, 2, WindowNames::frmCorrelation);
    auto& pairs = model.windowAs<frmCorrelation>(WindowNames::frmCorrelation);
    run = TimeEnter(options.values, {pairs.txtX, pairs.txtY}, pairs.cmdEnter);
    PrintEnterRun(WindowNames::frmCorrelation, options.values, run);
    Summarise(summary, run);
    MsUntilPainted(WindowNames::frmResultsCorrCoeff, [&] { pairs.cmdCalculate->click(); });
    BackToMainWindow(ExitButton(model.window(WindowNames::frmResultsCorrCoeff)));
    return summary;
}

struct PasteRun {
    Samples paste;
    long residentBefore = 0;
    long residentAfter = 0;
    long residentAfterRounds = 0;
};

// A column of a full sample, as a spreadsheet copies it, pasted with Ctrl+V into the value box
// of the one-sample window on a new showing each round; timed from the key to the window
// painted with the values counted, the box empty and the focus in it.
PasteRun PasteFigures(WindowModel& model, const Options& options) {
    constexpr int kFullSample = 32767;
    std::printf("\nA column of %d values pasted into the one-sample window, %d rounds:\n",
                kFullSample, options.rounds);
    QString column;
    for (int k = 1; k <= kFullSample; ++k)
        column += Measurement(k, 3) + QStringLiteral("\r\n");
    QGuiApplication::clipboard()->setText(column);

    PasteRun run;
    run.paste.reserve(static_cast<std::size_t>(options.rounds));
    auto& input = model.windowAs<frmInput>(WindowNames::frmInput);
    for (int round = 0; round < options.rounds; ++round) {
        OpenEntryWindow(model, 0, WindowNames::frmInput);
        input.txtValue->setFocus();
        if (round == 0)
            run.residentBefore = ResidentKiB();
        run.paste.add(MsUntilPainted(WindowNames::frmInput, [&input] {
            QTest::keyClick(input.txtValue, Qt::Key_V, Qt::ControlModifier);
        }));
        if (round == 0)
            run.residentAfter = ResidentKiB();
        if (input.N != kFullSample || !input.txtValue->text().isEmpty() ||
            QApplication::focusWidget() != input.txtValue) {
            std::fprintf(stderr, "bench_inprocess: the pasted column was not entered whole\n");
            std::_Exit(2);
        }
        MsUntilPainted(WindowNames::frmResultsMeanStandard, [&] { input.cmdCalculate->click(); });
        BackToMainWindow(ExitButton(model.window(WindowNames::frmResultsMeanStandard)));
    }
    run.residentAfterRounds = ResidentKiB();
    PrintLatency("paste -> frmInput ready", run.paste);
    // The cells of the pasted text are freed once entered; what the allocator keeps of them
    // shows after the first paste, and the rounds after it should add nothing.
    std::printf("  %-46s before: %ld KiB   after one: %ld KiB   after all: %ld KiB\n",
                "resident memory, pastes", run.residentBefore, run.residentAfter,
                run.residentAfterRounds);
    return run;
}

struct HugePaste {
    double ms = 0;
    long peakGrowthKiB = 0;
    QString message;
};

// A clipboard of 100 MB pasted with Ctrl+V into the one-sample window: timed from the key to
// the refusal shown, with the growth of the peak resident memory beyond the clipboard's own.
HugePaste PasteHuge(WindowModel& model, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    OpenEntryWindow(model, 0, WindowNames::frmInput);
    auto& input = model.windowAs<frmInput>(WindowNames::frmInput);
    input.txtValue->setFocus();
    HugePaste run;
    // The peak is set back to the memory now resident (Linux: "5" to clear_refs), so that the
    // clipboard's own text, built before, does not hide what the paste takes.
    if (std::FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
    const long peakBefore = ResidentKiB();
    messagesExpected = true;
    const BenchClock::time_point start = BenchClock::now();
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            run.ms = std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
            run.message = box->text();
            box->accept();
        }
    });
    answer.start(1);
    QTest::keyClick(input.txtValue, Qt::Key_V, Qt::ControlModifier);
    answer.stop();
    messagesExpected = false;
    run.peakGrowthKiB = PeakResidentKiB() - peakBefore;
    QGuiApplication::clipboard()->clear();
    // Cancel may be disabled by the values of the runs before.
    model.navigate(input, WindowNames::frmSwitchboard);
    return run;
}

void HugePasteFigures(WindowModel& model) {
    constexpr qsizetype kSize = 100'000'000;
    std::printf("\nA clipboard of 100 MB pasted into the one-sample window:\n");
    for (const bool numbers : {false, true}) {
        QString text;
        if (numbers) {
            const QString line = QStringLiteral("12.345\r\n");
            text.reserve(kSize);
            while (text.size() + line.size() <= kSize)
                text += line;
        } else {
            text = QString(kSize - 1, u'\n') + u'1';
        }
        const HugePaste run = PasteHuge(model, text);
        std::printf("  %-46s %8.2f ms   peak memory %+ld KiB   (target: under 100 ms, a few MB)\n"
                    "    \"%s\"\n",
                    numbers ? "100 MB of numbers -> refusal shown"
                            : "100 MB of line breaks, then 1 -> refusal shown",
                    run.ms, run.peakGrowthKiB, qPrintable(run.message));
    }
}

void RunBench(WindowModel& model, const Options& options) {
    std::printf("bench_inprocess on the %s platform (resident memory at start %ld KiB)\n",
                qPrintable(QGuiApplication::platformName()), ResidentKiB());
    WatchForMessages();
    NavigationFigures(model, options);
    const Samples activation = ActivationFigures(model, options);
    const EnterSummary enter = EnterFigures(model, options);
    const PasteRun paste = PasteFigures(model, options);
    HugePasteFigures(model);

    std::printf("\nIn-process summary:\n");
    std::printf("  %-46s %8.4f ms   (target: under 1 ms)\n", "Enter p99, slowest window",
                enter.worstP99);
    std::printf("  %-46s %8.4f ms   (target: under 1 ms)\n", "activation p99, slowest window",
                activation.percentile(99));
    std::printf("  %-46s %+8ld KiB  (target: at most 1024 KiB)\n",
                "memory growth, 10 -> all values", enter.largestGrowth);
    std::printf("  %-46s %8.2f ms   (target: under 50 ms)\n", "paste of 32767 values, max",
                paste.paste.max());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    const Options options = ReadOptions(argc, argv);
    return BenchAfterFirstPaint(RunProgram, argv[0],
                                [&options](WindowModel& model) { RunBench(model, options); });
}

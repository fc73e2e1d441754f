// Every window at the scale factor this run was started with (QT_SCALE_FACTOR: the test runs
// at 1, 1.5 and 2): the layout in logical pixels is the design's, and the window drawn on the
// scaled screen is the design drawn larger, every control where it belongs.

#include "app/form.h"
#include "app/twips.h"
#include "app/window_names.h"
#include "help/help_window.h"
#include "tests/desktop/worked_examples.h"
#include "tests/support/gui_test.h"

#include <QImage>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <cstdlib>

namespace {

// An unset variable reads as 1, so a plain run checks the unscaled case. Text that is no number
// gives 0, which CheckAtScale then reports as a mismatch with the window's device pixel ratio.
double ScaleFactor() {
    return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
}

// The size is looked up by object name. A window with no row here gets the map's default, an
// invalid QSize of -1 by -1, so a new window needs a row before its size can match.
QSize DesignSize(const Form& window) {
    // Client areas in twips, as each window is designed.
    static const QMap<QString, QSize> kClientTwips = {
        {WindowNames::frmSwitchboard, {5535, 5175}},
        {WindowNames::frmInput, {4830, 3645}},
        {WindowNames::frmResultsMeanStandard, {7335, 6660}},
        {WindowNames::frmSamples, {4680, 4125}},
        {WindowNames::frmtTestResults, {8295, 6660}},
        {WindowNames::frmCorrelation, {6270, 4830}},
        {WindowNames::frmResultsCorrCoeff, {5055, 3990}},
        {WindowNames::frmGeneticRatios, {6450, 6735}},
        {WindowNames::frmGenRatiosResults, {5775, 4365}},
        {WindowNames::frmContingency, {6435, 6735}},
        {WindowNames::frmContingencyResults, {5310, 3960}},
        {WindowNames::frmGeneralHelp, {5550, 5055}},
        {WindowNames::frmMeanHelp, {5535, 5565}},
        {WindowNames::frmtTestHelp, {4575, 3495}},
        {WindowNames::frmCorrelationHelp, {4710, 3750}},
        {WindowNames::frmGeneticsHelp, {4470, 3150}},
        {WindowNames::frmContingencyHelp, {5070, 4830}}};
    const QSize twips = kClientTwips.value(window.objectName());
    return {Twips(twips.width()), Twips(twips.height())};
}

// How far the window as drawn on the scaled screen, brought back to its logical size, lies
// from the same window drawn at one device pixel to the logical pixel.
struct Difference {
    double meanPerChannel = 0; // 0 to 255
    double farOffShare = 0;    // share of pixels more than 96 off on average per channel
};

// Draws the window twice, through grab at the screen's device pixel ratio and through render at
// one pixel to the logical pixel, then brings the first to the size of the second so that the loop
// can compare them pixel by pixel.
Difference CompareWithDesign(Form& window) {
    const QImage scaled = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage design(window.size(), QImage::Format_RGB32);
    design.setDevicePixelRatio(1);
    window.render(&design);
    // The aspect ratio is ignored because the grabbed size may have been rounded at 1.5. Keeping
    // it could leave the image a row or column short, and the loop would read outside it.
    const QImage back =
        scaled.scaled(window.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double total = 0;
    qint64 farOff = 0;
    for (int y = 0; y < design.height(); ++y) {
        for (int x = 0; x < design.width(); ++x) {
            const QRgb a = design.pixel(x, y);
            const QRgb b = back.pixel(x, y);
            // The sum over three channels runs from 0 to 765. Black against white gives 765 and is
            // far off; greys 90 levels apart give 270, under the limit of 288, and add to the mean
            // alone.
            const int off = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                            std::abs(qBlue(a) - qBlue(b));
            total += off;
            if (off > 3 * 96)
                ++farOff;
        }
    }
    const double pixels = double(design.width()) * design.height();
    return {total / pixels / 3.0, double(farOff) / pixels};
}

// A failed check returns from this function alone, so the caller still goes on to its next step.
void CheckAtScale(Form& window) {
    const double factor = ScaleFactor();
    QCOMPARE(window.devicePixelRatioF(), factor);
    QCOMPARE(window.client()->size(), DesignSize(window));
    const QImage scaled = window.grab().toImage();
    // A width of 323 at 1.5 comes to 484.5, which no image can have, so one device pixel of
    // rounding is allowed.
    QVERIFY(std::abs(scaled.width() - window.width() * factor) <= 1.0);
    QVERIFY(std::abs(scaled.height() - window.height() * factor) <= 1.0);
    const Difference difference = CompareWithDesign(window);
    // Smoothed text and edges differ a little between the two drawings, hence limits and not
    // equality. In a window of 400 by 300, fewer than 1800 of the 120000 pixels may be far off.
    QVERIFY2(difference.meanPerChannel < 10.0 && difference.farOffShare < 0.015,
             qPrintable(QStringLiteral("%1: mean difference %2, far off %3 %")
                            .arg(window.objectName())
                            .arg(difference.meanPerChannel)
                            .arg(difference.farOffShare * 100)));
}

void CheckAndExit(Program& program, Form& results) {
    // The check comes first because Exit closes the results and leaves the main window alone,
    // where the next analysis starts.
    CheckAtScale(results);
    Click(results.findChild<QPushButton*>("cmdExit"));
    QCOMPARE(program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
}

} // namespace

class TestHighDpi : public QObject {
    Q_OBJECT
private slots:
    void mainAndHelpWindows();
    void entryAndResultsWindows();
};

void TestHighDpi::mainAndHelpWindows() {
    Program program;
    CheckAtScale(program.model.window(WindowNames::frmSwitchboard));
    for (const char* name : {WindowNames::frmGeneralHelp, WindowNames::frmMeanHelp,
                             WindowNames::frmtTestHelp, WindowNames::frmCorrelationHelp,
                             WindowNames::frmContingencyHelp, WindowNames::frmGeneticsHelp}) {
        program.model.show(name);
        auto& help = program.window<HelpWindow>(name);
        CheckAtScale(help);
        Click(help.cmdCancel);
    }
}

void TestHighDpi::entryAndResultsWindows() {
    Program program;
    CheckAndExit(program, RunOneSample(program, {"1", "1", "1", "2", "5"}, CheckAtScale));
    CheckAndExit(program, RunTTest(program, {"1", "2", "3", "4"}, {"3.5", "4.5", "5.5", "6.5"},
                                   CheckAtScale));
    CheckAndExit(program, RunCorrelation(program, {{"1", "8"}, {"2", "6"}, {"3", "4"}, {"4", "2"}},
                                         CheckAtScale));
    CheckAndExit(program, RunGeneticRatios(program, {"9", "3", "3", "1"},
                                           {"315", "108", "101", "32"}, CheckAtScale));
    CheckAndExit(program, RunContingency(program, {{"1", "2"}, {"3", "4"}}, CheckAtScale));
    // One program served all five analyses, so this covers the messages of every run above.
    QVERIFY(program.answerer.messages.isEmpty());
}

QTEST_MAIN(TestHighDpi)
#include "tst_high_dpi.moc"

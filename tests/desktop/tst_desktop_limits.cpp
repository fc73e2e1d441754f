// What a desktop may do to the windows beyond what they offer it: shrink them below their
// laid-out client area, grow them without bound, minimise them.

#include "app/form.h"
#include "app/frm_switchboard.h"
#include "app/window_names.h"
#include "tests/desktop/worked_examples.h"
#include "tests/support/gui_test.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <limits>

namespace {

// Plays the part of a window manager: it resizes and minimises windows directly through Qt and
// checks that they keep to their limits or come back. Open brings up a window by name, and the
// test then acts on the Form it returns. Sizes are measured before the first resize, because they
// are the reference for the later comparisons.
constexpr int kLargestWindowSide = std::numeric_limits<std::int16_t>::max(); // 32767

// Opens the window of this name the way a user reaches it.
Form& Open(Program& program, const QString& name) {
    // The position in this list is the option number given to openAnalysis, so the order must
    // follow the program's choices: frmCorrelation is at 2 and opens option 2.
    const QStringList entryWindows = {WindowNames::frmInput, WindowNames::frmSamples,
                                      WindowNames::frmCorrelation, WindowNames::frmContingency,
                                      WindowNames::frmGeneticRatios};
    // indexOf gives -1 for a name that is not an entry window, which then falls through to the
    // cases below.
    if (const qsizetype option = entryWindows.indexOf(name); option >= 0)
        return program.openAnalysis<Form>(static_cast<std::size_t>(option), name);
    if (name == WindowNames::frmResultsMeanStandard)
        return RunOneSample(program, {"2", "4", "6", "8"});
    if (name == WindowNames::frmGeneralHelp) {
        program.window<frmSwitchboard>(WindowNames::frmSwitchboard).mnuGeneral->trigger();
        return program.window<Form>(name);
    }
    // qFatal ends the process and does not return, so no Form is needed here.
    qFatal("no way to open %s", qPrintable(name));
}

// Minimises the window as a window manager's button would, without the window model's knowing.
void MinimiseFromDesktop(Form& window) {
    // Adding the flag keeps other state bits, such as maximised, for the window to come back to.
    window.setWindowState(window.windowState() | Qt::WindowMinimized);
    QVERIFY(window.isMinimized());
}

} // namespace

class TestDesktopLimits : public QObject {
    Q_OBJECT
private slots:
    void resizableWindowsStayBetweenClientAndScreen_data();
    void resizableWindowsStayBetweenClientAndScreen();
    void minimisedWindowComesBackTakingInput();
    void minimisedMainWindowComesBackBehindHelp();
};

void TestDesktopLimits::resizableWindowsStayBetweenClientAndScreen_data() {
    QTest::addColumn<QString>("name");
    for (const char* name :
         {WindowNames::frmInput, WindowNames::frmSamples, WindowNames::frmCorrelation,
          WindowNames::frmContingency, WindowNames::frmGeneticRatios,
          WindowNames::frmResultsMeanStandard, WindowNames::frmGeneralHelp})
        QTest::newRow(name) << QString(name);
}

void TestDesktopLimits::resizableWindowsStayBetweenClientAndScreen() {
    QFETCH(QString, name);
    Program program;
    Form& window = Open(program, name);
    QCOMPARE(program.activeWindow(), name);
    const QSize client = window.client()->size();
    const QSize whole = window.size();

    // Far below the minimum, so the request must be clamped to the laid-out size.
    window.resize(1, 1);
    QCOMPARE(window.client()->size(), client);
    QCOMPARE(window.size(), whole);

    window.resize(kLargestWindowSide, kLargestWindowSide);
    // A window larger than the screen may keep its own size: 900 x 500 on an 800 x 600 screen
    // gives a bound of 900 x 600.
    const QSize screen = window.screen()->availableSize().expandedTo(whole);
    QVERIFY2(window.width() <= screen.width() && window.height() <= screen.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(window.width()).arg(window.height())));
    // Shows that the window did grow; one side is enough, as the other may already be at its
    // bound.
    QVERIFY(window.width() > whole.width() || window.height() > whole.height());
    // The native window must carry the widget's limit, since that is the one the desktop is told.
    QCOMPARE(window.windowHandle()->maximumSize(), window.maximumSize());
}

void TestDesktopLimits::minimisedWindowComesBackTakingInput() {
    Program program;
    Form& input = Open(program, WindowNames::frmInput);
    MinimiseFromDesktop(input);
    // The window comes back through the event loop, so the check is retried until it holds or
    // times out.
    QTRY_VERIFY(!input.isMinimized());
    QVERIFY(input.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &input);
    QCOMPARE(program.visibleWindows(), QStringList{QString(WindowNames::frmInput)});
}

void TestDesktopLimits::minimisedMainWindowComesBackBehindHelp() {
    Program program;
    Form& help = Open(program, WindowNames::frmGeneralHelp);
    Form& main = program.window<Form>(WindowNames::frmSwitchboard);
    MinimiseFromDesktop(main);
    QTRY_VERIFY(!main.isMinimized());
    // Restoring the main window must not take the focus from help, which was in front before.
    QTRY_COMPARE(QApplication::activeWindow(), &help);
    QCOMPARE(program.activeWindow(), QString(WindowNames::frmGeneralHelp));
}

QTEST_MAIN(TestDesktopLimits)
#include "tst_desktop_limits.moc"

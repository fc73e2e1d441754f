// F1 in any window, the chart window included, opens the help window of the analysis in use,
// centred over it; Cancel gives the window back as it was.

#include "app/form.h"
#include "app/window_names.h"
#include "tests/desktop/worked_examples.h"
#include "tests/support/gui_test.h"
#include "tests/support/keyboard.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdlib>

namespace {

// Presses F1 where the focus is, checks which help window took over and that the window
// beneath stays visible, then presses Cancel and checks that the window takes input again,
// with the same windows in sight and the focus and the text of its focused box as they were.
void AskForHelpAndReturn(Program& program, Form& window, const QString& expectedHelp) {
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget* focused = QApplication::focusWidget();
    auto* box = qobject_cast<QLineEdit*>(focused);
    const QString text = box != nullptr ? box->text() : QString();
    const QStringList visible = program.visibleWindows();

    QTest::keyClick(focused != nullptr ? focused : &window, Qt::Key_F1);
    QCOMPARE(program.activeWindow(), expectedHelp);
    QVERIFY(program.visibleWindows().contains(window.objectName()));

    // Centred over the window it was asked from, not at a corner of the screen (within the
    // frame, which a window not shown before has not been given yet).
    Form& help = program.window<Form>(expectedHelp);
    const QPoint offCentre = help.frameGeometry().center() - window.frameGeometry().center();
    QVERIFY2(std::abs(offCentre.x()) <= 4 && std::abs(offCentre.y()) <= 4,
             qPrintable(
                 QStringLiteral("%1 px, %2 px off centre").arg(offCentre.x()).arg(offCentre.y())));
    Click(help.findChild<QPushButton*>(QStringLiteral("cmdCancel")));
    QCOMPARE(program.activeWindow(), window.objectName());
    QCOMPARE(program.visibleWindows(), visible);
    QCOMPARE(QApplication::focusWidget(), focused);
    if (box != nullptr)
        QCOMPARE(box->text(), text);
}

} // namespace

class TestHelpKey : public QObject {
    Q_OBJECT
private slots:
    void mainWindowOpensGeneralHelp() {
        Program program;
        Form& main = program.window<Form>(WindowNames::frmSwitchboard);
        AskForHelpAndReturn(program, main, WindowNames::frmGeneralHelp);
    }

    void entryWindowOpensItsAnalysisHelp_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("help");
        QTest::newRow("one sample")
            << 0 << QString(WindowNames::frmInput) << QString(WindowNames::frmMeanHelp);
        QTest::newRow("t test") << 1 << QString(WindowNames::frmSamples)
                                << QString(WindowNames::frmtTestHelp);
        QTest::newRow("correlation") << 2 << QString(WindowNames::frmCorrelation)
                                     << QString(WindowNames::frmCorrelationHelp);
        QTest::newRow("contingency") << 3 << QString(WindowNames::frmContingency)
                                     << QString(WindowNames::frmContingencyHelp);
        QTest::newRow("genetic ratios")
            << 4 << QString(WindowNames::frmGeneticRatios) << QString(WindowNames::frmGeneticsHelp);
    }

    // A value typed but not entered is still there after the help window.
    void entryWindowOpensItsAnalysisHelp() {
        QFETCH(int, option);
        QFETCH(QString, entry);
        QFETCH(QString, help);
        Program program;
        Form& window = program.openAnalysis<Form>(static_cast<std::size_t>(option), entry);
        if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            Type(box, QStringLiteral("12"));
        AskForHelpAndReturn(program, window, help);
    }

    void resultsWindowOpensItsAnalysisHelp_data() {
        QTest::addColumn<int>("analysis");
        QTest::addColumn<QString>("help");
        QTest::newRow("one sample") << 0 << QString(WindowNames::frmMeanHelp);
        QTest::newRow("t test") << 1 << QString(WindowNames::frmtTestHelp);
        QTest::newRow("correlation") << 2 << QString(WindowNames::frmCorrelationHelp);
        QTest::newRow("contingency") << 3 << QString(WindowNames::frmContingencyHelp);
        QTest::newRow("genetic ratios") << 4 << QString(WindowNames::frmGeneticsHelp);
    }

    void resultsWindowOpensItsAnalysisHelp() {
        QFETCH(int, analysis);
        QFETCH(QString, help);
        Program program;
        Form* results = nullptr;
        switch (analysis) {
        case 0:
            results = &RunOneSample(program, {"2", "4", "4", "5"});
            break;
        case 1:
            results = &RunTTest(program, {"1", "2", "3", "4"}, {"5", "6", "7", "8"});
            break;
        case 2:
            results = &RunCorrelation(program, {{"1", "2"}, {"2", "1"}, {"3", "4"}, {"4", "3"}});
            break;
        case 3:
            results = &RunContingency(program, {{"10", "20"}, {"30", "40"}});
            break;
        default:
            results = &RunGeneticRatios(program, {"3", "1"}, {"70", "30"});
            break;
        }
        AskForHelpAndReturn(program, *results, help);

        // The chart of these results asks for the same help.
        Keyboard::Press(Qt::Key_G, Qt::ControlModifier);
        AskForHelpAndReturn(program, program.window<Form>(WindowNames::frmChart), help);
    }
};

QTEST_MAIN(TestHelpKey)
#include "tst_help_key.moc"

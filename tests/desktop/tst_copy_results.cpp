// Copying a results window: Ctrl+C and the context-menu entry "Copy results" put the
// window's caption, its lines, its verdict and any warning on the clipboard as plain text.

#include "app/form.h"
#include "app/window_names.h"
#include "contingency/frm_contingency_results.h"
#include "one_sample/frm_results_mean_standard.h"
#include "tests/desktop/worked_examples.h"
#include "tests/support/gui_test.h"
#include "tests/support/keyboard.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Checks that a results window reaches the clipboard as one block of text, by Ctrl+C and by its
// context menu, and that a box with selected text copies just that selection. An Analysis value
// picks a fixed example, RunExample brings up its results window, and the test then copies and
// compares the clipboard. The clipboard is shared by the whole application, so ClearClipboard has
// to run before a copy that is to be checked.
enum class Analysis {
    OneSample,
    TTest,
    Correlation,
    GeneticRatios,
    ContingencyWarned,
    Contingency
};

// The expected texts in the data function are worked out from these inputs, so a number changed
// here changes them too. Callers that downcast the returned Form rely on which window each
// analysis ends in.
Form& RunExample(Program& program, Analysis analysis) {
    switch (analysis) {
    case Analysis::OneSample:
        return RunOneSample(program, {"2", "4", "4", "4", "5", "5", "7", "9"});
    case Analysis::TTest:
        return RunTTest(program, {"1", "2", "3", "4"}, {"5", "6", "7", "8"});
    case Analysis::Correlation:
        return RunCorrelation(program,
                              {{"1", "2"}, {"2", "1"}, {"3", "4"}, {"4", "3"}, {"5", "5"}});
    case Analysis::GeneticRatios:
        return RunGeneticRatios(program, {"3", "1"}, {"70", "30"});
    case Analysis::ContingencyWarned:
        // An expected count is row total times column total over the grand total: 3 * 4 / 10 = 1.2
        // for the first cell and 4.2 at most, small enough to bring up the warning.
        return RunContingency(program, {{"1", "2"}, {"3", "4"}});
    case Analysis::Contingency:
        // The smallest expected count is 30 * 40 / 100 = 12, so this table gives no warning.
        return RunContingency(program, {{"10", "20"}, {"30", "40"}});
    }
    throw std::logic_error("unknown analysis");
}

// The last line ends in a newline too: {"a", "b"} becomes "a\nb\n".
QString Lines(const QStringList& lines) {
    return lines.join('\n') + '\n';
}

// Puts a known text in place of the last copy. Without it, a second copy that did nothing would
// still compare equal to what the first one left.
void ClearClipboard() {
    QGuiApplication::clipboard()->setText(QStringLiteral("nothing copied"));
}

QString Clipboard() {
    return QGuiApplication::clipboard()->text();
}

} // namespace

// Lets QVariant carry an Analysis, which the test table's column and QFETCH need. It has to stand
// at global scope, after the enum and before its first use in a column.
Q_DECLARE_METATYPE(Analysis)

class TestCopyResults : public QObject {
    Q_OBJECT
private slots:
    void copiesCaptionLinesAndVerdict_data();
    void copiesCaptionLinesAndVerdict();
    void resultBoxMenuKeepsItsOwnEntriesAndOffersTheResults();
    void selectionInAResultBoxCopiesOnlyTheSelection();
    void verdictNameFollowsItsText();
};

void TestCopyResults::copiesCaptionLinesAndVerdict_data() {
    QTest::addColumn<Analysis>("analysis");
    QTest::addColumn<QString>("expected");

    // The eight values sum to 40, mean 5; their squared deviations sum to 32, so the standard
    // deviation is sqrt(32 / 7) = 2.14 and the standard error 2.14 / sqrt(8) = 0.76.
    QTest::newRow("one sample")
        << Analysis::OneSample
        << Lines({"Statistics for a character measured in one sample", "n\t8",
                  "Degrees of freedom\t7", "Mean\t5", "Standard deviation\t2.14",
                  "Standard error of mean\t0.76", "95 % confidence interval of mean\t5 +/- 1.79",
                  "99 % confidence interval of mean\t5 +/- 2.64",
                  "Skewness\t0.82\tdoes not differ significantly from Normal",
                  "Kurtosis\t0.94\tdoes not differ significantly from Normal"});
    // The difference keeps its sign, 2.5 - 6.5 = -4, while t is written as a magnitude: 4 / 0.913
    // = 4.38.
    QTest::newRow("t test") << Analysis::TTest
                            << Lines({"Compare means of a character measured in two samples",
                                      "nA\t4", "nB\t4", "Degrees of freedom\t6",
                                      "Mean of first sample\t2.5", "Mean of second sample\t6.5",
                                      "Difference between sample means\t-4",
                                      "Standard error of difference between means\t0.91", "t\t4.38",
                                      "The sample means differ significantly at p.01"});
    QTest::newRow("correlation") << Analysis::Correlation
                                 << Lines(
                                        {"Correlation between two measured characters in a sample",
                                         "Number of pairs\t5", "Degrees of freedom\t3",
                                         "Correlation coefficient\t0.8",
                                         "Correlation does not differ significantly from zero"});
    // 75 and 25 are expected of 100. The figure includes the continuity correction: 4.5 * 4.5 / 75
    // + 4.5 * 4.5 / 25 = 0.27 + 0.81 = 1.08.
    QTest::newRow("genetic ratios")
        << Analysis::GeneticRatios
        << Lines({"Compare phenotype counts with a theoretical ratio", "Degrees of freedom\t1",
                  "Chi-squared\t1.08",
                  "Observed numbers do not differ significantly from prediction"});
    QTest::newRow("contingency, warned")
        << Analysis::ContingencyWarned
        << Lines({"Test independencies of 2 qualitative characters in a sample",
                  "Degrees of freedom\t1", "Chi-squared\t0.18", "The characters vary independently",
                  "WARNING - Expected values too small - results unreliable"});
    QTest::newRow("contingency, no warning")
        << Analysis::Contingency
        << Lines({"Test independencies of 2 qualitative characters in a sample",
                  "Degrees of freedom\t1", "Chi-squared\t0.45",
                  "The characters vary independently"});
}

void TestCopyResults::copiesCaptionLinesAndVerdict() {
    QFETCH(Analysis, analysis);
    QFETCH(QString, expected);
    Program program;
    Form& results = RunExample(program, analysis);
    // A message box during the run would mean the example did not go straight through to its
    // results.
    QVERIFY(program.answerer.messages.isEmpty());

    ClearClipboard();
    Keyboard::Press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), expected);

    // The window's own context menu holds its entries, wherever the window is clicked.
    ClearClipboard();
    // A label is clicked, not a result box, because a box adds its own editing entries and the
    // exact list below would not match.
    QWidget* heading = results.client()->findChildren<QLabel*>().constFirst();
    QCOMPARE(ChooseFromContextMenu(heading, "Copy results").captions,
             (QStringList{"Copy results", "Show chart", "Show report"}));
    QCOMPARE(Clipboard(), expected);

    // Nothing else in the window changed: Exit still leads to the main window.
    Click(results.findChild<QPushButton*>("cmdExit"));
    QCOMPARE(program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
}

void TestCopyResults::resultBoxMenuKeepsItsOwnEntriesAndOffersTheResults() {
    Program program;
    // The unchecked cast holds because OneSample ends in this window type; another analysis here
    // would make it undefined behaviour.
    auto& results = static_cast<frmResultsMeanStandard&>(RunExample(program, Analysis::OneSample));
    ClearClipboard();
    const QStringList entries = ChooseFromContextMenu(results.txtResult2, "Copy results").captions;
    QVERIFY2(entries.contains("&Copy"), qPrintable(entries.join(", ")));
    QVERIFY(entries.contains("Select All"));
    // Only the last three entries are compared in order, since the text box's own entries come
    // before them.
    QCOMPARE(entries.mid(entries.size() - 3),
             (QStringList{"Copy results", "Show chart", "Show report"}));
    QVERIFY(Clipboard().startsWith("Statistics for a character measured in one sample\n"));
    // The newlines on both sides require a whole line, so "Mean\t5.2" would not match.
    QVERIFY(Clipboard().contains("\nMean\t5\n"));
}

void TestCopyResults::selectionInAResultBoxCopiesOnlyTheSelection() {
    Program program;
    auto& results = static_cast<frmResultsMeanStandard&>(RunExample(program, Analysis::OneSample));
    QVERIFY(Keyboard::TabTo(results.txtResults5));

    // Nothing selected: Ctrl+C in the box copies the results.
    results.txtResults5->deselect();
    ClearClipboard();
    Keyboard::Press(Qt::Key_C, Qt::ControlModifier);
    QVERIFY(Clipboard().startsWith("Statistics for a character measured in one sample\n"));

    // End puts the cursor after the last character, and four Shift+Left presses then select the
    // last four, "1.79".
    Keyboard::Press(Qt::Key_End);
    for (int i = 0; i < 4; ++i)
        Keyboard::Press(Qt::Key_Left, Qt::ShiftModifier);
    ClearClipboard();
    Keyboard::Press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), QString("1.79"));
}

// Two runs in one Program give different verdicts, so an accessible name left over from the first
// would differ from the label's text in the second.
void TestCopyResults::verdictNameFollowsItsText() {
    Program program;
    auto& first =
        static_cast<frmContingencyResults&>(RunExample(program, Analysis::ContingencyWarned));
    QCOMPARE(AccessibleName(first.lblWarning), first.lblWarning->text());
    Click(first.cmdExit);
    auto& second =
        static_cast<frmContingencyResults&>(RunContingency(program, {{"30", "10"}, {"10", "30"}}));
    const QString p01 = "The characters are correlated: probability of independence less than p.01";
    QCOMPARE(second.lblVariance->text(), p01);
    QCOMPARE(AccessibleName(second.lblVariance), p01);
    // Each expected count in this table is 40 * 40 / 80 = 20, so the warning stays hidden.
    QVERIFY(!second.lblWarning->isVisible());
}

QTEST_MAIN(TestCopyResults)
#include "tst_copy_results.moc"

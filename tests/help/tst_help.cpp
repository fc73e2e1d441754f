/*
 * Opens each help window from the main window's Help menu and compares its look, its printed lines
 * and its behaviour with a table of expected values. One table row describes one window, and four
 * of the five tests run over all rows; the last uses the first row alone. Each run starts a new
 * program through OpenHelp, so no window state passes from one row to the next. Sizes in the table
 * are in twips and are converted to pixels, while text positions are worked out from the metrics
 * of the standard font.
 */
#include "app/controls.h"
#include "app/frm_switchboard.h"
#include "app/look.h"
#include "app/window_names.h"
#include "help/help_window.h"
#include "tests/support/gui_test.h"

#include <QAction>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

namespace {

using Kind = PrintedLine::Kind;
// Short names that keep the tables below readable as a listing of the printed page.
constexpr Kind Empty = Kind::EmptyLine;
constexpr Kind Heading = Kind::Heading;
constexpr Kind Line = Kind::Line;

// Holds no position: printsItsTextLineByLine works it out from the row's index and the heading
// column.
struct Print {
    Kind kind;
    QString text;
};
using Sequence = std::vector<Print>;

// Each window's print operations, one a row, as the window must print them.
const Sequence kGeneralHelp = {
    {Empty, {}},
    {Heading, "General Help"},
    {Empty, {}},
    {Line, " Taxonomy is concerned with the, theoretically infinate, population"},
    {Line, "   of a taxon in the field, but must usually work with the small sample"},
    {Line, "   of it preserved in herbaria.  Samples inevitably vary due to the"},
    {Line, "   element of chance involved in their collection, and their interpretation"},
    {Line, "   must allow for this."},
    {Empty, {}},
    {Line, " Statistics deals with the relation between samples and their hypothetical"},
    {Line, "   parent population, expressing this as the probability of randomly drawing"},
    {Line, "   such a sample from the population.  A low probability implies that"},
    {Line, "   the sample differs significantly from expectation."},
    {Empty, {}},
    {Line, " By convention p.05. signifying that the chance of drawing a more deviant"},
    {Line, "   sample is less than 5%, is taken as the borderline between acceptance and"},
    {Line, "   rejection; at this level the sample affords no sound evidence that the"},
    {Line, "   hypothesis is true, and it is inferred to be false.  The inference is more"},
    {Line, "   certain at p.01 (less than 1% chance of a more deviant sample) and the"},
    {Line, "   program reports if this level is achieved.  The probabilities are obtained"},
    {Line, "   from tables held in the program."},
};

// Indents are part of the strings: one space opens a paragraph and three continue it, since every
// Line row is expected at x = 0. The comparison is exact, so a change of spacing or spelling here
// must go together with the same change in the window's text.
const Sequence kMeanHelp = {
    {Empty, {}},
    {Heading, "Mean and standard deviation"},
    {Empty, {}},
    {Line, " A variable numerical character can be described mathematically by its"},
    {Line, "   mean and standard deviation.  The latter is a measure of scatter;"},
    {Line, "   it is a somewhat abstract concept, but about 95% of the observations"},
    {Line, "   will lie within 2 standard deviations on either side of the mean."},
    {Empty, {}},
    {Line, " Degrees of Freedom are another abstract concept.  They represent the"},
    {Line, "   number of independent observations entering the calculations - in this"},
    {Line, "   case 1 less than the actual number."},
    {Empty, {}},
    {Line, " Due to the hazards of chance a small sample of herbarium specimens can"},
    {Line, "   provide only an estimate of the mean.  Its reliability can be gauged"},
    {Line, "   from the Confidence Interval - the tolerance on either side of the"},
    {Line, "   estimate whcih has a given probability of containing the population mean."},
    {Empty, {}},
    {Line, " The calculation assumes that at least 4 measurements are made, that the"},
    {Line, "   specimens are randomly selected, and that their scatter conforms to a"},
    {Line, "   Normal (bell-shaped) curve.  The latter is tested by calculating Skewness"},
    {Line, "   and Kurtosis (flattening/peaking), significant departures from the Normal"},
    {Line, "   being reported."},
    {Empty, {}},
    {Line, " See also the t test for comparing the means of two samples."},
};

// Some of these strings end in a space, which counts in the comparison; an editor that trims
// blanks inside strings would break the test.
const Sequence ktTestHelp = {
    {Empty, {}},
    {Heading, "t Test Help"},
    {Empty, {}},
    {Line, " Can the difference between two samples be ascribed"},
    {Line, "   purely to chance?"},
    {Empty, {}},
    {Line, " The program calculates a quantity t, in order to determine "},
    {Line, "   whether the observed difference between sample means is a "},
    {Line, "   likely outcome if both were drawn at random from the same "},
    {Line, "   population."},
    {Empty, {}},
    {Line, " A low probability for the calculated value of t implies that "},
    {Line, "   the sample represent different populations."},
    {Empty, {}},
};

// The closing Empty row is a print operation of its own. It counts towards the number of printed
// lines, though the check against the band looks only at the last row with text.
const Sequence kCorrelationHelp = {
    {Empty, {}},
    {Heading, "Correlation coefficient"},
    {Empty, {}},
    {Line, " The relation between two numerical characters is measured by"},
    {Line, "   their Correlation Coefficient. This varies from 1"},
    {Line, "   (perfect correlation) through 0 (wholly independent) to -1"},
    {Line, "   (inverse correlation, the larger values of one character"},
    {Line, "   matching the smaller values of the other)."},
    {Empty, {}},
    {Line, " It is possible that the calculated coefficient represents no"},
    {Line, "   more than chance variation in a sample drawn from an"},
    {Line, "   uncorrelated population. This possibility is tested,"},
    {Line, "   and significant departures from zero correlation are reported."},
    {Empty, {}},
};

// The last text is row 9 counting from 0, so ten line heights have to fit above a band that starts
// at 2400 twips.
const Sequence kGeneticsHelp = {
    {Empty, {}},
    {Heading, "Genetic Ratios"},
    {Empty, {}},
    {Line, " Chi-squared is used to compare predicted genetic ratios"},
    {Line, "   (such as 4 phenotypes segregating 9:3:3:1) with observed"},
    {Line, "   phenotype frequencies."},
    {Empty, {}},
    {Line, " The prediction is accepted if discrepancies lie within"},
    {Line, "   the limits expected by chance. Yates' correction is"},
    {Line, "   applied when Degrees of Freedom = 1."},
    {Empty, {}},
};

// The longest of the tables that end in an Empty row: 20 operations, with the last text in row 18.
const Sequence kContingencyHelp = {
    {Empty, {}},
    {Heading, "Contingency table"},
    {Empty, {}},
    {Line, " Correlation between two multistate characters is assessed by means"},
    {Line, "   of a contingency table. This is a table (usually 2x2) in which"},
    {Line, "   the states of one character are rows, and of the other columns."},
    {Line, "   Each cell contains the number of specimens displaying that"},
    {Line, "   combination of states."},
    {Empty, {}},
    {Line, " Chi-squared is a measure of the difference between the observed"},
    {Line, "   numbers entered in the table and those expected if the characters"},
    {Line, "   were fully independent.  It is zero if they are the same, but"},
    {Line, "   some tolerance must be allowed for chance variation in the sample."},
    {Line, "   Correlation is inferred if this tolerance level is significantly"},
    {Line, "   exceeded."},
    {Empty, {}},
    {Line, " Results are unreliable if expected values are very low: the program"},
    {Line, "   warns if any are < 1, or more than 20% are < 5. Yates' correction"},
    {Line, "   is applied when Degrees of Freedom = 1."},
    {Empty, {}},
};

// What a help window is, as the user meets it: the Help entry that opens it, its look
// in twips, its heading column and the text it prints.
struct HelpCase {
    // Key under which the program finds the window, also the tag of the test row.
    QString name;
    // Object name of the action on the main window, not the text the user reads.
    QString entry;
    QString caption;
    // Size of the client area in twips, without the window frame.
    QSize client;
    // Column of the heading counted from 1: column 28 starts 27 average character widths from the
    // left.
    int column;
    // Kept per case because the band is not named alike in every window.
    QString bandName;
    Place band;
    // Top left corner only, in twips; the button's size is the same in all windows and stands in
    // the test.
    QPoint cancel;
    // Points to one of the tables above, which live as long as the program; nothing is owned here.
    const Sequence* printed;
};

// The rows of the tests hold addresses of these elements, so the array has to outlive every test
// run. In the first case the band spans 4320 to 5055, the full client height, and the button at
// 4440 lies inside it.
const HelpCase kCases[] = {
    {WindowNames::frmGeneralHelp,
     "mnuGeneral",
     "General Help menu",
     {5550, 5055},
     28,
     "sha1",
     {0, 4320, 5535, 735},
     {2160, 4440},
     &kGeneralHelp},
    {WindowNames::frmMeanHelp,
     "mnuMeanandStandardDeviation",
     "Mean and Standard Deviation Help",
     {5535, 5565},
     22,
     "sha1",
     {0, 4800, 5535, 735},
     {2040, 4920},
     &kMeanHelp},
    {WindowNames::frmtTestHelp,
     "mnutTest",
     "t Test Help Menu",
     {4575, 3495},
     24,
     "sha1",
     {0, 2760, 4575, 735},
     {1680, 2880},
     &ktTestHelp},
    {WindowNames::frmCorrelationHelp,
     "mnuCorrelationCoefficient",
     "Correlation Coefficient Help Menu",
     {4710, 3750},
     21,
     "sha1",
     {0, 3000, 4695, 735},
     {1800, 3120},
     &kCorrelationHelp},
    {WindowNames::frmGeneticsHelp,
     "mnuGeneticRatios",
     "Genetic Ratios Help Menu",
     {4470, 3150},
     22,
     "Shape1",
     {0, 2400, 4455, 735},
     {1680, 2520},
     &kGeneticsHelp},
    {WindowNames::frmContingencyHelp,
     "mnuContingencyTable",
     "Contingency Table Help Menu",
     {5070, 4830},
     25,
     "sha1",
     {0, 4080, 5055, 735},
     {1920, 4200},
     &kContingencyHelp},
};

void AddCases() {
    QTest::addColumn<const HelpCase*>("help");
    // The loop variable must stay a reference. With a copy, each row would store the address of a
    // local that is gone when the test reads it.
    for (const HelpCase& c : kCases)
        QTest::newRow(qPrintable(c.name)) << &c;
}

// The program on its main window, with a help window opened from the Help menu.
struct OpenHelp {
    // Must be declared before main: members are initialised in this order, and main is fetched
    // from program.
    Program program;
    frmSwitchboard& main = program.window<frmSwitchboard>(WindowNames::frmSwitchboard);

    HelpWindow& open(const HelpCase& c) {
        // Runs the action without opening the menu. The entry must exist, since the result of
        // findChild is used unchecked, and trigger() has to return while the help window is still
        // up or the test would never go on.
        main.findChild<QAction*>(c.entry)->trigger();
        return program.window<HelpWindow>(c.name);
    }
};

// The windows visible while the help window stands over the main window, in name order.
QStringList HelpOverMain(const HelpCase& c) {
    // Sorted here because the help window's name varies, and with it its place next to the main
    // window's.
    QStringList names{c.name, WindowNames::frmSwitchboard};
    names.sort();
    return names;
}

QFontMetrics StandardMetrics() {
    // Must be the font the windows print with. Positions follow from its metrics, so the tests
    // hold whatever size the font has on the machine.
    return QFontMetrics(Look::StandardFont());
}

// Whether anything but the white background shows in this part of the window.
bool HasInk(const QImage& image, const QRect& area) {
    // QRect's bottom() and right() are the last row and column inside the area, hence <=. The area
    // must lie within the image. Any shade other than pure white counts as ink, so smoothed edges
    // of letters do too.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != Look::kWhite)
                return true;
    return false;
}

} // namespace

// Lets the pointer travel as a test data column. The macro has to stand at global scope, so it
// follows the unnamed namespace.
Q_DECLARE_METATYPE(const HelpCase*)

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void opensOverTheMainWindowAsDesigned_data() { AddCases(); }
    void opensOverTheMainWindowAsDesigned();
    void printsItsTextLineByLine_data() { AddCases(); }
    void printsItsTextLineByLine();
    void showingAgainPrintsOnceFromTheTop_data() { AddCases(); }
    void showingAgainPrintsOnceFromTheTop();
    void mainWindowIsInertUntilCancel_data() { AddCases(); }
    void mainWindowIsInertUntilCancel();
    // Has no _data partner, because its pixel areas are measured for the first case only.
    void textSurvivesRepaintAndCancelWipesIt();
};

void TestHelp::opensOverTheMainWindowAsDesigned() {
    QFETCH(const HelpCase*, help);
    OpenHelp s;
    HelpWindow& window = s.open(*help);
    QCOMPARE(s.program.visibleWindows(), HelpOverMain(*help));
    QCOMPARE(s.program.activeWindow(), help->name);
    QCOMPARE(window.windowTitle(), help->caption);
    QCOMPARE(window.client()->size(),
             QSize(Twips(help->client.width()), Twips(help->client.height())));
    QCOMPARE(window.palette().color(QPalette::Window), Look::kWhite);
    // Differing limits mean that the user can resize the window.
    QVERIFY(window.minimumSize() != window.maximumSize());
    // Without a close button or system menu, the frame offers no way to close the window and
    // leaves that to Cancel.
    QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(window.windowFlags() & Qt::WindowSystemMenuHint));

    auto* band = window.findChild<Shape*>(help->bandName);
    QVERIFY(band != nullptr);
    QCOMPARE(band->geometry(), ToPixels(help->band));
    QCOMPARE(band->fill(), Look::kBlue);

    QCOMPARE(window.cmdCancel->objectName(), QString("cmdCancel"));
    QCOMPARE(window.cmdCancel->text(), QString("&Cancel"));
    QCOMPARE(window.cmdCancel->geometry(),
             ToPixels({help->cancel.x(), help->cancel.y(), 1215, 495}));
    QCOMPARE(window.cmdCancel->font(), Look::ButtonFont());
    // The button has the focus but is not a default button, so Enter is not routed to it as a
    // dialog's default would be.
    QVERIFY(!window.cmdCancel->isDefault() && !window.cmdCancel->autoDefault());
    QCOMPARE(window.focusWidget(), window.cmdCancel);
    // The button stands in front of the band.
    const QObjectList stack = window.client()->children();
    // Qt paints sibling widgets in the order of the child list, so the later one covers the
    // earlier.
    QVERIFY(stack.indexOf(band) < stack.indexOf(window.cmdCancel));
}

void TestHelp::printsItsTextLineByLine() {
    QFETCH(const HelpCase*, help);
    OpenHelp s;
    HelpWindow& window = s.open(*help);
    const QFontMetrics metrics = StandardMetrics();
    const std::vector<PrintedLine>& printed = window.printed();
    // Comes before the loop because a mismatch ends the test here, which keeps index i valid in
    // both lists.
    QCOMPARE(printed.size(), help->printed->size());
    for (std::size_t i = 0; i < printed.size(); ++i) {
        const Print& expected = (*help->printed)[i];
        const int row = static_cast<int>(i);
        QCOMPARE(printed[i].kind, expected.kind);
        QCOMPARE(printed[i].text, expected.text);
        // Only headings are moved to the right. The column counts from 1, so column 22 gives 21
        // average character widths.
        const int left =
            expected.kind == Heading ? (help->column - 1) * metrics.averageCharWidth() : 0;
        // Empty rows take a full line too: the heading is in row 1 and the first paragraph starts
        // in row 3.
        QCOMPARE(printed[i].position, QPoint(left, row * metrics.lineSpacing()));
    }

    // The last line of text ends above the band.
    auto lastText = std::find_if(printed.rbegin(), printed.rend(),
                                 [](const PrintedLine& line) { return !line.text.isEmpty(); });
    QVERIFY(lastText != printed.rend());
    // The bottom is one line height below the last text's top. In the t test window that text is
    // row 12, so 13 line heights must end at or above the band.
    const int textBottom = lastText->position.y() + metrics.lineSpacing();
    const int bandTop = window.findChild<Shape*>(help->bandName)->geometry().top();
    QVERIFY2(textBottom <= bandTop,
             qPrintable(
                 QString("text ends at %1 px, band starts at %2 px").arg(textBottom).arg(bandTop)));
}

void TestHelp::showingAgainPrintsOnceFromTheTop() {
    QFETCH(const HelpCase*, help);
    OpenHelp s;
    HelpWindow& window = s.open(*help);
    // Has to be a copy: printed() returns the window's own list, which Cancel empties.
    const std::vector<PrintedLine> first = window.printed();
    const QPoint place = window.pos();

    Click(window.cmdCancel);
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QVERIFY(window.printed().empty());

    // Comparing addresses shows that the same window object is used again and not a second one
    // made.
    QCOMPARE(&s.open(*help), &window);
    // Lines added to an old list would double it, and a start below the top would shift the
    // positions; either breaks this equality.
    QVERIFY(window.printed() == first);
    QCOMPARE(window.pos(), place);
}

void TestHelp::mainWindowIsInertUntilCancel() {
    QFETCH(const HelpCase*, help);
    OpenHelp s;
    HelpWindow& window = s.open(*help);
    const std::size_t lines = window.printed().size();

    // Tries three ways into the main window: an option, the OK button and the menu bar. The checks
    // that follow expect no trace of any of them, neither a changed choice nor an open menu nor an
    // input window created in the background.
    Click(s.main.OptChoice[2]);
    Click(s.main.cmdOK);
    QTest::mouseClick(s.main.findChild<QMenuBar*>(), Qt::LeftButton, {}, QPoint(10, 5));
    QVERIFY(s.main.OptChoice[0]->isChecked());
    QVERIFY(!s.main.mnuHelp->isVisible());
    QVERIFY(!s.program.model.isCreated(WindowNames::frmInput));
    QCOMPARE(s.program.visibleWindows(), HelpOverMain(*help));
    QCOMPARE(window.printed().size(), lines);

    // The same click on OK works once the help window is gone. This shows that it was the open
    // window that held the earlier clicks back, and not a click that missed its target.
    Click(window.cmdCancel);
    Click(s.main.cmdOK);
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmInput)});
}

void TestHelp::textSurvivesRepaintAndCancelWipesIt() {
    OpenHelp s;
    HelpWindow& window = s.open(kCases[0]);
    const QFontMetrics metrics = StandardMetrics();
    // The first paragraph's first line, and the strip beside the heading's left.
    const QRect firstLine(0, 3 * metrics.lineSpacing(), 200, metrics.height());
    // The heading starts 27 average widths from the left, so a strip of 26 stays clear of it. Both
    // areas depend on the first case and must follow a change to its column or its opening rows.
    const QRect besideHeading(0, metrics.lineSpacing(), 26 * metrics.averageCharWidth(),
                              metrics.height());

    // The new size and the grab make the window draw itself anew, so the text has to come from
    // what it has kept and not from pixels left on the screen.
    window.resize(window.width() + 60, window.height() + 40);
    QImage image = window.grab().toImage();
    QVERIFY(HasInk(image, firstLine));
    QVERIFY(!HasInk(image, besideHeading));

    Click(window.cmdCancel);
    // grab() renders a hidden widget as well, so the picture shows whether the text itself was
    // wiped.
    image = window.grab().toImage();
    QVERIFY(!HasInk(image, firstLine));
}

// Creates the application object that widgets, fonts and the simulated clicks need.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"

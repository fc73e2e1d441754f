/*
 * Works the chart window as a user does, over a results window of the test's own, and checks what
 * it draws, copies and saves. The tests build a Fixture, which selects the built chart library,
 * registers both windows and shows the results; Ctrl+G then opens the chart from the data the
 * results window holds. Saving goes either through a path chooser set by the test or through the
 * real file dialog, which a timer answers. The test of a missing library has to run first, and
 * Qt's settings go to a folder kept for the whole run.
 */
#include "app/controls.h"
#include "app/form.h"
#include "app/look.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "chart/chart_builder.h"
#include "chart/chart_geometry.h"
#include "chart/chart_library.h"
#include "chart/frm_chart.h"
#include "chart/show_chart.h"
#include "tests/support/gui_test.h"
#include "tests/support/keyboard.h"

#include <QAbstractAxis>
#include <QAbstractFileIconProvider>
#include <QAction>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

using namespace Chart;

namespace {

constexpr char kProbeName[] = "frmProbeResults";

// The worked example of the one-sample analysis: 2, 4, 4, 4, 5, 5, 7, 9.
OneSampleChart WorkedOneSample() {
    // The sum 40 over 8 values gives the mean 5; the squared deviations add up to 32, and the
    // square root of 32 / 7 is 2.13809. The limits lie 1.7875 either side of the mean, which is
    // the 95 % interval for 7 degrees of freedom.
    return {{{2, 4, 4, 4, 5, 5, 7, 9}, 5, 2.13809, {3.21250, 6.78750}}};
}

// A results window of the test's own, offering the chart of whatever data it holds now.
class ProbeResults : public Form {
public:
    explicit ProbeResults(WindowModel& model)
        : Form(model, ResultsLook(kProbeName, "Probe results", 4500, 2400)) {
        txtResult = AddResultBox(client(), "txtResult", {240, 240, 2000, 285}, nullptr);
        txtResult->setText("254.87");
        cmdExit = AddButton(client(), "cmdExit", "E&xit", {240, 1200, 1215, 495});
        // The result box is left out of the focus order, so Exit holds the focus, and the opening
        // test expects to find it there again afterwards.
        setFocusOrder({cmdExit});
        // The lambda reads data when the action runs, not when it is added, so a test can change
        // the member and open the chart again. It holds this, so it must not be called after the
        // window is gone.
        showChart = AddShowChartAction(*this, model, [this] { return data; });
    }

    ChartData data = WorkedOneSample();
    QLineEdit* txtResult;
    QPushButton* cmdExit;
    QAction* showChart;
};

// Sets up one run with the results window in front. Both members are complete before the
// constructor's body uses the model, although they are declared below it, and they are destroyed
// in reverse order, the answerer first.
struct Fixture {
    Fixture() {
        UseBuiltChartLibrary();
        model.registerWindow(kProbeName,
                             [](WindowModel& m) { return std::make_unique<ProbeResults>(m); });
        // Registering does not create the chart window: it is built when first asked for, and the
        // missing-library test relies on that.
        model.registerWindow(WindowNames::frmChart,
                             [](WindowModel& m) { return std::make_unique<frmChart>(m); });
        // Ending a run must do nothing here, as the application has to live on for the next test.
        model.setEndRunAction([] {});
        model.show(kProbeName);
    }
    ProbeResults& probe() { return model.windowAs<ProbeResults>(kProbeName); }
    // Also usable before the chart has been opened, in which case the window is created; some
    // tests give it data that way without showing it.
    frmChart& chart() { return model.windowAs<frmChart>(WindowNames::frmChart); }

    WindowModel model;
    MessageAnswerer answerer;
};

// Markers hidden from the legend are skipped, so a series that is plotted but kept out of the
// legend does not appear in the result.
QStringList LegendNames(const QChart* chart) {
    QStringList names;
    for (QLegendMarker* marker : chart->legend()->markers())
        if (marker->isVisible())
            names << marker->label();
    return names;
}

// The titles keep the order in which the chart lists its axes; the tests expect the horizontal one
// first.
QStringList AxisTitles(const QChart* chart) {
    QStringList titles;
    for (const QAbstractAxis* axis : chart->axes())
        titles << axis->titleText();
    return titles;
}

// The points of the series, in the data's own units.
template <class Series> QList<QPointF> PointsOf(const QChart* chart, const QString& name) {
    // Both name and type must match: a series of the right name but another class is passed over.
    // InDataUnits turns the plotted points back into the data's scale. No match gives an empty
    // list, which then fails against the expected points.
    for (QAbstractSeries* series : chart->series())
        if (series->name() == name)
            if (auto* xy = qobject_cast<Series*>(series))
                return InDataUnits(xy->points(), *xy);
    return {};
}

QList<QPointF> ToQt(const std::vector<Point>& points) {
    QList<QPointF> list;
    for (const Point& p : points)
        list.append({p.x, p.y});
    return list;
}

// Reads at most the given number of bytes from the start. A file that cannot be opened gives an
// empty array, so a comparison with a header fails in the ordinary way.
QByteArray Head(const QString& path, int bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(bytes);
}

// The ways in and out that the rows of the opening test combine.
enum class Opening { ContextMenu, Shortcut };
enum class Closing { CloseButton, Escape };

} // namespace

// These stand outside the unnamed namespace because the macro specialises a Qt template and has to
// be used at global scope.
Q_DECLARE_METATYPE(Opening)
Q_DECLARE_METATYPE(Closing)
Q_DECLARE_METATYPE(Chart::ChartData)

class TestChartWindow : public QObject {
    Q_OBJECT
private slots:
    // First of all: once the library has loaded it stays loaded for the run.
    void aMissingChartLibraryIsReportedAndTheResultsStay() {
        Fixture f;
        // Set after the Fixture, whose constructor selects the built library and would otherwise
        // overwrite this path.
        SetChartLibraryPath(QStringLiteral("/nonexistent/libpellacor_charts.so"));
        ProbeResults& probe = f.probe();
        Keyboard::Press(Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(f.answerer.messages.size(), 1);
        QVERIFY2(f.answerer.messages.constFirst().startsWith("Charts cannot be shown: "),
                 qPrintable(f.answerer.messages.constFirst()));
        QVERIFY(!f.model.isCreated(WindowNames::frmChart));
        QCOMPARE(VisibleWindows(), QStringList{kProbeName});
        // The message box is gone and the results window is the modal one again, so input goes to
        // it as before.
        QCOMPARE(QApplication::activeModalWidget(), &probe);
    }

    void opensOverTheResultsAndClosesBackToThemUnchanged_data() {
        QTest::addColumn<Opening>("opening");
        QTest::addColumn<Closing>("closing");
        QTest::newRow("menu, Close") << Opening::ContextMenu << Closing::CloseButton;
        QTest::newRow("Ctrl+G, Esc") << Opening::Shortcut << Closing::Escape;
    }
    void opensOverTheResultsAndClosesBackToThemUnchanged() {
        QFETCH(Opening, opening);
        QFETCH(Closing, closing);
        Fixture f;
        ProbeResults& probe = f.probe();
        // The window system reports activation through events, so this waits for it; a key pressed
        // too early could miss the window.
        QTRY_COMPARE(QApplication::activeWindow(), &probe);
        const QRect placed = probe.geometry();

        // The menu text carries its shortcut after a tab character. Choosing the entry and
        // pressing the keys must lead to the same chart window.
        if (opening == Opening::ContextMenu)
            QCOMPARE(ChooseFromContextMenu(probe.client(), kShowChartCaption).chosen,
                     QString("Show chart\tCtrl+G"));
        else
            Keyboard::Press(Qt::Key_G, Qt::ControlModifier);

        // The chart window stands over the results window, which stays in sight but inert.
        frmChart& chart = f.chart();
        QCOMPARE(VisibleWindows(), (QStringList{WindowNames::frmChart, kProbeName}));
        QCOMPARE(QApplication::activeModalWidget(), &chart);
        QCOMPARE(chart.chartView->chart()->title(),
                 QString("Mean and standard deviation: mean = 5"));
        QVERIFY(!LegendNames(chart.chartView->chart()).isEmpty());
        QTest::mouseClick(probe.cmdExit, Qt::LeftButton);
        QVERIFY(chart.isVisible());

        if (closing == Closing::CloseButton)
            Click(chart.cmdClose);
        else
            Keyboard::Press(Qt::Key_Escape);

        QCOMPARE(VisibleWindows(), QStringList{kProbeName});
        QCOMPARE(QApplication::activeModalWidget(), &probe);
        QTRY_COMPARE(QApplication::activeWindow(), &probe);
        // Place, contents and focus are all compared, since hiding the chart must leave nothing
        // changed underneath.
        QCOMPARE(probe.geometry(), placed);
        QCOMPARE(probe.txtResult->text(), QString("254.87"));
        QCOMPARE(probe.focusWidget(), probe.cmdExit);

        // Shown again, the chart is drawn from the data the window holds then.
        probe.data = CorrelationChart{{{1, 2}, {2, 1}, {3, 4}, {4, 3}, {5, 5}}, 0.8, 0.6, 0.8};
        Keyboard::Press(Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(chart.chartView->chart()->title(), QString("Correlation coefficient: r = 0.8"));
        Click(chart.cmdClose);
    }

    void eachChartNamesItsAxesAndSeries_data() {
        // The different kinds of chart travel in one column as ChartData. Axis titles and legend
        // entries are lists, so their order is checked along with their texts.
        QTest::addColumn<ChartData>("data");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("axes");
        QTest::addColumn<QStringList>("legend");
        using namespace SeriesName;
        QTest::newRow("one sample")
            << ChartData(WorkedOneSample()) << "Mean and standard deviation: mean = 5"
            << QStringList{"Value", "Number of values"}
            << QStringList{kValues, kNormalCurve, kMean, kInterval};
        // The means differ by 4, and with a variance of 5 / 3 in each sample the standard error is
        // sqrt(5 / 3 * 2 / 4), about 0.913, which gives t = -4.38.
        QTest::newRow("t test") << ChartData(TTestChart{{{1, 2, 3, 4}, 2.5, 1.29, {0.45, 4.55}},
                                                        {{5, 6, 7, 8}, 6.5, 1.29, {4.45, 8.55}},
                                                        -4.38178})
                                << "t test: t = -4.38" << QStringList{"Sample", "Value"}
                                << QStringList{kSample1, kSample2, kMeanAndInterval};
        QTest::newRow("correlation")
            << ChartData(CorrelationChart{{{1, 2}, {2, 1}, {3, 4}, {4, 3}, {5, 5}}, 0.8, 0.6, 0.8})
            << "Correlation coefficient: r = 0.8" << QStringList{"X", "Y"}
            << QStringList{kPairs, kLine};
        // Of 556 counts a 9:3:3:1 ratio expects 312.75, 104.25, 104.25 and 34.75; the squared
        // differences, each over its expected count, add up to 0.470024.
        QTest::newRow("genetic ratios")
            << ChartData(GeneticRatiosChart{{{"Phenotype 1", 315, 312.75},
                                             {"Phenotype 2", 108, 104.25},
                                             {"Phenotype 3", 101, 104.25},
                                             {"Phenotype 4", 32, 34.75}},
                                            0.470024})
            << "Genetic ratios: chi-squared = 0.47" << QStringList{"Phenotype", "Count"}
            << QStringList{kObserved, kExpected};
        // Every cell differs by 4 from its expected 10, so chi-squared is 4 * 16 / 10 = 6.4. The
        // last field of a cell is left out here, and the legend has no entry for marked cells.
        QTest::newRow("contingency, all expected counts large")
            << ChartData(ContingencyChart{
                   {{1, 1, 14, 10}, {1, 2, 6, 10}, {2, 1, 6, 10}, {2, 2, 14, 10}}, 6.4})
            << "Contingency table: chi-squared = 6.4" << QStringList{"Cell (row, column)", "Count"}
            << QStringList{kObserved, kExpected};
        // The last field is true for the two cells that expect 4, below the limit of 5, and the
        // legend gains a third entry for them.
        QTest::newRow("contingency, small expected counts marked")
            << ChartData(ContingencyChart{{{1, 1, 9, 6, false},
                                           {1, 2, 1, 4, true},
                                           {2, 1, 3, 6, false},
                                           {2, 2, 7, 4, true}},
                                          4.1})
            << "Contingency table: chi-squared = 4.1" << QStringList{"Cell (row, column)", "Count"}
            << QStringList{kObserved, kExpected, kExpectedBelow5};
    }
    void eachChartNamesItsAxesAndSeries() {
        QFETCH(ChartData, data);
        QFETCH(QString, title);
        QFETCH(QStringList, axes);
        QFETCH(QStringList, legend);
        Fixture f;
        // Set before the key press, since the action takes the data at that moment.
        f.probe().data = data;
        Keyboard::Press(Qt::Key_G, Qt::ControlModifier);
        const QChart* chart = f.chart().chartView->chart();
        QCOMPARE(chart->title(), title);
        QCOMPARE(AxisTitles(chart), axes);
        QCOMPARE(LegendNames(chart), legend);
    }

    // The plotted points are the data's own: the dots stacked in the bins, the pairs, the line.
    void plotsThePointsOfTheData() {
        Fixture f;
        // The chart is built by setData() itself, so its series can be examined without opening
        // the window.
        f.chart().setData(WorkedOneSample());
        const std::vector<double> values{2, 4, 4, 4, 5, 5, 7, 9};
        // The expected dots come from the same geometry functions, so what is checked here is that
        // the series carries them unchanged and in order.
        QCOMPARE(PointsOf<QLineSeries>(f.chart().chartView->chart(), SeriesName::kValues),
                 ToQt(DotStacks(values, HistogramBins(values))));

        const CorrelationChart pairs{{{1, 2}, {2, 1}, {3, 4}, {4, 3}, {5, 5}}, 0.8, 0.6, 0.8};
        f.chart().setData(pairs);
        // Fetched after setData(), so the test does not depend on the QChart object outliving a
        // change of data.
        const QChart* chart = f.chart().chartView->chart();
        // The pairs are held in a QLineSeries although they are separate points; a search for a
        // scatter series would return nothing.
        QCOMPARE(PointsOf<QLineSeries>(chart, SeriesName::kPairs),
                 (QList<QPointF>{{1, 2}, {2, 1}, {3, 4}, {4, 3}, {5, 5}}));
        // Slope 0.8 and intercept 0.6 over x from 1 to 5 give 0.6 + 0.8 = 1.4 and 0.6 + 4 = 4.6.
        QCOMPARE(PointsOf<QLineSeries>(chart, SeriesName::kLine),
                 (QList<QPointF>{{1, 1.4}, {5, 4.6}}));
    }

    void opensAtASensibleSizeWithinTheScreen() {
        Fixture f;
        Keyboard::Press(Qt::Key_G, Qt::ControlModifier);
        frmChart& chart = f.chart();
        // The available area leaves out panels and taskbars, and it serves as the window's upper
        // limit.
        const QSize room = chart.screen()->availableGeometry().size();
        QCOMPARE(chart.maximumSize(), room);
        QVERIFY(chart.width() >= 400 && chart.height() >= 300);
        QVERIFY(chart.width() <= room.width() && chart.height() <= room.height());
        // Limits that differ mean the user can resize the window.
        QVERIFY(chart.minimumSize() != chart.maximumSize());
        chart.resize(chart.width() + 80, chart.height() + 60);
        // The layout follows a resize through events, so the view's width is waited for and not
        // read at once.
        QTRY_VERIFY(chart.chartView->width() > 400);
        Click(chart.cmdClose);
    }

    void ctrlCCopiesTheChartAsAnImage() {
        Fixture f;
        Keyboard::Press(Qt::Key_G, Qt::ControlModifier);
        // With text put there first, a copy that did nothing yields a null image and not one left
        // by an earlier copy.
        QGuiApplication::clipboard()->setText("nothing copied");
        Keyboard::Press(Qt::Key_C, Qt::ControlModifier);
        const QImage image = QGuiApplication::clipboard()->image();
        const QChartView* view = f.chart().chartView;
        // At print resolution: 300 dots to the inch at its size on the screen.
        QVERIFY(!image.isNull());
        // Screen sizes count 96 dots to the inch, so a view 640 wide gives 640 * 300 / 96 = 2000
        // pixels. The floor of 1900 below asks for a view of about 608 or more.
        QCOMPARE(image.size(), (QSizeF(view->size()) * 300 / 96).toSize());
        QVERIFY(image.width() >= 1900);
        // QImage keeps its resolution in dots per metre: 300 / 0.0254 rounds to 11811.
        QCOMPARE(image.dotsPerMeterX(), qRound(300 / 0.0254));
        Keyboard::Press(Qt::Key_Escape);
        QCOMPARE(VisibleWindows(), QStringList{kProbeName});
    }

    void savedFilesOpenAsTheirKind_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("header");
        // The first bytes identify the format whatever the file is called, so the contents are
        // checked and not the suffix.
        QTest::newRow("PNG") << "chart.png" << QByteArray("\x89PNG\r\n\x1a\n");
        QTest::newRow("PDF") << "chart.pdf" << QByteArray("%PDF-");
        // The suffix is matched without regard to case, and the file keeps its name as given.
        QTest::newRow("PDF, upper case") << "CHART.PDF" << QByteArray("%PDF-");
    }
    void savedFilesOpenAsTheirKind() {
        QFETCH(QString, name);
        QFETCH(QByteArray, header);
        QTemporaryDir folder;
        QString path = folder.filePath(name);
        // What stood there before is replaced whole.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older file");
        old.close();

        Fixture f;
        Keyboard::Press(Qt::Key_G, Qt::ControlModifier);
        // Takes the place of the file dialog: it receives the parent and the suggested path and
        // returns the chosen one. The lambda holds path by reference, so path must live until the
        // click has been handled.
        f.chart().setPathChooser([&](QWidget*, const QString&) { return path; });
        Click(f.chart().cmdSaveChart);
        QCOMPARE(f.answerer.messages, QStringList());
        QCOMPARE(Head(path, static_cast<int>(header.size())), header);
        // Far above the 13 bytes of the old text, so more than a header has been written.
        QVERIFY(QFileInfo(path).size() > 1000);
        // The chosen name is the one file in the folder, so a temporary file used on the way has
        // been renamed or removed.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{name});
        QVERIFY(f.chart().isVisible());
    }

    void aFailedSaveSaysSoAndLeavesNothing_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("no such folder") << "/nonexistent-pellacor-folder/deeper";
        QTest::newRow("read-only file system") << "/proc";
        QTest::newRow("folder without write permission") << "";
    }
    void aFailedSaveSaysSoAndLeavesNothing() {
        QFETCH(QString, folder);
        // Made for each row, but closed to writing and used just for the one that names no folder.
        QTemporaryDir locked;
        if (folder.isEmpty()) {
            // Root may write anywhere: only another user meets a folder closed to writing.
            if (geteuid() == 0)
                QSKIP("run as root, who may write into any folder");
            // The owner may list and enter the folder but not write, so creating a file fails
            // while the listing further down still works.
            QVERIFY(QFile::setPermissions(locked.path(),
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            folder = locked.path();
        }
        QString path = QDir(folder).filePath("chart.png");

        Fixture f;
        Keyboard::Press(Qt::Key_G, Qt::ControlModifier);
        f.chart().setPathChooser([&](QWidget*, const QString&) { return path; });
        Click(f.chart().cmdSaveChart);

        QCOMPARE(f.answerer.messages.size(), 1);
        // The message must name the full path; the reason after the colon is left open, as it can
        // differ from row to row.
        QVERIFY2(f.answerer.messages[0].startsWith("The chart was not saved to " + path + ": "),
                 qPrintable(f.answerer.messages[0]));
        QVERIFY(!QFileInfo::exists(path));
        // Not even the half-written file the save began with.
        QCOMPARE(QDir(folder).entryList({"chart*"}, QDir::AllEntries | QDir::Hidden),
                 QStringList());
        // The message answered, the chart window still takes input.
        QCOMPARE(QApplication::activeModalWidget(), &f.chart());
        // Write permission is given back so that QTemporaryDir can clear the folder away when it
        // is destroyed.
        QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
    }

    void theNextSaveIsOfferedTheFolderOfTheLast() {
        Fixture f;
        Keyboard::Press(Qt::Key_G, Qt::ControlModifier);
        QStringList offered;
        // No path is set at first, so the first save is given up and writes nothing. The chooser
        // reads the variable anew at each click, which lets the steps below steer it.
        QString path;
        f.chart().setPathChooser([&](QWidget*, const QString& suggested) {
            offered << suggested;
            return path;
        });
        // At first the pictures folder or home, whatever folder the program started in.
        Click(f.chart().cmdSaveChart);
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        // Either folder passes, as a system may lack a pictures folder. value(0) gives an empty
        // string and no error if the chooser was not asked at all.
        QVERIFY2(
            QStringList({QDir(pictures).filePath("chart.png"), QDir::home().filePath("chart.png")})
                .contains(offered.value(0)),
            qPrintable(offered.value(0)));

        QTemporaryDir folder;
        path = folder.filePath("leaves.png");
        Click(f.chart().cmdSaveChart);
        // A failed save leaves the offer where it was.
        path = "/nonexistent-pellacor-folder/chart.png";
        Click(f.chart().cmdSaveChart);
        path.clear();
        Click(f.chart().cmdSaveChart);
        // The third and fourth saves are both offered chart.png in the folder of leaves.png: the
        // folder is remembered, the file name is not, and the failed save in between changes
        // nothing. The single message belongs to that failed save.
        QCOMPARE(offered.mid(2), QStringList(2, folder.filePath("chart.png")));
        QCOMPARE(f.answerer.messages.size(), 1);
    }

    // Some files never answer a read (most under /proc): the dialog must name every file
    // without reading it, or it would wait on one for good.
    void theFileDialogNamesFilesWithoutReadingThem() {
        QTemporaryDir folder;
        // PNG contents under a name without a suffix: a provider that read the file would call it
        // an image, one that goes by the name calls it File.
        QFile noSuffix(folder.filePath("picture"));
        QVERIFY(noSuffix.open(QIODevice::WriteOnly));
        noSuffix.write("\x89PNG\r\n\x1a\n");
        noSuffix.close();

        Fixture f;
        Keyboard::Press(Qt::Key_G, Qt::ControlModifier);
        QString type = "no file dialog";
        // The click on Save does not return while the dialog is open, so the timer is started
        // first and fires inside the dialog's event loop, 200 milliseconds later. If no dialog is
        // there by then, type keeps its first text and the comparison fails.
        QTimer inspector;
        inspector.setSingleShot(true);
        QObject::connect(&inspector, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            type = dialog->iconProvider()->type(QFileInfo(noSuffix.fileName()));
            // Closing the dialog is what lets the click return.
            dialog->reject();
        });
        inspector.start(200);
        Click(f.chart().cmdSaveChart);
        QCOMPARE(type, QString("File"));
        QCOMPARE(QApplication::activeModalWidget(), &f.chart());
    }

    void aChangeOfMindWritesNothing() {
        Fixture f;
        Keyboard::Press(Qt::Key_G, Qt::ControlModifier);
        // Returning no path must pass in silence, which would look the same if nobody had asked;
        // this flag proves that the chooser was reached.
        bool asked = false;
        f.chart().setPathChooser([&](QWidget*, const QString&) {
            asked = true;
            return QString();
        });
        Click(f.chart().cmdSaveChart);
        QVERIFY(asked);
        QCOMPARE(f.answerer.messages, QStringList());
    }

    // The real dialog: the filter chosen decides the format and the suffix, and Qt's shared
    // settings file is neither read nor written.
    void theSaveDialogWritesWhatItsFilterSaysAndNothingElse_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("header");
        const QByteArray png("\x89PNG\r\n\x1a\n");
        const QByteArray pdf("%PDF-");
        QTest::newRow("PNG, no suffix") << "PNG image (*.png)"
                                        << "leaves"
                                        << "leaves.png" << png;
        QTest::newRow("PDF, no suffix") << "PDF document (*.pdf)"
                                        << "leaves"
                                        << "leaves.pdf" << pdf;
        // A typed suffix that fits the filter is kept whatever its case, and nothing is added.
        QTest::newRow("PDF, its suffix") << "PDF document (*.pdf)"
                                         << "leaves.PDF"
                                         << "leaves.PDF" << pdf;
        // The filter outranks the typed suffix: .pdf is added after .png and the contents are PDF,
        // so name and format agree.
        QTest::newRow("PDF, another suffix") << "PDF document (*.pdf)"
                                             << "leaves.png"
                                             << "leaves.png.pdf" << pdf;
    }
    void theSaveDialogWritesWhatItsFilterSaysAndNothingElse() {
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QByteArray, header);
        // A settings file another Qt program left, naming a folder of its own.
        const QString config = configHome_.filePath("QtProject.conf");
        // Qt's own file dialog keeps its history and last folder in this file, below
        // XDG_CONFIG_HOME, which initTestCase has pointed to the test's folder.
        QFile settings(config);
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[FileDialog]\nhistory=file:///elsewhere-pellacor-test\n"
                       "lastVisited=file:///elsewhere-pellacor-test\n");
        settings.close();
        // Read after close(), which writes out what was buffered; 4096 bytes are more than the
        // whole file.
        const QByteArray before = Head(config, 4096);
        QTemporaryDir folder;

        Fixture f;
        Keyboard::Press(Qt::Key_G, Qt::ControlModifier);
        QStringList history{"no file dialog"};
        // As in the test of file names, the timer has to run before the click, because the click
        // ends when the dialog does.
        QTimer user;
        user.setSingleShot(true);
        QObject::connect(&user, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            history = dialog->history();
            dialog->setDirectory(folder.path());
            dialog->selectNameFilter(filter);
            // fileNameEdit is an object name inside Qt's own dialog; a native dialog of the
            // desktop would have no such child.
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(typed);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // through the cast it still reaches the file dialog's own version.
            static_cast<QDialog*>(dialog)->accept(); // as the Save button does
        });
        user.start(200);
        Click(f.chart().cmdSaveChart);

        QCOMPARE(f.answerer.messages, QStringList());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
        QCOMPARE(Head(folder.filePath(written), static_cast<int>(header.size())), header);
        QVERIFY(!history.join(u' ').contains("elsewhere-pellacor-test"));
        // Unchanged contents and no other entry in the folder: the dialog has neither saved its
        // state nor left a second file behind.
        QCOMPARE(Head(config, 4096), before);
        QCOMPARE(QDir(configHome_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"QtProject.conf"});
    }

    // "Replace?" answered yes over a device or a named pipe replaces nothing.
    void onlyANewOrARegularFileIsWritten() {
        QTemporaryDir folder;
        const QString pipe = folder.filePath("chart.png");
        // Opening a pipe for writing normally waits until someone reads from it, so a save that
        // did not look at the kind of file first could hang here.
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        Fixture f;
        Keyboard::Press(Qt::Key_G, Qt::ControlModifier);
        // A pipe, a device and a folder in turn. The chooser is set again in each round because it
        // refers to the loop's own path.
        for (const QString& path : {pipe, QStringLiteral("/dev/null"), folder.path()}) {
            f.chart().setPathChooser([&](QWidget*, const QString&) { return path; });
            Click(f.chart().cmdSaveChart);
        }
        QCOMPARE(f.answerer.messages,
                 QStringList({"The chart was not saved to " + pipe +
                                  ": it is not a file that a chart can replace.",
                              "The chart was not saved to /dev/null: it is not a file that a "
                              "chart can replace.",
                              "The chart was not saved to " + folder.path() +
                                  ": it is not a file that a chart can replace."}));
        // The pipe is still there and still not a regular file, so no image has replaced it.
        QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
        // QDir::System is needed for a pipe to be listed at all. The single entry shows that no
        // temporary file was left beside it.
        QCOMPARE(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
            QStringList{"chart.png"});
    }

    // With a home that is not there, the offer never falls back to the start-up folder.
    void aMissingHomeIsNeverTheWorkingFolder() {
        // The environment and the current folder belong to the whole process. Both are put back
        // before the comparison at the end, because a failing comparison returns at once and would
        // leave later tests with a home that does not exist.
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", "/nonexistent-pellacor-home");
        QTemporaryDir startedIn;
        const QString before = QDir::currentPath();
        // A current folder of its own, so that an offer made from it would differ from the
        // expected one.
        QDir::setCurrent(startedIn.path());
        Fixture f;
        Keyboard::Press(Qt::Key_G, Qt::ControlModifier);
        QString offered;
        f.chart().setPathChooser([&](QWidget*, const QString& suggested) {
            offered = suggested;
            return QString();
        });
        Click(f.chart().cmdSaveChart);
        QDir::setCurrent(before);
        qputenv("HOME", home);
        // With the home gone, the root folder is offered. The chooser returned no path, so nothing
        // is written there.
        QCOMPARE(offered, QDir(QDir::rootPath()).filePath("chart.png"));
    }

    // However small the screen is in logical pixels, the window and its buttons stay on it.
    void fitsTheScreenWhateverTheScale() {
        Fixture f;
        Keyboard::Press(Qt::Key_G, Qt::ControlModifier);
        frmChart& chart = f.chart();
        const QRect room = chart.screen()->availableGeometry();
        // Where the two limits cross, Qt lets the minimum win, which on a small screen would push
        // the window past the edges.
        QVERIFY(chart.minimumSize().width() <= chart.maximumSize().width());
        QVERIFY(chart.minimumSize().height() <= chart.maximumSize().height());
        const auto shown = [](const QRect& r) {
            return QStringLiteral("%1x%2 at %3,%4")
                .arg(r.width())
                .arg(r.height())
                .arg(r.x())
                .arg(r.y());
        };
        // frameGeometry() includes the title bar and border, which have to fit as well.
        QVERIFY2(room.contains(chart.frameGeometry()),
                 qPrintable(shown(chart.frameGeometry()) + " on " + shown(room)));
        // A button's position is relative to its parent, so it is mapped to the chart window
        // before the rectangles are compared.
        for (const QPushButton* button : {chart.cmdSaveChart, chart.cmdClose})
            QVERIFY(chart.rect().contains(QRect(button->mapTo(&chart, QPoint()), button->size())));
        Click(chart.cmdClose);
    }

    // Positive data, with a margin or a Normal curve reaching below zero, keep their axes at or
    // above zero.
    void positiveDataIsDrawnFromZeroUp_data() {
        QTest::addColumn<ChartData>("data");
        // One deviation below the mean is already 7 - 12.7 = -5.7, so the curve alone would take
        // the axis below zero.
        QTest::newRow("one sample, its curve below zero")
            << ChartData{OneSampleChart{{{1, 1, 1, 2, 30}, 7, 12.7, {0.5, 22.8}}}};
        // A margin of 5 % of the span would start x at 10000 - 49500 and y at 1 - 4.45, both
        // negative.
        QTest::newRow("pairs near zero") << ChartData{
            CorrelationChart{{{1e4, 1}, {5e5, 40}, {1e6, 90}, {2e5, 3}}, 0.9, 9e-5, 0}};
    }
    void positiveDataIsDrawnFromZeroUp() {
        QFETCH(ChartData, data);
        Fixture f;
        f.chart().setData(data);
        for (QAbstractAxis* axis : f.chart().chartView->chart()->axes()) {
            // The axes carry their ticks as categories with text labels. endValue("0") tells where
            // the label 0 stands in axis units, and the axis must begin exactly there, with no
            // tick before it.
            auto* ticks = qobject_cast<QCategoryAxis*>(axis);
            QVERIFY(ticks != nullptr);
            QCOMPARE(ticks->categoriesLabels().constFirst(), QString("0"));
            QCOMPARE(ticks->min(), ticks->endValue("0"));
        }
    }

    // Qt Test calls this before the first test wherever it stands in the class, so the variable is
    // set before a file dialog is made.
    void initTestCase() {
        // Qt's settings of this run go to a folder of the test's own, where they can be seen.
        QVERIFY(configHome_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome_.path()));
    }

private:
    // Lives as long as the test object, and so through the whole run; the folder is removed with
    // it.
    QTemporaryDir configHome_;
};

QTEST_MAIN(TestChartWindow)
#include "tst_chart_window.moc"

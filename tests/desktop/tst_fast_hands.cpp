// A user faster than the program: values typed ahead with the access keys, keys that pile up
// while the program is busy, buttons pressed in a row before the first has finished, and a
// double-click where one click was meant.

#include "app/frm_switchboard.h"
#include "app/window_names.h"
#include "correlation/frm_correlation.h"
#include "one_sample/frm_input.h"
#include "program/analyses.h"
#include "tests/support/gui_test.h"
#include "tests/support/keyboard.h"
#include "two_sample/frm_samples.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <optional>

using namespace std::chrono_literals;

namespace {

using Values = QList<QStringList>;

constexpr std::size_t kOneSample = 0;
constexpr std::size_t kTwoSamples = 1;
constexpr std::size_t kPaired = 2;
constexpr std::size_t kStayOnMainWindow = 99;

// What the entry window has counted so far: the values and, where the window shows it to the
// test, the sum of the first box's.
struct Counted {
    int values;
    std::optional<float> sumOfFirst;
};

Counted CountedBy(Program& program, std::size_t option) {
    switch (option) {
    case kOneSample: {
        const auto& w = program.window<frmInput>(WindowNames::frmInput);
        return {w.N, w.Sum1};
    }
    case kTwoSamples: {
        const auto& w = program.window<frmSamples>(WindowNames::frmSamples);
        return {w.NA, w.SumA1};
    }
    default: {
        return {program.window<frmCorrelation>(WindowNames::frmCorrelation).N, std::nullopt};
    }
    }
}

QString EntryWindow(std::size_t option) {
    return QString::fromUtf8(Analyses()[option].choice.entryWindow);
}

// Each value typed where the focus is, the boxes of a pair one Tab apart, and entered with
// Enter's access key.
FastHands TypedWithAccessKeys(const Values& values) {
    FastHands hands;
    for (const QStringList& boxes : values) {
        for (qsizetype b = 0; b < boxes.size(); ++b) {
            if (b > 0)
                hands.press(Qt::Key_Tab);
            hands.type(boxes[b]);
        }
        hands.accessKey('e');
    }
    return hands;
}

// Inputs written as words: "alt+c" an access key, "return" the key, "click:cmdCancel" the
// mouse on a button, "reader:cmdCancel" a screen reader's press action. Buttons are those of
// the window in front when the inputs are planned, that is before any of them is sent.
FastHands Planned(Program& program, const QString& inputs) {
    FastHands hands;
    Form& front = program.model.window(program.activeWindow());
    for (const QString& input : inputs.split(' ')) {
        const QString target = input.section(':', 1);
        if (input.startsWith(QStringLiteral("alt+")))
            hands.accessKey(input.back().toLatin1());
        else if (input == QStringLiteral("return"))
            hands.press(Qt::Key_Return);
        else if (input.startsWith(QStringLiteral("click:")))
            hands.click(front.findChild<QPushButton*>(target));
        else if (input.startsWith(QStringLiteral("reader:")))
            hands.pressForScreenReader(front.findChild<QPushButton*>(target));
        else
            qFatal("no such input: %s", qPrintable(input));
    }
    return hands;
}

} // namespace

class TestFastHands : public QObject {
    Q_OBJECT
private slots:
    void valuesTypedAheadAreEachCounted_data();
    void valuesTypedAheadAreEachCounted();
    void buttonsPressedInARowLeaveOneWindowInFront_data();
    void buttonsPressedInARowLeaveOneWindowInFront();
    void doubleClickOnCalculateKeepsSampleOne();
};

void TestFastHands::valuesTypedAheadAreEachCounted_data() {
    QTest::addColumn<std::size_t>("option");
    QTest::addColumn<Values>("values");
    QTest::addColumn<bool>("programStalls");
    QTest::addColumn<QString>("calculateShows");

    const Values twoAndFour = {{"2"}, {"4"}};
    const Values fourValues = {{"2"}, {"4"}, {"6"}, {"8"}};
    const Values fivePairs = {{"1", "2"}, {"2", "4"}, {"3", "5"}, {"4", "4"}, {"5", "6"}};
    QTest::newRow("one sample, 2 and 4 without a pause")
        << kOneSample << twoAndFour << false << QString();
    QTest::newRow("one sample, four values while the program stalls")
        << kOneSample << fourValues << true << QString(WindowNames::frmResultsMeanStandard);
    QTest::newRow("two samples, four values without a pause")
        << kTwoSamples << fourValues << false << QString();
    QTest::newRow("paired, five pairs without a pause")
        << kPaired << fivePairs << false << QString(WindowNames::frmResultsCorrCoeff);
    QTest::newRow("paired, five pairs while the program stalls")
        << kPaired << fivePairs << true << QString(WindowNames::frmResultsCorrCoeff);
}

void TestFastHands::valuesTypedAheadAreEachCounted() {
    QFETCH(std::size_t, option);
    QFETCH(Values, values);
    QFETCH(bool, programStalls);
    QFETCH(QString, calculateShows);

    Program program;
    Form& entry = program.openAnalysis<Form>(option, EntryWindow(option));
    QVERIFY(Settle());
    const FastHands hands = TypedWithAccessKeys(values);
    if (programStalls)
        hands.sendDuringStall(2s, 60ms);
    else
        hands.send();

    QCOMPARE(program.answerer.messages, QStringList());
    const Counted counted = CountedBy(program, option);
    QCOMPARE(counted.values, values.size());
    float sum = 0;
    for (const QStringList& boxes : values)
        sum += boxes.front().toFloat();
    if (counted.sumOfFirst)
        QCOMPARE(*counted.sumOfFirst, sum);
    for (const QLineEdit* box : entry.findChildren<QLineEdit*>())
        QCOMPARE(box->text(), QString());

    if (calculateShows.isEmpty())
        return;
    auto* calculate = entry.findChild<QPushButton*>(QStringLiteral("cmdCalculate"));
    FastHands().accessKey(AccessKeyOf(calculate->text())).send();
    QCOMPARE(program.answerer.messages, QStringList());
    QCOMPARE(program.visibleWindows(), QStringList{calculateShows});
    if (option == kPaired) // the five pairs as typed: r = 8 / sqrt(10 * 8.8)
        QCOMPARE(qRound(program.window<frmCorrelation>(EntryWindow(option)).R * 1000), 853);
}

void TestFastHands::buttonsPressedInARowLeaveOneWindowInFront_data() {
    QTest::addColumn<std::size_t>("option");
    QTest::addColumn<int>("valuesFirst");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("inFront");
    QTest::addColumn<QStringList>("messages");

    // In the paired window Calculate is "C&alculate" and Cancel "&Cancel"; in the one-sample
    // window they are "&Calculate" and "C&ancel", and Cancel is enabled only before the first
    // value.
    const QString results = WindowNames::frmResultsCorrCoeff;
    QTest::newRow("Calculate then Cancel by access keys")
        << kPaired << 4 << "alt+a alt+c" << results << QStringList();
    QTest::newRow("Calculate then Cancel by mouse")
        << kPaired << 4 << "click:cmdCalculate click:cmdCancel" << results << QStringList();
    QTest::newRow("Calculate then Cancel by a screen reader")
        << kPaired << 4 << "reader:cmdCalculate reader:cmdCancel" << results << QStringList();
    // Too few values keep the window; the Cancel typed ahead meets the message box.
    QTest::newRow("one sample, Calculate then Cancel with too few values")
        << kOneSample << 0 << "alt+c alt+a" << QString(WindowNames::frmInput)
        << QStringList{QStringLiteral("Insufficient data.")};
    QTest::newRow("OK, then Help and Return") << kStayOnMainWindow << 0 << "alt+o alt+h return"
                                              << QString(WindowNames::frmInput) << QStringList();
    // A screen reader's press comes a moment later, when the help window is already in front.
    QTest::newRow("OK by a screen reader, then Help and Return")
        << kStayOnMainWindow << 0 << "reader:cmdOK alt+h return"
        << QString(WindowNames::frmGeneralHelp) << QStringList();
}

void TestFastHands::buttonsPressedInARowLeaveOneWindowInFront() {
    QFETCH(std::size_t, option);
    QFETCH(int, valuesFirst);
    QFETCH(QString, inputs);
    QFETCH(QString, inFront);
    QFETCH(QStringList, messages);

    Program program;
    if (option != kStayOnMainWindow) {
        Form& entry = program.openAnalysis<Form>(option, EntryWindow(option));
        const QList<QLineEdit*> boxes = entry.findChildren<QLineEdit*>();
        for (int i = 1; i <= valuesFirst; ++i) {
            for (qsizetype b = 0; b < boxes.size(); ++b)
                Type(boxes[b], QString::number(i * (i + b)));
            Click(entry.findChild<QPushButton*>(QStringLiteral("cmdEnter")));
        }
        QCOMPARE(CountedBy(program, option).values, valuesFirst);
    }
    QVERIFY(Settle());
    Planned(program, inputs).send();

    QStringList visible{inFront};
    if (inFront == QString(WindowNames::frmGeneralHelp))
        visible << WindowNames::frmSwitchboard; // inert beneath it
    QCOMPARE(program.visibleWindows(), visible);
    QCOMPARE(program.activeWindow(), inFront);
    QCOMPARE(program.answerer.unclosable, QStringList());
    QCOMPARE(program.answerer.messages, messages);
}

void TestFastHands::doubleClickOnCalculateKeepsSampleOne() {
    Program program;
    auto& samples = program.openAnalysis<frmSamples>(kTwoSamples, WindowNames::frmSamples);
    EnterValues(samples.txtValue, samples.cmdEnter, {"3", "4", "5", "6"});
    QTest::mouseDClick(samples.cmdCalculate, Qt::LeftButton);
    QVERIFY(Settle());

    QCOMPARE(samples.cmdCalculate->text(), QString("Calculate values for Sample 2"));
    QCOMPARE(program.answerer.messages, QStringList());
    QCOMPARE(samples.NA, 4);
    EnterValues(samples.txtValue, samples.cmdEnter, {"7", "8", "9", "10"});
    Click(samples.cmdCalculate);
    QCOMPARE(program.visibleWindows(), QStringList{QString(WindowNames::frmtTestResults)});
}

QTEST_MAIN(TestFastHands)
#include "tst_fast_hands.moc"

// Nothing the windows show is cut off, at the scale factor and in the language this run was
// started with (QT_SCALE_FACTOR: the test runs at 1, 1.5 and 2; LANG: in each of the program's
// languages): every caption, label, option, button and
// frame title fits the room its control gives it, every help line fits its window, and every
// result box shows its whole text from its first character, whatever figure it is given.

#include "app/caption_fit.h"
#include "app/controls.h"
#include "app/form.h"
#include "app/interface_language.h"
#include "app/result_box_fit.h"
#include "app/window_names.h"
#include "help/help_window.h"
#include "tests/desktop/worked_examples.h"
#include "tests/support/gui_test.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QtMath>

#include <map>

namespace {

// A caption as drawn: an "&" marks the next character as the access key and is not shown.
QString Drawn(const QString& caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

QString WithoutTrailingBlanks(QString text) {
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

QString Where(const QWidget* control) {
    return control->window()->objectName() + "." + control->objectName();
}

QString TooWide(const QWidget* control, const QString& text, int needed, int room) {
    return QStringLiteral("%1 \"%2\": needs %3 px, has %4")
        .arg(Where(control), text)
        .arg(needed)
        .arg(room);
}

// Controls made after this one on the same surface, which stand in front of it.
QList<QWidget*> InFront(const QWidget* control) {
    QList<QWidget*> controls;
    bool after = false;
    for (QObject* child : control->parentWidget()->children()) {
        if (child == control)
            after = true;
        else if (auto* widget = qobject_cast<QWidget*>(child); after && widget != nullptr)
            controls << widget;
    }
    return controls;
}

// Where a label lays out its text: its contents less the indent on the side it aligns to, as
// the label itself reckons it.
QRect TextArea(const QLabel* label) {
    const int indent = label->indent() >= 0 ? label->indent()
                       : label->frameWidth() > 0
                           ? QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('x')) / 2
                           : 0;
    const Qt::Alignment align = label->alignment();
    const auto on = [&](Qt::AlignmentFlag side) { return align.testFlag(side) ? indent : 0; };
    return label->contentsRect().adjusted(on(Qt::AlignLeft), on(Qt::AlignTop), -on(Qt::AlignRight),
                                          -on(Qt::AlignBottom));
}

// A label wraps its text at its width, unless it is set not to. Its text must lie within the
// label and no control in front may cover it: the wrapped lines as laid out, or the letters of
// a single line, which may lose only the empty room above and below them.
QStringList LabelFaults(const QLabel* label, const QString& caption) {
    const QString text = WithoutTrailingBlanks(caption);
    if (text.isEmpty())
        return {};
    const QFontMetricsF metrics(label->font());
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRectF laidOut = metrics.boundingRect(TextArea(label), flags, text);
    const bool oneLine = laidOut.height() < metrics.height() + metrics.lineSpacing() / 2;
    const QRectF letters = oneLine ? metrics.tightBoundingRect(text).translated(
                                         laidOut.left(), laidOut.top() + metrics.ascent())
                                   : laidOut;
    const QRectF room = label->rect();
    QStringList faults;
    if (!room.contains(letters))
        faults << QStringLiteral("%1 \"%2\": drawn over %3 px by %4, has %5 by %6")
                      .arg(Where(label), text)
                      .arg(letters.width())
                      .arg(letters.height())
                      .arg(room.width())
                      .arg(room.height());
    // A sliver under a pixel high, above or below the letters, is no visible part of them.
    const QRectF drawn = letters.translated(label->pos()).adjusted(0, 1, 0, -1);
    for (const QWidget* front : InFront(label))
        if (QRectF(front->geometry()).intersects(drawn))
            faults << QStringLiteral("%1 \"%2\" is covered by %3")
                          .arg(Where(label), text, front->objectName());
    return faults;
}

QStringList OptionFaults(const QAbstractButton* option, QStyle::SubElement contents) {
    QStyleOptionButton style;
    style.initFrom(option);
    style.text = option->text();
    const QRect room = option->style()->subElementRect(contents, &style, option);
    const int needed =
        qCeil(QFontMetricsF(option->font()).horizontalAdvance(Drawn(option->text())));
    return needed > room.width()
               ? QStringList{TooWide(option, option->text(), needed, room.width())}
               : QStringList{};
}

QStringList ButtonFaults(const QPushButton* button) {
    QStyleOptionButton style;
    style.initFrom(button);
    style.text = button->text();
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &style, button);
    const int needed =
        qCeil(QFontMetricsF(button->font()).horizontalAdvance(Drawn(button->text())));
    return needed > room.width()
               ? QStringList{TooWide(button, button->text(), needed, room.width())}
               : QStringList{};
}

QStringList FrameFaults(const QGroupBox* frame) {
    QStyleOptionGroupBox style;
    style.initFrom(frame);
    style.text = frame->title();
    style.lineWidth = 1;
    style.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    style.textAlignment = frame->alignment();
    const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &style,
                                                       QStyle::SC_GroupBoxLabel, frame);
    return title.right() >= frame->width() - 1
               ? QStringList{TooWide(frame, frame->title(), title.right() + 2, frame->width())}
               : QStringList{};
}

// A caption condensed or made smaller to fit stays legible.
QStringList IllegibleCaptions(const Form& window) {
    QStringList faults;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QFont font = control->font();
        if (font.pointSizeF() < kSmallestResultPointSize ||
            (font.stretch() != QFont::AnyStretch && font.stretch() < kNarrowestResultStretch))
            faults << QStringLiteral("%1: drawn at %2 pt, %3 %")
                          .arg(Where(control))
                          .arg(font.pointSizeF())
                          .arg(font.stretch());
    }
    return faults;
}

// Every caption of the window, as it reads now and is drawn.
QStringList CaptionFaults(const Form& window) {
    FitCaptions(&window);
    QStringList faults = IllegibleCaptions(window);
    for (const QLabel* label : window.findChildren<QLabel*>())
        faults << LabelFaults(label, label->text());
    for (const QRadioButton* option : window.findChildren<QRadioButton*>())
        faults << OptionFaults(option, QStyle::SE_RadioButtonContents);
    for (const QCheckBox* check : window.findChildren<QCheckBox*>())
        faults << OptionFaults(check, QStyle::SE_CheckBoxContents);
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        faults << ButtonFaults(button);
    for (const QGroupBox* frame : window.findChildren<QGroupBox*>())
        faults << FrameFaults(frame);
    return faults;
}

// The other captions each verdict label of a results window can be given.
const std::map<QString, QStringList>& VerdictCaptions() {
    static const std::map<QString, QStringList> kCaptions = {
        {"lblDifferFromNormal",
         {"does not differ significantly from Normal", "differs significantly from Normal at p.05",
          "differs significantly from Normal at p.01"}},
        {"lblSigDiff",
         {"There is no significant difference between sample means",
          "The sample means differ significantly at p.05",
          "The sample means differ significantly at p.01"}},
        {"lblDiffer",
         {"Correlation does not differ significantly from zero",
          "Correlation differs signifcantly from zero at p.05",
          "Correlation differs significantly from zero at p.01"}},
        {"lblObservedNos",
         {"Observed numbers do not differ significantly from prediction",
          "Observed numbers differ significantly from zero at p.05",
          "Observed numbers differ significantly from zero at p.01"}},
        {"lblVariance",
         {"The characters vary independently",
          "The characters are correlated: probability of independence less than p.05",
          "The characters are correlated: probability of independence less than p.01"}}};
    return kCaptions;
}

// A verdict as the window shows it in the language of the run: the results windows write their
// verdicts in their own context or in the one their analyses share.
QString Translated(const Form& results, const QString& verdict) {
    const QByteArray source = verdict.toUtf8();
    for (const QByteArray& context : {results.objectName().toUtf8(), QByteArray("ResultsTexts")}) {
        QString text = QCoreApplication::translate(context.constData(), source.constData());
        if (text != verdict)
            return text;
    }
    return verdict;
}

QStringList ResultsFaults(Form& results) {
    QStringList faults = CaptionFaults(results);
    for (const QLabel* label : results.findChildren<QLabel*>()) {
        QString name = label->objectName();
        if (name == "lblDifferFromNormal2")
            name.chop(1);
        if (const auto captions = VerdictCaptions().find(name);
            captions != VerdictCaptions().end()) {
            // Each verdict as the window would show it: set, then fitted as drawing fits it.
            auto* shown = const_cast<QLabel*>(label);
            const QString own = shown->text();
            for (const QString& caption : captions->second) {
                shown->setText(Translated(results, caption));
                FitCaptions(&results);
                faults << LabelFaults(label, label->text()) << IllegibleCaptions(results);
            }
            shown->setText(own);
            FitCaptions(&results);
        }
    }
    return faults;
}

// What is hidden of a result box's text: the text must start at the box's first character and
// end within its contents, less the two pixels a line edit keeps on either side and the pixel
// of its cursor, in type no smaller or narrower than legible.
QStringList HiddenText(const QLineEdit* box) {
    QStringList faults;
    const QString what = QStringLiteral("%1 \"%2\"").arg(Where(box), box->text());
    if (box->cursorPosition() != 0)
        faults << what + QStringLiteral(": shown from character %1").arg(box->cursorPosition());
    const QMargins margins = box->textMargins();
    const int room = box->contentsRect().width() - margins.left() - margins.right() - 2 * 2 - 1;
    const int needed = qCeil(QFontMetricsF(box->font()).horizontalAdvance(box->text()));
    if (needed > room)
        faults << what + QStringLiteral(": needs %1 px, has %2").arg(needed).arg(room);
    if (QFontMetrics(box->font()).height() > box->contentsRect().height())
        faults << what + ": taller than the box";
    const QFont font = box->font();
    if (font.pointSizeF() < kSmallestResultPointSize ||
        (font.stretch() != QFont::AnyStretch && font.stretch() < kNarrowestResultStretch))
        faults << what + QStringLiteral(": drawn at %1 pt, %2 %")
                             .arg(font.pointSizeF())
                             .arg(font.stretch());
    return faults;
}

// Which controls of the window lie over which others.
using Overlaps = QSet<QPair<QString, QString>>;
Overlaps OverlapsOf(const Form& window) {
    Overlaps overlaps;
    for (const QWidget* a : window.client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        for (const QWidget* b : window.client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (a != b && a->geometry().intersects(b->geometry()))
                overlaps.insert({a->objectName(), b->objectName()});
    return overlaps;
}

QStringList OutsideTheWindow(const Form& window) {
    QStringList faults;
    const QRect client = window.client()->rect();
    for (const QWidget* control :
         window.client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!client.contains(control->geometry()))
            faults << Where(control) + ": reaches past the window's edge";
    return faults;
}

enum class Analysis { OneSample, TTest, Correlation, GeneticRatios, Contingency };

Form& RunSmallExample(Program& program, Analysis analysis) {
    switch (analysis) {
    case Analysis::OneSample:
        return RunOneSample(program, {"1", "2", "3", "4"});
    case Analysis::TTest:
        return RunTTest(program, {"1", "2", "3", "4"}, {"5", "6", "7", "8"});
    case Analysis::Correlation:
        return RunCorrelation(program, {{"1", "2"}, {"2", "4"}, {"3", "6"}, {"4", "8"}});
    case Analysis::GeneticRatios:
        return RunGeneticRatios(program, {"3", "1"}, {"70", "30"});
    case Analysis::Contingency:
        return RunContingency(program, {{"1", "2"}, {"3", "4"}});
    }
    Q_UNREACHABLE();
}

// The widest text each kind of figure can be written as. Degrees of freedom are whole numbers
// of 16 bits; every other result is rounded to two places and written in at most seven
// significant digits, so the widest is a negative one in exponent form. A one-sample interval
// joins the mean and a half-width, which is never negative.
const QString kWidestFigure = QStringLiteral("-1.234568E+07");
const QString kWidestPositive = QStringLiteral("1.234568E+07");
const QString kWidestCount = QStringLiteral("-32768");
const QString kWidestInterval = kWidestFigure + " +/- " + kWidestPositive;

} // namespace

Q_DECLARE_METATYPE(Analysis)

class TestTextRoom : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallSystemLanguage(); }
    void captionsFitTheirControls();
    void helpLinesFitTheirWindows();
    void resultBoxesShowTheirWholeText_data();
    void resultBoxesShowTheirWholeText();
    void typedResultsAreShownWhole_data();
    void typedResultsAreShownWhole();
};

void TestTextRoom::captionsFitTheirControls() {
    Program program;
    QStringList faults = CaptionFaults(program.model.window(WindowNames::frmSwitchboard));
    const auto entry = [&faults](const Form& window) { faults << CaptionFaults(window); };
    const auto check = [&](Form& results) {
        faults << ResultsFaults(results);
        Click(results.findChild<QPushButton*>("cmdExit"));
    };
    check(RunOneSample(program, {"1", "2", "3", "4"}, entry));
    check(RunTTest(program, {"1", "2", "3", "4"}, {"5", "6", "7", "8"}, entry));
    check(RunCorrelation(program, {{"1", "2"}, {"2", "4"}, {"3", "6"}, {"4", "8"}}, entry));
    check(RunGeneticRatios(program, {"9", "3", "3", "1"}, {"315", "108", "101", "32"}, entry));
    // A warned table shows the warning label too.
    check(RunContingency(program, {{"1", "2"}, {"3", "4"}}, entry));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestTextRoom::helpLinesFitTheirWindows() {
    Program program;
    QStringList faults;
    for (const char* name : {WindowNames::frmGeneralHelp, WindowNames::frmMeanHelp,
                             WindowNames::frmtTestHelp, WindowNames::frmCorrelationHelp,
                             WindowNames::frmContingencyHelp, WindowNames::frmGeneticsHelp}) {
        program.model.show(name);
        auto& help = program.window<HelpWindow>(name);
        faults << CaptionFaults(help);
        const QFontMetricsF metrics(help.font());
        const int bandTop = help.findChild<Shape*>()->y();
        QVERIFY(!help.printed().empty());
        for (const PrintedLine& line : help.printed()) {
            const QString text = WithoutTrailingBlanks(line.text);
            const int right = line.position.x() + qCeil(metrics.horizontalAdvance(text));
            if (right > help.client()->width())
                faults << TooWide(&help, line.text, right, help.client()->width());
            if (!text.isEmpty() && line.position.y() + metrics.height() > bandTop)
                faults << QStringLiteral("%1 \"%2\": runs into the band").arg(name, line.text);
        }
        Click(help.cmdCancel);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestTextRoom::resultBoxesShowTheirWholeText_data() {
    QTest::addColumn<Analysis>("analysis");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    const auto row = [](const char* name, Analysis analysis, const char* box, const QString& text) {
        QTest::newRow(name) << analysis << QString(box) << text;
    };
    using enum Analysis;
    row("one sample: degrees of freedom", OneSample, "txtResult1", "32766");
    row("one sample: mean", OneSample, "txtResult2", kWidestFigure);
    row("one sample: standard deviation", OneSample, "txtResult3", kWidestPositive);
    row("one sample: standard error", OneSample, "txtResult4", kWidestPositive);
    row("one sample: 95 % interval", OneSample, "txtResults5", kWidestInterval);
    row("one sample: 99 % interval", OneSample, "txtResults6", kWidestInterval);
    row("one sample: skewness", OneSample, "txtResults7", kWidestFigure);
    row("one sample: skewness undefined", OneSample, "txtResults7", "undefined");
    row("one sample: kurtosis", OneSample, "txtResults8", kWidestFigure);
    row("t test: degrees of freedom", TTest, "txtResult1", kWidestCount);
    row("t test: first mean", TTest, "txtResults2", kWidestFigure);
    row("t test: second mean", TTest, "txtResults3", kWidestFigure);
    row("t test: difference", TTest, "txtResults4", kWidestFigure);
    row("t test: standard error", TTest, "txtResults5", kWidestPositive);
    row("t test: t", TTest, "txtResults6", kWidestPositive);
    row("t test: t undefined", TTest, "txtResults6", "undefined");
    row("correlation: degrees of freedom", Correlation, "txtDegFree", "32765");
    row("correlation: coefficient", Correlation, "txtCorrCoeff", kWidestFigure);
    row("genetic ratios: degrees of freedom", GeneticRatios, "txtDegFree", "3");
    row("genetic ratios: chi-squared", GeneticRatios, "txtChi", kWidestFigure);
    row("contingency: degrees of freedom", Contingency, "txtDegFree", "9");
    row("contingency: chi-squared", Contingency, "txtChi", kWidestPositive);
}

void TestTextRoom::resultBoxesShowTheirWholeText() {
    QFETCH(Analysis, analysis);
    QFETCH(QString, box);
    QFETCH(QString, text);
    Program program;
    Form& results = RunSmallExample(program, analysis);
    auto* shown = results.findChild<QLineEdit*>(box);
    QVERIFY(shown != nullptr);
    const Overlaps laidOut = OverlapsOf(results);
    const QRect place = shown->geometry();
    const QFont font = shown->font();

    shown->setText(text); // as the window writes its results
    results.grab();
    QStringList faults = HiddenText(shown) + OutsideTheWindow(results);
    for (const auto& [a, b] : OverlapsOf(results) - laidOut)
        faults << QStringLiteral("%1 now lies over %2").arg(a, b);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));

    // A short text again: the box is back as it was laid out.
    shown->setText("1");
    QCOMPARE(shown->geometry(), place);
    QCOMPARE(shown->font(), font);
    QCOMPARE(OverlapsOf(results), laidOut);
}

void TestTextRoom::typedResultsAreShownWhole_data() {
    QTest::addColumn<Analysis>("analysis");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::newRow("one sample, four-digit interval")
        << Analysis::OneSample << QStringList{"1500.5", "1600.25", "1480.75", "1604.17"}
        << QStringList{};
    QTest::newRow("one sample, negative figures in exponent form")
        << Analysis::OneSample << QStringList{"-12345678", "-23456789", "-3456789", "-45678912"}
        << QStringList{};
    QTest::newRow("t test, means in exponent form")
        << Analysis::TTest << QStringList{"10000010", "10000011", "10000012", "10000013"}
        << QStringList{"-10000010", "-20000011", "-30000012", "-40000013"};
}

void TestTextRoom::typedResultsAreShownWhole() {
    QFETCH(Analysis, analysis);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    Program program;
    Form& results = analysis == Analysis::OneSample ? RunOneSample(program, first)
                                                    : RunTTest(program, first, second);
    results.grab();
    QStringList faults = OutsideTheWindow(results);
    for (const QLineEdit* box : results.findChildren<QLineEdit*>()) {
        QVERIFY(!box->text().isEmpty());
        faults << HiddenText(box);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

QTEST_MAIN(TestTextRoom)
#include "tst_text_room.moc"

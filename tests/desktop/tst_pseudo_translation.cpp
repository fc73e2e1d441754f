// Every text the program shows goes through the translation machinery. Under a translator that
// wraps whatever it is asked for in [[ and ]], the whole program is walked as a user would walk
// it: the main window and its menu, every help page, each analysis's entry window with its
// context menu, a refusal and its count, the results window, what copying puts on the
// clipboard, the chart and the report. Any letter that stands outside the marks is a text that
// would stay English in every language.

#include "app/controls.h"
#include "app/form.h"
#include "app/frm_switchboard.h"
#include "app/message.h"
#include "app/window_names.h"
#include "chart/frm_chart.h"
#include "help/help_window.h"
#include "help/help_windows.h"
#include "tests/desktop/worked_examples.h"
#include "tests/support/gui_test.h"
#include "tests/support/keyboard.h"

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QAbstractSeries>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include <functional>

namespace {

const QString kOpen = QStringLiteral("[[");
const QString kClose = QStringLiteral("]]");

// Wraps every text it is asked for, the toolkit's own included.
class WrappingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* /*context*/, const char* sourceText,
                      const char* /*disambiguation*/, int /*n*/) const override {
        return kOpen + QString::fromUtf8(sourceText) + kClose;
    }
};

// The text with every wrapped part taken out, innermost first, so that an argument wrapped on
// its own inside a wrapped sentence goes with it.
QString Unwrapped(QString text) {
    for (;;) {
        const qsizetype close = text.indexOf(kClose);
        if (close < 0)
            return text;
        const qsizetype open = text.lastIndexOf(kOpen, close);
        if (open < 0)
            return text;
        text.remove(open, close + kClose.size() - open);
    }
}

// A text is translated when nothing but figures, signs and blanks stands outside its marks. The
// program's name, in message boxes' title bars, is the same in every language.
bool Translated(const QString& text) {
    const QString rest = Unwrapped(text);
    if (rest == QString::fromUtf8(kApplicationTitle))
        return true;
    return std::none_of(rest.begin(), rest.end(), [](QChar c) { return c.isLetter(); });
}

class Texts {
public:
    void add(const QString& where, const QString& text) {
        if (!Translated(text))
            untranslated_ << where + QStringLiteral(": ") + text;
    }

    void addActions(const QString& where, const QList<QAction*>& actions) {
        for (const QAction* action : actions) {
            // After a tab stands the shortcut, as the toolkit names its keys.
            add(where + QStringLiteral(" action"), action->text().section(u'\t', 0, 0));
            add(where + QStringLiteral(" action tip"), action->toolTip().section(u'\t', 0, 0));
            if (action->menu() != nullptr)
                addActions(where, action->menu()->actions());
        }
    }

    void addChart(const QString& where, const QChart* chart) {
        add(where + QStringLiteral(" title"), chart->title());
        for (const QAbstractAxis* axis : chart->axes())
            add(where + QStringLiteral(" axis"), axis->titleText());
        for (const QAbstractSeries* series : chart->series())
            add(where + QStringLiteral(" series"), series->name());
    }

    void addTable(const QString& where, const QTableWidget* table) {
        for (int c = 0; c < table->columnCount(); ++c)
            if (const QTableWidgetItem* header = table->horizontalHeaderItem(c))
                add(where + QStringLiteral(" heading"), header->text());
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                if (const QTableWidgetItem* item = table->item(r, c))
                    add(where + QStringLiteral(" cell"), item->text());
    }

    // Everything the window shows or tells a screen reader: its caption, its menus and context
    // menu, and each visible control's text, tip and accessible name and description.
    void addWindow(QWidget* window) {
        const QString name = window->objectName();
        add(name + QStringLiteral(" caption"), window->windowTitle());
        addActions(name, window->actions());
        // A page is one text: translated whole, it is wrapped whole across its lines.
        if (auto* help = qobject_cast<HelpWindow*>(window)) {
            QStringList page;
            for (const PrintedLine& line : help->printed())
                page << line.text;
            add(name + QStringLiteral(" page"), page.join(u'\n'));
        }
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(window))
                continue;
            const QString where = name + u'.' + control->objectName();
            add(where + QStringLiteral(" tip"), control->toolTip());
            add(where + QStringLiteral(" accessible name"), control->accessibleName());
            add(where + QStringLiteral(" accessible description"),
                control->accessibleDescription());
            addActions(where, control->actions());
            if (auto* label = qobject_cast<QLabel*>(control))
                add(where, label->text());
            else if (auto* button = qobject_cast<QAbstractButton*>(control))
                add(where, button->text());
            else if (auto* frame = qobject_cast<QGroupBox*>(control))
                add(where, frame->title());
            else if (auto* box = qobject_cast<QLineEdit*>(control))
                add(where, box->text());
            else if (auto* bar = qobject_cast<QMenuBar*>(control))
                addActions(where, bar->actions());
            else if (auto* view = qobject_cast<QChartView*>(control))
                addChart(where, view->chart());
            else if (auto* table = qobject_cast<QTableWidget*>(control))
                addTable(where, table);
        }
    }

    void addMessages(const MessageAnswerer& answerer) {
        for (const QString& message : answerer.messages)
            add(QStringLiteral("message"), message);
        for (const QString& caption : answerer.captions)
            add(QStringLiteral("message caption"), caption);
    }

    const QStringList& untranslated() const { return untranslated_; }

private:
    QStringList untranslated_;
};

QWidget* VisibleWindow(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    return nullptr;
}

QAction* Action(QWidget& window, const char* name) {
    return window.findChild<QAction*>(QString::fromUtf8(name));
}

// The entry window before the worked example is typed: a text that is no number refused, and
// its first box's context menu.
void WalkEntry(Form& entry, Texts& texts, MessageAnswerer& answerer) {
    texts.addWindow(&entry);
    QLineEdit* box = nullptr;
    for (QLineEdit* each : entry.findChildren<QLineEdit*>())
        if (each->isVisibleTo(&entry) && !each->isReadOnly()) {
            box = each;
            break;
        }
    QVERIFY(box != nullptr);

    // The next click is no second click of a double-click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);

    auto* enter = entry.findChild<QPushButton*>(QStringLiteral("cmdEnter"));
    auto* calculate = entry.findChild<QPushButton*>(QStringLiteral("cmdCalculate"));
    Type(box, QStringLiteral("leaf"));
    // Return in a value box enters it; a grid of boxes is read at Calculate.
    if (enter != nullptr)
        QTest::keyClick(box, Qt::Key_Return);
    else
        Click(calculate);
    QTRY_VERIFY(!answerer.messages.isEmpty());
    texts.addMessages(answerer);
    answerer.messages.clear();
    ClearBox(box);
    QTest::mouseClick(box, Qt::RightButton, {}, box->rect().center());
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    texts.addActions(entry.objectName() + QStringLiteral(" box menu"), menu->actions());
    menu->close();
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
}

// The results window, its copy, its chart and its report.
void WalkResults(Program& program, Form& results, Texts& texts) {
    texts.addWindow(&results);
    QGuiApplication::clipboard()->clear();
    Keyboard::Press(Qt::Key_C, Qt::ControlModifier);
    texts.add(results.objectName() + QStringLiteral(" copied"),
              QGuiApplication::clipboard()->text());

    Action(results, "mnuShowChart")->trigger();
    QWidget* chart = VisibleWindow(QString::fromUtf8(WindowNames::frmChart));
    QVERIFY(chart != nullptr);
    texts.addWindow(chart);
    Click(chart->findChild<QPushButton*>(QStringLiteral("cmdClose")));

    Action(results, "mnuShowReport")->trigger();
    QWidget* report = VisibleWindow(QString::fromUtf8(WindowNames::frmReport));
    QVERIFY(report != nullptr);
    texts.addWindow(report);
    Click(report->findChild<QPushButton*>(QStringLiteral("cmdClose")));
    texts.addMessages(program.answerer);
}

} // namespace

class TestPseudoTranslation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void unwrappingFindsWhatStandsOutside_data();
    void unwrappingFindsWhatStandsOutside();
    void mainWindowAndHelpPages();
    void analyses_data();
    void analyses();

private:
    WrappingTranslator translator_;
};

void TestPseudoTranslation::initTestCase() {
    // Over the catalogues every run installs, which a program's start-up puts in place.
    { const Program started; }
    QVERIFY(QCoreApplication::installTranslator(&translator_));
}

void TestPseudoTranslation::unwrappingFindsWhatStandsOutside_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("translated");
    QTest::newRow("wrapped") << "[[Mean  =]]" << true;
    QTest::newRow("figure") << "-4.38" << true;
    QTest::newRow("wrapped argument") << "[[t test: t = [[undefined]]]]" << true;
    QTest::newRow("figure in a wrapped sentence") << "[[Row 2 Col 3 must be a number]]" << true;
    QTest::newRow("part plain") << "[[Enter]] values" << false;
    QTest::newRow("plain") << "Insufficient data." << false;
    QTest::newRow("joined to a plain part") << "[[Line 3]] is empty" << false;
    QTest::newRow("program name") << "Pellacor" << true;
}

void TestPseudoTranslation::unwrappingFindsWhatStandsOutside() {
    QFETCH(QString, text);
    QFETCH(bool, translated);
    QCOMPARE(Translated(text), translated);
}

void TestPseudoTranslation::mainWindowAndHelpPages() {
    Program program;
    Texts texts;
    auto& main = program.window<frmSwitchboard>(WindowNames::frmSwitchboard);
    texts.addWindow(&main);
    for (const HelpPage& page : HelpPages()) {
        program.model.show(page.name);
        texts.addWindow(&program.window<HelpWindow>(page.name));
        Click(program.window<HelpWindow>(page.name).cmdCancel);
    }
    QVERIFY2(texts.untranslated().isEmpty(), qPrintable(texts.untranslated().join(u'\n')));
}

using Walk = std::function<Form&(Program&, const EntryCheck&)>;
Q_DECLARE_METATYPE(Walk)

void TestPseudoTranslation::analyses_data() {
    QTest::addColumn<Walk>("walk");
    QTest::newRow("one sample") << Walk([](Program& p, const EntryCheck& check) -> Form& {
        return RunOneSample(p, {"2", "4", "4", "4", "5", "5", "7", "9"}, check);
    });
    QTest::newRow("t test") << Walk([](Program& p, const EntryCheck& check) -> Form& {
        return RunTTest(p, {"1", "2", "3", "4"}, {"5", "6", "7", "9"}, check);
    });
    QTest::newRow("correlation") << Walk([](Program& p, const EntryCheck& check) -> Form& {
        return RunCorrelation(p, {{"1", "2"}, {"2", "1"}, {"3", "4"}, {"4", "3"}, {"5", "5"}},
                              check);
    });
    QTest::newRow("genetic ratios") << Walk([](Program& p, const EntryCheck& check) -> Form& {
        return RunGeneticRatios(p, {"3", "1"}, {"70", "30"}, check);
    });
    // Expected counts below 5 bring the warning out.
    QTest::newRow("contingency") << Walk([](Program& p, const EntryCheck& check) -> Form& {
        return RunContingency(p, {{"1", "2"}, {"3", "4"}}, check);
    });
}

void TestPseudoTranslation::analyses() {
    QFETCH(Walk, walk);
    Program program;
    Texts texts;
    Form& results = walk(program, [&](Form& entry) { WalkEntry(entry, texts, program.answerer); });
    QVERIFY2(program.answerer.messages.isEmpty(),
             qPrintable(program.answerer.messages.join(u'\n')));
    QVERIFY(results.isVisible());
    WalkResults(program, results, texts);
    QVERIFY2(texts.untranslated().isEmpty(), qPrintable(texts.untranslated().join(u'\n')));
}

QTEST_MAIN(TestPseudoTranslation)
#include "tst_pseudo_translation.moc"

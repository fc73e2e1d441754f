/*
 * Checks how the program's windows open, hide and give way to each other, building a new Program
 * in each test and working its windows as a user would. Clicks, menu actions and close requests
 * reach the window model, and the tests then read back which windows are visible, which is in
 * front and whether the run has ended. Messages raised on the way are answered and recorded by the
 * program's answerer. Where a test needs a window of known behaviour, it registers a probe, and
 * has to do so before that window is first shown.
 */
#include "app/controls.h"
#include "app/form.h"
#include "app/frm_switchboard.h"
#include "app/look.h"
#include "app/message.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "one_sample/frm_input.h"
#include "tests/support/gui_test.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The name the probe window is registered under.
constexpr char kProbe[] = "frmProbe";

// A window of the test's own: counts its activations, raises a message on request and
// hides itself on Cancel, as a help window does.
class ProbeWindow : public Form {
public:
    // The name is a parameter so that one class can appear as several windows: the tests use it as
    // frmProbe, frmSamples and frmGeneralHelp.
    ProbeWindow(WindowModel& model, const QString& name)
        : Form(model, {.name = name,
                       .caption = "Probe",
                       .clientWidth = 3000,
                       .clientHeight = 2000,
                       .background = Look::kWhite,
                       .border = FormLook::Border::Resizable,
                       .placement = FormLook::Placement::DesktopDefault,
                       .clientTopLeft = {}}) {
        cmdMessage = AddButton(client(), "cmdMessage", "&Message", {120, 120, 1215, 495});
        cmdCancel = AddButton(client(), "cmdCancel", "&Cancel", {120, 840, 1215, 495});
        connect(cmdMessage, &QPushButton::clicked, this, [] { ShowMessage("Probe message"); });
        // Inside the constructor the parameter model hides Form's member function of that name,
        // and the lambda runs long after the parameter is gone, so it goes through this->model().
        // Hiding is all that happens here: a test that has left the main window hidden must show
        // it again itself.
        connect(cmdCancel, &QPushButton::clicked, this, [this] { this->model().hide(*this); });
        // Cancel comes first, which is where the activation test expects the focus after a
        // showing.
        setFocusOrder({cmdCancel, cmdMessage});
    }
    // The count tells a real showing of the window from a mere return to the front.
    void Form_Activate() override { ++activations; }

    int activations = 0;
    QPushButton* cmdMessage;
    QPushButton* cmdCancel;
};

// The factory is kept and run at the first showing, so it holds its own copy of name and not a
// reference to the caller's string. Registering under a name such as frmGeneralHelp makes that
// menu entry open a probe, provided no window of that name has been created yet, since the model
// makes a window once and then reuses it.
void RegisterProbe(WindowModel& model, const QString& name) {
    model.registerWindow(name,
                         [name](WindowModel& m) { return std::make_unique<ProbeWindow>(m, name); });
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies rows
// to its namesake instead of running as a test. The class keeps no state, so the slots do not
// depend on each other.
class TestWindowModel : public QObject {
    Q_OBJECT
private slots:
    void startsOnMainWindowWithFirstOptionSelected();
    void switchboardControlsCarryTheirNamesAndCaptions();
    void helpMenuHoldsItsEntriesInOrder();
    void mainWindowComesBackWithItsOptionWhereItWas();
    void windowsAreCreatedOnceOnFirstShowing();
    void optionsFormOneExclusiveGroup();
    void activationRunsOnEveryShowingAndNotWhenAMessageCloses();
    void messageBoxHasTheTitleAndOneOkButton();
    void mainWindowIsInertUnderAHelpWindow();
    void navigationFromAWindowNotInFrontIsDropped();
    void helpExitHidesAndShowsTheMainWindowAgain();
    void exitEndsTheRun();
    void closeRequestDoesWhatTheWayOutDoes_data();
    void closeRequestDoesWhatTheWayOutDoes();
};

void TestWindowModel::startsOnMainWindowWithFirstOptionSelected() {
    Program program;
    auto& main = program.window<frmSwitchboard>(WindowNames::frmSwitchboard);
    // The whole list is compared, so a second window left visible at the start fails as well.
    QCOMPARE(program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QCOMPARE(program.activeWindow(), QString(WindowNames::frmSwitchboard));
    QCOMPARE(main.windowTitle(), QString("Pellacor, Version 3, Orvandel, Dunmarrow"));
    QVERIFY(main.OptChoice[0]->isChecked());
    // focusWidget() gives the child that has or would get the focus inside this window, so the
    // check holds even when the desktop has not made the window active.
    QCOMPARE(main.focusWidget(), main.OptChoice[0]);
    QCOMPARE(main.client()->size(), QSize(369, 345));
    // Equal limits fix the size: the user cannot drag the border to another one.
    QCOMPARE(main.minimumSize(), main.maximumSize());
    const Qt::WindowFlags flags = main.windowFlags();
    // Without these hints the title bar asks for no system menu, close button or size buttons. A
    // close request can still arrive by other means, which the last test covers.
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(main.palette().color(QPalette::Window), QColor("#00FFFF"));
}

void TestWindowModel::switchboardControlsCarryTheirNamesAndCaptions() {
    Program program;
    auto& main = program.window<frmSwitchboard>(WindowNames::frmSwitchboard);
    // The names carry the index in brackets as part of the text, and the captions keep their
    // ampersands, so a changed access key fails here too.
    const QList<QPair<QString, QString>> captions = {
        {"OptChoice(0)", "Mean and standard deviation"},
        {"OptChoice(1)", "t test"},
        {"OptChoice(2)", "Correlation coefficient"},
        {"OptChoice(3)", "Contingency table"},
        {"OptChoice(4)", "Genetic ratios"},
        {"cmdOK", "&OK"},
        {"cmdExit", "E&xit"}};
    for (const auto& [name, caption] : captions) {
        auto* button = main.findChild<QAbstractButton*>(name);
        // The pointer is checked before use, and the name is printed because the loop would not
        // otherwise tell which control is missing.
        QVERIFY2(button != nullptr, qPrintable(name));
        QCOMPARE(button->text(), caption);
    }
    QCOMPARE(main.findChild<QLabel*>("lblTitle")->text(), QString("Simple Statistics"));
    QCOMPARE(main.findChild<QLabel*>("lblQuick")->text(), QString("Quick Tests for Small Samples"));
    QCOMPARE(main.findChild<QGroupBox*>("fraOptions")->title(), QString("Options"));
    QCOMPARE(main.cmdOK->geometry(), QRect(56, 304, 81, 33));
    QCOMPARE(main.OptChoice[4]->geometry(), QRect(88, 232, 89, 33));
    // The frame lies behind the options, which sit on the window itself.
    QCOMPARE(main.OptChoice[0]->parentWidget(), main.fraOptions->parentWidget());
    // Qt stacks siblings in the order of children(), later ones on top. A frame with the higher
    // index would cover the options and take their clicks.
    QVERIFY(main.client()->children().indexOf(main.fraOptions) <
            main.client()->children().indexOf(main.OptChoice[0]));
}

void TestWindowModel::helpMenuHoldsItsEntriesInOrder() {
    Program program;
    auto& main = program.window<frmSwitchboard>(WindowNames::frmSwitchboard);
    QCOMPARE(main.mnuHelp->objectName(), QString("mnuHelp"));
    QCOMPARE(main.mnuHelp->title(), QString("&Help"));
    QStringList entries;
    // A separator contributes its name alone and an entry adds its text after a colon, which gives
    // mnuSep1 but mnuGeneral:&General. One comparison of the list then covers names, texts, order
    // and the places of the separators.
    for (QAction* action : main.mnuHelp->actions())
        entries << action->objectName() + (action->isSeparator() ? "" : ":" + action->text());
    QCOMPARE(entries,
             (QStringList{"mnuGeneral:&General", "mnuSep1",
                          "mnuMeanandStandardDeviation:&Mean and Standard deviation",
                          "mnutTest:&t test", "mnuCorrelationCoefficient:&Correlation coefficient",
                          "mnuContingencyTable:C&ontingency table",
                          "mnuGeneticRatios:&Genetic ratios", "mnuSep2", "mnuExit:&Exit"}));
}

void TestWindowModel::mainWindowComesBackWithItsOptionWhereItWas() {
    Program program;
    auto& main = program.window<frmSwitchboard>(WindowNames::frmSwitchboard);
    // Moved off its first place, so that a window put back at its default position on the next
    // showing would be noticed.
    main.move(main.pos() + QPoint(40, 30));
    const QPoint place = main.pos();
    // Option 1 opens frmSamples, so the probe takes that name before OK creates the window.
    RegisterProbe(program.model, WindowNames::frmSamples);
    Click(main.OptChoice[1]);
    Click(main.cmdOK);
    QCOMPARE(program.visibleWindows(), QStringList{QString(WindowNames::frmSamples)});
    // The probe's Cancel just hides it, so the main window is called back by the next line and not
    // by the probe.
    Click(program.window<ProbeWindow>(WindowNames::frmSamples).cmdCancel);
    program.model.show(WindowNames::frmSwitchboard);
    QCOMPARE(program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QVERIFY(main.OptChoice[1]->isChecked());
    QCOMPARE(main.pos(), place);
}

void TestWindowModel::windowsAreCreatedOnceOnFirstShowing() {
    Program program;
    auto& main = program.window<frmSwitchboard>(WindowNames::frmSwitchboard);
    // This has to be asked before the first OK: after it the window stays created, hidden or not.
    QVERIFY(!program.model.isCreated(WindowNames::frmInput));
    Click(main.cmdOK);
    QVERIFY(program.model.isCreated(WindowNames::frmInput));
    // The address is kept to compare after a round of Cancel and OK; finding it again means the
    // hidden window was shown once more and not built anew.
    auto* first = &program.window<frmInput>(WindowNames::frmInput);
    Click(first->cmdCancel);
    Click(main.cmdOK);
    QCOMPARE(&program.window<frmInput>(WindowNames::frmInput), first);
    QCOMPARE(program.visibleWindows(), QStringList{QString(WindowNames::frmInput)});
}

void TestWindowModel::optionsFormOneExclusiveGroup() {
    Program program;
    auto& main = program.window<frmSwitchboard>(WindowNames::frmSwitchboard);
    // The first round clicks an option that is already selected, which must leave it selected;
    // each later round must also clear the one before.
    for (std::size_t chosen = 0; chosen < 5; ++chosen) {
        Click(main.OptChoice[chosen]);
        for (std::size_t i = 0; i < 5; ++i)
            QCOMPARE(main.OptChoice[i]->isChecked(), i == chosen);
    }
}

void TestWindowModel::activationRunsOnEveryShowingAndNotWhenAMessageCloses() {
    Program program;
    RegisterProbe(program.model, kProbe);
    auto& main = program.window<frmSwitchboard>(WindowNames::frmSwitchboard);
    // The first argument is the window the request comes from. It has to be the one in front, or
    // the model drops the request.
    program.model.navigate(main, kProbe);
    auto& probe = program.window<ProbeWindow>(kProbe);
    QCOMPARE(probe.activations, 1);
    QCOMPARE(probe.focusWidget(), probe.cmdCancel);
    // Click returns after the message has been shown and answered, so by then the probe is in
    // front again without having been shown anew. The count must stay at 1.
    Click(probe.cmdMessage);
    QCOMPARE(program.answerer.messages, QStringList{"Probe message"});
    QCOMPARE(probe.activations, 1);
    Click(probe.cmdCancel);
    program.model.show(kProbe);
    QCOMPARE(probe.activations, 2);
}

void TestWindowModel::messageBoxHasTheTitleAndOneOkButton() {
    Program program;
    RegisterProbe(program.model, kProbe);
    program.model.navigate(program.window<frmSwitchboard>(WindowNames::frmSwitchboard), kProbe);
    // The message box holds up the click until it is closed, so a timer set beforehand looks at it
    // from within the box's event loop. What it finds is copied out and checked afterwards,
    // because a failing check inside the lambda would leave the lambda and not the test.
    bool seen = false;
    QStringList buttons;
    // Starts as an icon the test does not expect, so that a value left unset cannot pass.
    QMessageBox::Icon icon = QMessageBox::Critical;
    QString title;
    // The analyser loses the timer Qt owns and deletes once it has fired.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen = true;
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            icon = box->icon();
            title = box->windowTitle();
            // Qt takes the single button of a box as its escape button, so this key closes the box
            // and lets the click below return.
            QTest::keyClick(box, Qt::Key_Escape);
        }
    });
    Click(program.window<ProbeWindow>(kProbe).cmdMessage);
    QVERIFY(seen);
    QCOMPARE(buttons, QStringList{"OK"});
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(title, QString("Pellacor"));
    QVERIFY(program.answerer.messages.isEmpty()); // Esc closed it before the answerer looked
}

void TestWindowModel::mainWindowIsInertUnderAHelpWindow() {
    Program program;
    RegisterProbe(program.model, WindowNames::frmGeneralHelp);
    auto& main = program.window<frmSwitchboard>(WindowNames::frmSwitchboard);
    main.mnuGeneral->trigger();
    auto& help = program.window<ProbeWindow>(WindowNames::frmGeneralHelp);
    QCOMPARE(program.visibleWindows(),
             (QStringList{WindowNames::frmGeneralHelp, WindowNames::frmSwitchboard}));
    QCOMPARE(program.activeWindow(), QString(WindowNames::frmGeneralHelp));

    // Clicks on the main window reach nothing while the help window is up.
    Click(main.OptChoice[3]);
    // With option 0 still selected a working OK would open frmInput, and a working option click
    // would move the selection, so the checks below catch either.
    Click(main.cmdOK);
    QVERIFY(main.OptChoice[0]->isChecked());
    QVERIFY(!program.model.isCreated(WindowNames::frmInput));
    QVERIFY(help.isVisible());

    Click(help.cmdCancel);
    QCOMPARE(program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    // The same button works again once the help window is hidden: the main window was held back
    // for that time and no longer.
    Click(main.cmdOK);
    QCOMPARE(program.visibleWindows(), QStringList{QString(WindowNames::frmInput)});
}

void TestWindowModel::navigationFromAWindowNotInFrontIsDropped() {
    // A handler that still runs for the inert main window under a help window, as a click sent
    // before the help window came up would, must not put a third window on the screen.
    Program program;
    RegisterProbe(program.model, WindowNames::frmGeneralHelp);
    auto& main = program.window<frmSwitchboard>(WindowNames::frmSwitchboard);
    main.mnuGeneral->trigger();
    // The main window is named as the origin while the help window is in front, so the model drops
    // the request and the screen stays as it is.
    program.model.navigate(main, WindowNames::frmInput);
    QCOMPARE(program.visibleWindows(),
             (QStringList{WindowNames::frmGeneralHelp, WindowNames::frmSwitchboard}));
    QCOMPARE(program.activeWindow(), QString(WindowNames::frmGeneralHelp));
    // click() emits the signal directly, with no mouse event for a modal window to hold back, so
    // the handler does run and its navigation has to be dropped.
    main.cmdOK->click();
    QCOMPARE(program.activeWindow(), QString(WindowNames::frmGeneralHelp));
}

void TestWindowModel::helpExitHidesAndShowsTheMainWindowAgain() {
    Program program;
    auto& main = program.window<frmSwitchboard>(WindowNames::frmSwitchboard);
    Click(main.OptChoice[4]);
    const QPoint place = main.pos();
    // Unlike cmdExit, Exit in the Help menu leaves the program running. The visible windows are
    // the same before and after, so the option and the place are checked as well.
    main.mnuExit->trigger();
    QVERIFY(!program.ended);
    QCOMPARE(program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QCOMPARE(main.pos(), place);
    QVERIFY(main.OptChoice[4]->isChecked());
}

void TestWindowModel::exitEndsTheRun() {
    Program program;
    // Exit takes the window off the screen as well as ending the run, so both are checked.
    Click(program.window<frmSwitchboard>(WindowNames::frmSwitchboard).cmdExit);
    QVERIFY(program.ended);
    QVERIFY(program.visibleWindows().isEmpty());
}

// Where the close request goes: the window the steps leave in front.
enum class Closed { Main, Entry, EntryCancelDisabled, Results, Help };
// Registers the enum with Qt's meta-type system, which lets QTest::addColumn and QFETCH carry it
// in a test row.
Q_DECLARE_METATYPE(Closed)

void TestWindowModel::closeRequestDoesWhatTheWayOutDoes_data() {
    QTest::addColumn<Closed>("closed");
    QTest::addColumn<QStringList>("visibleAfter");
    QTest::addColumn<bool>("ended");
    const QStringList main{WindowNames::frmSwitchboard};
    QTest::newRow("main window: Exit") << Closed::Main << QStringList{} << true;
    QTest::newRow("entry window: Cancel") << Closed::Entry << main << false;
    // A close request must not get past a disabled Cancel: the entry window stays where it is.
    QTest::newRow("entry window, Cancel disabled: nothing")
        << Closed::EntryCancelDisabled << QStringList{WindowNames::frmInput} << false;
    QTest::newRow("results window: Exit") << Closed::Results << main << false;
    QTest::newRow("help window: Cancel") << Closed::Help << main << false;
}

void TestWindowModel::closeRequestDoesWhatTheWayOutDoes() {
    QFETCH(Closed, closed);
    QFETCH(QStringList, visibleAfter);
    QFETCH(bool, ended);
    Program program;
    auto& main = program.window<frmSwitchboard>(WindowNames::frmSwitchboard);
    // Held as Form because the steps below end on windows of different classes, and the test needs
    // nothing beyond the base class from them.
    Form* front = &main;
    if (closed == Closed::Help) {
        main.mnuGeneral->trigger();
        front = &program.window<Form>(WindowNames::frmGeneralHelp);
    } else if (closed != Closed::Main) {
        auto& input = program.openAnalysis<frmInput>(0, WindowNames::frmInput);
        front = &input;
        // One entered value is enough to disable Cancel. The results row enters four and
        // calculates, which brings the results window to the front.
        if (closed == Closed::EntryCancelDisabled)
            EnterValues(input.txtValue, input.cmdEnter, {"1"});
        if (closed == Closed::Results) {
            EnterValues(input.txtValue, input.cmdEnter, {"1", "2", "3", "4"});
            Click(input.cmdCalculate);
            front = &program.window<Form>(WindowNames::frmResultsMeanStandard);
        }
    }
    QCOMPARE(program.activeWindow(), front->objectName());
    // The window itself is never closed: it is hidden, if at all, by its way out.
    QVERIFY(!front->close());
    // The way out runs inside close(), so its effects can be read straight after the call.
    QCOMPARE(program.visibleWindows(), visibleAfter);
    QCOMPARE(program.ended, ended);
    QVERIFY(program.answerer.messages.isEmpty());
}

// Supplies main() with a QApplication, which widgets need. The moc include that follows is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestWindowModel)
#include "tst_window_model.moc"

/*
 * Drives the real windows of the program from a test by sending mouse and key events to its
 * controls. A blocking message box or menu would hold up the test's own code, so timers answer
 * these from inside the nested event loop: one polls for message boxes, another is set just before
 * a right-click. Program sets up the application once per process, then registers and starts a new
 * window model for each instance. The QApplication must exist before any of this is used.
 */
#include "tests/support/gui_test.h"

#include "app/form.h"
#include "app/frm_switchboard.h"
#include "app/startup.h"
#include "app/window_names.h"
#include "chart/chart_library.h"
#include "program/register_windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

// Polls every 5 ms, because a box run with exec() blocks the test code that caused it while timers
// still fire.
MessageAnswerer::MessageAnswerer() {
    connect(&timer_, &QTimer::timeout, this, &MessageAnswerer::answerOpenBox);
    timer_.start(5);
}

void MessageAnswerer::answerOpenBox() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box == nullptr || !box->isVisible())
            continue;
        // Return would not reach a box that is not the active modal window, so it is closed by a
        // direct call and the search goes on.
        if (box != QApplication::activeModalWidget()) {
            unclosable << box->text();
            box->done(QMessageBox::Ok);
            continue;
        }
        messages << box->text();
        captions << box->windowTitle();
        QTest::keyClick(box, Qt::Key_Return);
        // One box per tick: the key press can run program code that opens or closes windows, and
        // the list being walked was taken before it.
        return;
    }
}

void UseBuiltChartLibrary() {
    SetChartLibraryPath(QStringLiteral(PELLACOR_CHART_LIBRARY));
}

Program::Program() {
    static bool configured = false;
    if (!configured) {
        ConfigureApplication(*qApp);
        UseBuiltChartLibrary();
        configured = true;
    }
    RegisterWindows(model);
    // Set before StartRun, so that an end of run during the start is recorded too. The answerer
    // member already exists here, so its timer also covers boxes raised by the start.
    model.setEndRunAction([this] { ended = true; });
    StartRun(model);
}

void Program::chooseAnalysis(std::size_t option) {
    auto& main = window<frmSwitchboard>(WindowNames::frmSwitchboard);
    Click(main.OptChoice[option]);
    Click(main.cmdOK);
}

QStringList VisibleWindows() {
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<Form*>(widget) != nullptr && widget->isVisible())
            names << widget->objectName();
    names.sort();
    return names;
}

QStringList Program::visibleWindows() const {
    return VisibleWindows();
}

// Empty when no modal window is open, even if ordinary windows are visible.
QString Program::activeWindow() const {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal->objectName() : QString();
}

void AddCommaCaseRows() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<float>("value");
    for (const CommaCase& c : kCommaCases)
        QTest::newRow(c.text) << QString(c.text) << c.refused << c.value;
}

namespace {

// Where a user clicks a button: its middle, or for an option or check box the middle of the
// part that answers a click (the mark and the caption's letters), which a short caption in a
// wide control leaves well left of the control's middle.
QPoint ClickPoint(const QAbstractButton* button) {
    const bool isOption = qobject_cast<const QRadioButton*>(button) != nullptr;
    if (!isOption && qobject_cast<const QCheckBox*>(button) == nullptr)
        return button->rect().center();
    QStyleOptionButton style;
    style.initFrom(button);
    // initFrom does not copy the caption, and the style needs it to work out how wide the
    // clickable part is.
    style.text = button->text();
    const QRect answers = button->style()->subElementRect(
        isOption ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect, &style, button);
    return answers.center();
}

} // namespace

// A hidden button fails the test, but QVERIFY returns from this function only, so the caller still
// runs on.
void Click(QAbstractButton* button) {
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton, {}, ClickPoint(button));
}

void Type(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    // QTest::keyClicks takes printable ASCII only; other characters arrive as the text of a
    // key the keyboard map does not name, as from an input method.
    for (const QChar c : text) {
        // "7" goes as a plain key click, while "é" (0xE9) takes the other branch.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            QTest::keyClick(box, static_cast<char>(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void EnterValues(QLineEdit* box, QAbstractButton* enter, const QStringList& values) {
    for (const QString& value : values) {
        Type(box, value);
        Click(enter);
    }
}

// Unlike Type, this does not clear the box first: the text goes in at the cursor or over the
// selection. The clipboard's earlier content is lost.
void Paste(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void PressUndo(QLineEdit* box) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
}

namespace {

// An action "Copy" with a visible Ctrl+C gives "Copy", a tab and "Ctrl+C"; a text that already
// holds a tab is returned unchanged.
QString AsShown(const QAction& action) {
    if (action.text().contains('\t') || !action.isShortcutVisibleInContextMenu() ||
        action.shortcut().isEmpty())
        return action.text();
    return action.text() + '\t' + action.shortcut().toString();
}

} // namespace

MenuChoice ChooseFromContextMenu(QWidget* control, const QString& caption) {
    MenuChoice choice;
    QTimer chooser;
    chooser.setSingleShot(true);
    QObject::connect(&chooser, &QTimer::timeout, control, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        const QAction* wanted = nullptr;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            // Only the part after a tab is cut off, so a mnemonic "&" stays and the caption asked
            // for must contain it. Of equal captions the last one is chosen.
            choice.captions << action->text().section('\t', 0, 0);
            if (choice.captions.constLast() == caption)
                wanted = action;
        }
        // The number of presses is capped at the number of actions, so the loop ends even if the
        // arrow keys never reach the entry; Esc then closes the menu.
        for (qsizetype i = 0; i < menu->actions().size() && menu->activeAction() != wanted; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        if (wanted != nullptr && menu->activeAction() == wanted)
            choice.chosen = AsShown(*wanted);
        // The shown text was stored before this key, which may trigger the action and close the
        // menu.
        QTest::keyClick(menu, choice.chosen.isEmpty() ? Qt::Key_Escape : Qt::Key_Return);
    });
    // Must start before the click, which may not return until the menu closes.
    chooser.start(50);
    QTest::mouseClick(control, Qt::RightButton, {}, control->rect().center());
    return choice;
}

QStringList ControlsOverlapping(const QWidget* control) {
    QStringList names;
    // Siblings share the parent's coordinates, so their geometries compare directly; hidden ones
    // count too, and controls that merely touch do not overlap.
    for (const QWidget* other :
         control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != control && other->geometry().intersects(control->geometry()))
            names << other->objectName();
    return names;
}

#pragma once

#include "app/window_model.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <cstddef>

class QAbstractButton;
class QLineEdit;
class QWidget;
class Form;

// Answers every message box the program raises, as a user would with its OK button,
// and keeps what each one said. A box that a user could not close, because a window stands
// in front of it, is kept apart and closed all the same, so that the program can go on.
class MessageAnswerer : public QObject {
    Q_OBJECT
public:
    MessageAnswerer();

    QStringList messages;
    QStringList captions;
    QStringList unclosable;

private:
    void answerOpenBox();
    QTimer timer_;
};

// The program's visible top-level windows, by name, sorted.
QStringList VisibleWindows();

// The chart library as this build made it: the test programs lie elsewhere in the build folder
// than the program, which looks for it beside itself.
void UseBuiltChartLibrary();

// The whole program, started on its main window, with Exit recorded instead of ending
// the test process.
class Program {
public:
    Program();

    WindowModel model;
    MessageAnswerer answerer;
    bool ended = false;

    template <class T> T& window(const QString& name) { return model.windowAs<T>(name); }

    // Chooses option `option` of the main window and presses OK, as a user would; returns
    // the entry window of this name that opened.
    template <class T> T& openAnalysis(std::size_t option, const QString& name) {
        chooseAnalysis(option);
        return window<T>(name);
    }

    // The program's visible top-level windows, by name.
    QStringList visibleWindows() const;
    // The window that takes input now: the one shown last among the visible ones.
    QString activeWindow() const;

private:
    void chooseAnalysis(std::size_t option);
};

// A text holding commas, as every entry box is tried with it: commas that group thousands
// are read at the full value; any other comma refuses the text.
struct CommaCase {
    const char* text;
    bool refused;
    float value; // what the box counts where the text is read
};
inline constexpr CommaCase kCommaCases[] = {
    {"25,7", true, 0.0f},  {"1,024", false, 1024.0f}, {"12,345.6", false, 12345.6f},
    {"1,2,3", true, 0.0f}, {",5", true, 0.0f},        {"1,,024", true, 0.0f},
};
// Adds the columns text, refused and value, with a row for each comma case.
void AddCommaCaseRows();

// A user's actions on the real controls.
void Click(QAbstractButton* button);
// Replaces the text of the box with this one, typed key by key; any characters, not only ASCII.
void Type(QLineEdit* box, const QString& text);
// Types each value into the box and clicks the button after each.
void EnterValues(QLineEdit* box, QAbstractButton* enter, const QStringList& values);
// Pastes the text into the box with Ctrl+V, as a user pastes what a spreadsheet copied.
void Paste(QLineEdit* box, const QString& text);
// Ctrl+Z in the box, the focus put there first.
void PressUndo(QLineEdit* box);
// What a context menu offered: its entries, separators left out and without their shortcuts,
// and the chosen one as the menu shows it, with its shortcut (empty when it had no such entry).
struct MenuChoice {
    QStringList captions;
    QString chosen;
};
// Right-clicks the control and picks the entry with the keyboard, down to it and Return, or
// leaves the menu with Esc when it has no such entry.
MenuChoice ChooseFromContextMenu(QWidget* control, const QString& caption);
// The names of the other controls of the control's window whose places overlap its own.
QStringList ControlsOverlapping(const QWidget* control);

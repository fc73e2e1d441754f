#pragma once

#include "app/twips.h"

#include <QAnyStringView>
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <optional>

class QAbstractButton;
class QAction;
class QHBoxLayout;
class QKeySequence;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The controls every window is built from. Each helper names the control, puts it in
// its place and gives it its look; controls are stacked in the order they are made,
// the later in front.

// A plain rectangle with an opaque fill and a thin solid outline.
class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(QWidget* parent, const QColor& fill, const QColor& outline);

    QColor fill() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    QColor outline_;
};

// std::nullopt as a background leaves the control transparent.
using Background = std::optional<QColor>;

QLabel* AddLabel(QWidget* parent, QAnyStringView name, const QString& caption, const Place& place,
                 const QFont& font, const QColor& textColour, const Background& background);

enum class TextBoxBorder { Bordered, None };

QLineEdit* AddTextBox(QWidget* parent, QAnyStringView name, const Place& place,
                      TextBoxBorder border = TextBoxBorder::Bordered);

// Empties a text box for the next value and forgets the box's edits. QLineEdit::clear() can be
// undone and so keeps the text it removes: a box emptied after every value would hold every
// value ever typed into it.
void ClearBox(QLineEdit* box);

// Return (and keypad Enter) in a value box does what the window's Enter button does: the value
// is entered, never run together with the next one typed. Buttons keep Space, and no button is
// a default button.
void ReturnPresses(QLineEdit* box, QAbstractButton* button);
// Return in one box of a row or grid moves on to the next control, as Tab does.
void ReturnMovesOn(QLineEdit* box);

// A borderless, read-only text box that shows one result, its whole text always in view
// (KeepWholeTextInView); panel is the shape behind its line, which widens with it, or nullptr.
QLineEdit* AddResultBox(QWidget* parent, QAnyStringView name, const Place& place, Shape* panel);

// Buttons and options act on input only while their window takes input (see WindowModel): a
// click, key or deferred press that reaches them in a window no longer in front does nothing.
// An access key acts at once, on the key press, as a click does. The second click of a
// double-click reaches a button only if the first left it as it was: a first click that
// relabelled the button has changed what the user aimed at.

// Named for a screen reader by its caption.
QPushButton* AddButton(QWidget* parent, QAnyStringView name, const QString& caption,
                       const Place& place);

// Named for a screen reader by its caption.
QRadioButton* AddOption(QWidget* parent, QAnyStringView name, const QString& caption,
                        const Place& place, const Background& background);

QGroupBox* AddFrame(QWidget* parent, QAnyStringView name, const QString& caption,
                    const Place& place, const QFont& font, const QColor& background,
                    const QColor& textColour = QColor(0, 0, 0));

// A shape with no colour of its own takes the desktop's window colour, outlined in its
// window-text colour.
Shape* AddShape(QWidget* parent, QAnyStringView name, const Place& place,
                const std::optional<QColor>& fill = std::nullopt);

// An entry of the window's context menu, with its shortcut, where it has one, shown beside it.
QAction* AddMenuEntry(QWidget& window, const QString& caption, QAnyStringView name,
                      const QKeySequence& shortcut);
QAction* AddMenuEntry(QWidget& window, const QString& caption, QAnyStringView name);

// The buttons at the foot of a resizable window, in the look's button font, to the right.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons);

// Moves a control to this left position (twips), keeping its top and size.
void SetLeft(QWidget* control, int left);

// The objectName of a control-array member, such as "OptChoice(3)".
QString ArrayName(QAnyStringView arrayName, int index);

// Names for a screen reader. Buttons and options are named by their captions when they are
// made (the toolkit's own reading drops only the first access-key mark, "&E&xit" would be
// spoken "E&xit"); a window that changes a caption names the control again. Labels and frames
// are spoken by their text as it reads now. A text box has no caption: it is named after the
// caption that stands for it.

// A caption as it is spoken: without its access-key marks, its surrounding blanks and the
// "=" or ":" that leads on to a value ("Degrees of freedom  = " is "Degrees of freedom").
QString SpokenName(const QString& caption);

// Names the control after the caption that stands for it.
void NameAfter(QWidget* control, const QString& caption);

// Names the box after its label and ties the label to it.
void NameByLabel(QLineEdit* box, QLabel* label);

// Describes the control by a label that stands for a whole group of controls.
void DescribeBy(QWidget* control, const QLabel* groupLabel);

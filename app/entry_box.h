#pragma once

// What every entry box does beyond a plain line edit, and the pieces an entry window wires in.
//
// Over-long text: nothing to wire. Every box made by AddTextBox is watched by an EntryBox, which
// refuses with a message any typed, pasted or dropped text the box cannot hold whole (beyond its
// maxLength), so that nothing is ever cut and read as another number.
//
// Pasting several values: give the box a handler for pasted tables.
//     EntryBox::Of(txtValue).onPastedTable([this](const Pasted::Table& t) { pasteValues(t); });
//   Ctrl+V, Shift+Insert, the context menu's Paste, middle-click selection paste and a drop of a
//   text of several cells (lines, or cells split by tabs or blanks) then reach the handler and
//   put nothing into the box; a single number is pasted as if typed, the text read from the
//   clipboard once. The text is read only as far as the window's limits (Pasted::Limits, given
//   with the handler) allow. The handler checks the whole table before it changes anything, and
//   refuses it with one message otherwise:
//     const auto added = Pasted::AddAll(sample, t);   // entry rules and limits, all or nothing
//     if (!added)
//         return RefusePaste(txtValue, added.refusal());
//     sample = *added;                                 // then the public sums and the count
//   A window of pairs, ratios or a grid reads the table in its own shape with Pasted::ReadPairs,
//   Pasted::ReadRowOrColumn or Pasted::ReadGrid.
//
// Taking back the last value: say whether there is one and how to take it back.
//     EntryBox::Of(txtValue).onTakeBack([this] { return sample.count() > 0; }, [this] {
//         ShowTakenBack(txtValue, *sample.takeBackLast());  // then the public sums and the count
//     });
//   Ctrl+Z in the empty box, or "Take back last value" in the box's context menu (enabled while
//   the first function says so), then runs the second; Ctrl+Z again, while the box shows the
//   value taken back, goes one further back. Ctrl+Z in a box holding other text undoes as ever.
//
// The count of the current sample: a label in free space of the window's choosing.
//     lblCount = AddEntryCount(area, "lblCount", {left, top, width, height},
//                              EntryCount::Unit::Values, {txtValue});
//     lblCount->setCount(sample.count());   // after every change, the activation's reset too
//   The count is also the description of the boxes given, so a screen reader says it with the
//   box whenever the focus comes back to it.

#include "app/twips.h"
#include "stats/pasted_table.h"

#include <QAnyStringView>
#include <QLabel>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class QContextMenuEvent;
class QKeyEvent;
class QLineEdit;

class EntryBox : public QObject {
    Q_OBJECT
public:
    using TableHandler = std::function<void(const Pasted::Table&)>;

    // The watcher of the box, made on first asking; it lives as long as the box.
    static EntryBox& Of(QLineEdit* box);

    // A text is read only as far as the limits allow (see Pasted::Split).
    void onPastedTable(TableHandler handler, Pasted::Limits limits = Pasted::kSampleLimits);
    void onTakeBack(std::function<bool()> canTakeBack, std::function<void()> takeBack);

    // The objectName of the context menu's entry "Take back last value".
    static QString takeBackEntryName();

    // See ShowTakenBack.
    void showTakenBack(float value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit EntryBox(QLineEdit* box);
    // Names the keys wired in, in the box's tooltip.
    void describeKeys();

    // How a text reaches the box: replacing its selection (Paste), or at the cursor with the
    // selection kept out (middle click, drop).
    enum class Insertion { ReplacingSelection, AtCursor };

    bool keyPress(const QKeyEvent& event);
    bool contextMenu(const QContextMenuEvent& event);
    // The clipboard's text, as the line edit's Paste would take it.
    void paste();
    // What the box does in place of the line edit's own insertion of the text: hand it on as a
    // table, or refuse it as too long. Empty when the line edit inserts it as ever.
    std::function<void()> takingOver(const QString& text, Insertion insertion);
    bool holdsWhole(qsizetype inserted, Insertion insertion) const;
    void refuseTooLong();
    bool canTakeBack() const;
    // Ctrl+Z takes back in the empty box, and again while it shows the value it took back.
    bool undoKeyTakesBack() const;

    QLineEdit* box_;
    TableHandler tableHandler_;
    Pasted::Limits limits_ = Pasted::kSampleLimits;
    std::function<bool()> canTakeBack_;
    std::function<void()> takeBack_;
    QString shownTakenBack_;
    QTimer afterDrop_;
    std::function<void()> droppedTaking_;
};

// Puts a value taken back from a sample into the box, as the shortest text that reads back as
// the same single, selected, with the focus in the box, so that typing replaces it and entering
// it again stores exactly what was taken back. Until it is edited, Ctrl+Z takes back the value
// before it.
void ShowTakenBack(QLineEdit* box, float value);

// How many values (or pairs) the current sample holds: "No values entered", "1 value entered",
// "12 values entered"; "1 pair entered" and so on.
class EntryCount : public QLabel {
    Q_OBJECT
public:
    enum class Unit { Values, Pairs };

    EntryCount(QWidget* parent, Unit unit, std::initializer_list<QLineEdit*> describedBoxes);

    void setCount(int count);
    // The count, shown as the text given (which says it and what goes with it).
    void setCount(int count, const QString& text);
    // After a paste: the count, and the labels (quoted) it passed over, if any.
    void notePassedOver(const std::string& labels);
    Unit unit() const { return unit_; }
    int count() const { return count_; }

private:
    Unit unit_;
    int count_ = 0;
    std::vector<QLineEdit*> described_;
    std::vector<QString> ownDescriptions_;
};

QString CountText(int count, EntryCount::Unit unit);

// A count in the window's standard font, black on no background, at the place given. The boxes
// given are described by it (after any description of their own); name and describe them first.
EntryCount* AddEntryCount(QWidget* parent, QAnyStringView name, const Place& place,
                          EntryCount::Unit unit, std::initializer_list<QLineEdit*> describedBoxes);

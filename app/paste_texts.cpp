/*
 * Turns a paste refusal, or a note about what a paste did, into one finished sentence in the
 * user's language. A refusal is first offered to the wording for faults in the shape of the text
 * or in the state of the window; when that gives an empty string, the fault lies in one cell or
 * line, and a template is chosen and then filled with its position and text. The notes take a
 * count text from the caller and add to it, or stand alone. Nothing here keeps state: the free
 * functions at the end forward to two classes that exist to give the translations their contexts,
 * and two of them also show the refusal at a box.
 */
#include "app/paste_texts.h"

#include "app/number_display.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {

// The translation context of the paste texts.
class PasteTexts {
    // Gives the class a static tr() whose translation context is the name written here, so
    // renaming it would cut the sentences off from their existing translations.
    Q_DECLARE_TR_FUNCTIONS(PasteTexts)
public:
    // Joins the two helpers below: a sentence from shapeSentence is returned as it is, one from
    // cellSentence still has to be filled.
    static QString refusal(const Pasted::Refusal& r);

private:
    // The sentence with its places still to fill.
    static QString cellSentence(const Pasted::Refusal& r);
    // Unlike cellSentence, returns the sentence with its places already filled, or an empty string
    // when the fault is not one of its own.
    static QString shapeSentence(const Pasted::Refusal& r);
};

// QString::number ignores the locale and groups no digits, so 1024 reads "1024", the same form the
// messages ask the user to write.
QString Number(std::size_t n) {
    return QString::number(n);
}

// The name of a space character, as a message gives it.
QString CodePoint(char32_t c) {
    // Pads to at least four hexadecimal digits: 0xA0 becomes "00a0", then "U+00A0" once raised to
    // capitals. Longer codes keep all their digits.
    return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QChar(u'0')).toUpper();
}

// "Line 7 holds "12,5": <why>. Nothing was entered.", and the same naming the cell: %1 the
// line, then the cell, the quoted text and the character named.
QString PasteTexts::cellSentence(const Pasted::Refusal& r) {
    using Pasted::Fault;
    // The two forms number their places differently: without a cell, the quoted text moves from %3
    // to %2. A change to one form must keep the order in which refusal() passes its values.
    const bool c = r.byCell;
    switch (r.fault) {
    case Fault::Empty:
        return c ? tr("Line %1, cell %2 is empty. Nothing was entered.")
                 : tr("Line %1 is empty. Nothing was entered.");
    case Fault::NotANumber:
        return c ? tr("Line %1, cell %2 holds %3: it is not a number. Nothing was entered.")
                 : tr("Line %1 holds %2: it is not a number. Nothing was entered.");
    case Fault::MisplacedComma:
        return c ? tr("Line %1, cell %2 holds %3: \".\" is the decimal point, and \",\" may only "
                      "group thousands (as in 1,024). Nothing was entered.")
                 : tr("Line %1 holds %2: \".\" is the decimal point, and \",\" may only group "
                      "thousands (as in 1,024). Nothing was entered.");
    case Fault::MisplacedDecimalComma:
        return c ? tr("Line %1, cell %2 holds %3: write one \",\" or one \".\" as the decimal "
                      "point "
                      "(as in 25,7 or 25.7), and thousands without a separator (as in 1024). "
                      "Nothing was entered.")
                 : tr("Line %1 holds %2: write one \",\" or one \".\" as the decimal point (as in "
                      "25,7 or 25.7), and thousands without a separator (as in 1024). Nothing was "
                      "entered.");
    case Fault::TooLarge:
        return c ? tr("Line %1, cell %2 holds %3: this number is too large to be used. Nothing "
                      "was entered.")
                 : tr("Line %1 holds %2: this number is too large to be used. Nothing was "
                      "entered.");
    // The limit is part of the translated wording here, while TooMuch takes its limit from
    // r.expected; a different sample limit would need this text changed by hand.
    case Fault::SampleFull:
        return c ? tr("Line %1, cell %2 holds %3: a sample holds at most 32767 values. Nothing "
                      "was entered.")
                 : tr("Line %1 holds %2: a sample holds at most 32767 values. Nothing was "
                      "entered.");
    case Fault::TooLongForBox:
        return c ? tr("Line %1, cell %2 holds %3: it is longer than a box can hold. Nothing was "
                      "entered.")
                 : tr("Line %1 holds %2: it is longer than a box can hold. Nothing was entered.");
    // The one cell fault with an extra place, for the character's code: %4 with a cell, %3
    // without. refusal() has a branch of its own to fill it.
    case Fault::SpaceInNumber:
        return c ? tr("Line %1, cell %2 holds %3: a number is written without spaces, and this "
                      "one holds a no-break or fixed space (%4). Nothing was entered.")
                 : tr("Line %1 holds %2: a number is written without spaces, and this one holds "
                      "a no-break or fixed space (%3). Nothing was entered.");
    case Fault::DigitGroups:
        return c ? tr("Line %1, cell %2 holds %3: this looks like one number with spaces between "
                      "its digit groups. Write it without spaces (as 1024), or put each value on "
                      "a line of its own. Nothing was entered.")
                 : tr("Line %1 holds %2: this looks like one number with spaces between its "
                      "digit groups. Write it without spaces (as 1024), or put each value on a "
                      "line of its own. Nothing was entered.");
    // Because of this default, a compiler will not normally warn of a fault left out of the
    // switch; one missing from both switches ends as an empty message.
    default:
        return {};
    }
}

QString PasteTexts::shapeSentence(const Pasted::Refusal& r) {
    using Pasted::Fault;
    // Lines are counted from 0 in the refusal and from 1 in the message. The value is computed for
    // every fault, though several sentences below make no use of it.
    const QString line = Number(r.place.line + 1);
    const QString count = Number(r.count);
    switch (r.fault) {
    case Fault::OtherLength:
        return r.count == 1 ? tr("Line %1 holds 1 cell where each line must hold %2. Nothing was "
                                 "entered.")
                                  .arg(line, Number(r.expected))
                            : tr("Line %1 holds %2 cells where each line must hold %3. Nothing "
                                 "was entered.")
                                  .arg(line, count, Number(r.expected));
    // One argument fills both places, since arg() replaces every occurrence of %1.
    case Fault::TooMuch:
        return tr("This text holds more than %1 values, and a sample holds at most %1. Nothing "
                  "was entered.")
            .arg(Number(r.expected));
    case Fault::NotOneSeries:
        return tr("Only one row or one column of numbers can be pasted here. Nothing was "
                  "entered.");
    case Fault::NotTwoSamples:
        return tr("Only one row, one column, or two columns (samples 1 and 2) of numbers can be "
                  "pasted here. Nothing was entered.");
    case Fault::SampleOneNotEmpty:
        return tr("Two columns fill samples 1 and 2 only while sample 1 holds no values. Paste "
                  "one column into sample 1 instead. Nothing was entered.");
    case Fault::SampleOneTooSmall:
        return tr("The first column holds %1 values, and sample 1 must have at least %2. Nothing "
                  "was entered.")
            .arg(count, Number(r.expected));
    case Fault::NoRoom: {
        const QString first = Number(r.first);
        // When r.cut is set, the count is given as a lower bound ("more than"), not as a total.
        // This is tested before the room, so a cut text never reaches the sentences that state an
        // exact count.
        if (r.cut)
            return r.observed ? tr("Observed boxes %1 to 4 cannot hold this text, which holds "
                                   "more than %2 numbers. Nothing was entered.")
                                    .arg(first, count)
                              : tr("Predicted boxes %1 to 4 cannot hold this text, which holds "
                                   "more than %2 numbers. Nothing was entered.")
                                    .arg(first, count);
        // Singular wording for a single free place. Otherwise the room is named too: first 3, room
        // 4 and count 6 give "boxes 3 to 4 hold 4 numbers, and this text holds 6".
        if (r.room == 1)
            return r.observed ? tr("Observed box %1 holds 1 number, and this text holds %2. "
                                   "Nothing was entered.")
                                    .arg(first, count)
                              : tr("Predicted box %1 holds 1 number, and this text holds %2. "
                                   "Nothing was entered.")
                                    .arg(first, count);
        return r.observed ? tr("Observed boxes %1 to 4 hold %2 numbers, and this text holds %3. "
                               "Nothing was entered.")
                                .arg(first, Number(r.room), count)
                          : tr("Predicted boxes %1 to 4 hold %2 numbers, and this text holds %3. "
                               "Nothing was entered.")
                                .arg(first, Number(r.room), count);
    }
    case Fault::GridRows:
        // As for NoRoom, a cut count is worded as "more than" and must be tested before the
        // singular.
        if (r.cut)
            return tr("The grid takes 2 to 4 rows, and this text holds more than %1 lines. "
                      "Nothing was entered.")
                .arg(count);
        return r.count == 1 ? tr("The grid takes 2 to 4 rows, and this text holds 1 line. "
                                 "Nothing was entered.")
                            : tr("The grid takes 2 to 4 rows, and this text holds %1 lines. "
                                 "Nothing was entered.")
                                  .arg(count);
    // The same three forms as GridRows, but the line is named as well, since the width is that of
    // one line.
    case Fault::GridColumns:
        if (r.cut)
            return tr("The grid takes 2 to 4 columns, and line %1 holds more than %2 cells. "
                      "Nothing was entered.")
                .arg(line, count);
        return r.count == 1 ? tr("The grid takes 2 to 4 columns, and line %1 holds 1 cell. "
                                 "Nothing was entered.")
                                  .arg(line)
                            : tr("The grid takes 2 to 4 columns, and line %1 holds %2 cells. "
                                 "Nothing was entered.")
                                  .arg(line, count);
    case Fault::SeriesLengths:
        // Here r.observed tells which column is waiting: true for X, false for Y. The waiting
        // column's length comes in r.expected and the pasted one's in r.count.
        return r.observed ? tr("The column of X waiting for its Y values holds %1 values, and "
                               "this column holds %2. Nothing was entered.")
                                .arg(Number(r.expected), count)
                          : tr("The column of Y waiting for its X values holds %1 values, and "
                               "this column holds %2. Nothing was entered.")
                                .arg(Number(r.expected), count);
    case Fault::TextInBox:
        return tr("A paste of several values enters nothing while a box holds text not yet "
                  "entered: enter that text or clear it, then paste again.");
    // The empty string is a signal, not a message: it sends refusal() on to cellSentence.
    default:
        return {};
    }
}

QString PasteTexts::refusal(const Pasted::Refusal& r) {
    // Must come first, because a shape sentence is already filled and must not go through arg()
    // again.
    if (QString shape = shapeSentence(r); !shape.isEmpty())
        return shape;
    // All places filled at once, so that a quoted "%1" stays as it is.
    const QString line = Number(r.place.line + 1);
    // Decoded as UTF-8. The templates put no quotation marks round this text, so any marks shown
    // come with r.quoted.
    const QString quoted = QString::fromStdString(r.quoted);
    const QString cell = Number(r.place.cell + 1);
    const QString sentence = cellSentence(r);
    // An empty cell has no text to quote, so its templates have no place for one.
    if (r.fault == Pasted::Fault::Empty)
        return r.byCell ? sentence.arg(line, cell) : sentence.arg(line);
    if (r.fault == Pasted::Fault::SpaceInNumber) {
        const QString space = CodePoint(r.character);
        return r.byCell ? sentence.arg(line, cell, quoted, space)
                        : sentence.arg(line, quoted, space);
    }
    return r.byCell ? sentence.arg(line, cell, quoted) : sentence.arg(line, quoted);
}

// A second translation context, for the notes and for the refusal of a typed number.
class EntryNotes {
    Q_DECLARE_TR_FUNCTIONS(EntryNotes)
public:
    static QString passedOver(const QString& count, const QString& labels) {
        // Both values go in by one call, so a label that itself contains "%1" or "%2" is shown
        // unchanged.
        return tr("%1; passed over %2").arg(count, labels);
    }
    static QString waitingColumn(const QString& count, std::size_t values, bool isY) {
        const QString n = QString::number(values);
        // The count is written out in the singular, leaving only the caller's text to fill in. Any
        // other number, 0 included, takes the plural form.
        if (values == 1)
            return isY ? tr("%1; 1 Y value waits for its X value").arg(count)
                       : tr("%1; 1 X value waits for its Y value").arg(count);
        return isY ? tr("%1; a column of %2 Y values waits for its X values").arg(count, n)
                   : tr("%1; a column of %2 X values waits for its Y values").arg(count, n);
    }
    static QString gridLabels(bool row, bool column) {
        if (row && column)
            return tr("Passed over as labels: the first line and the first cell of each line");
        if (row)
            return tr("Passed over as labels: the first line");
        // Without a label row or a label column the result is an empty string.
        return column ? tr("Passed over as labels: the first cell of each line") : QString();
    }
    // Names the character as the paste refusal does, through CodePoint, but ends by asking for
    // another try, as it concerns a typed number.
    static QString spaceInNumber(char32_t space) {
        return tr("A number is written without spaces, and this one holds a no-break or fixed "
                  "space (%1). Try again.")
            .arg(CodePoint(space));
    }
};

} // namespace

QString PasteRefusalText(const Pasted::Refusal& refusal) {
    return PasteTexts::refusal(refusal);
}

void RefusePaste(QLineEdit* box, const Pasted::Refusal& refusal) {
    // RefuseEntry shows the sentence and returns the focus to the box, so callers need not do
    // either.
    RefuseEntry(box, PasteRefusalText(refusal));
}

QString PassedOverText(const QString& count, const std::string& labels) {
    return EntryNotes::passedOver(count, QString::fromStdString(labels));
}

QString WaitingColumnText(const QString& count, std::size_t values, bool isY) {
    return EntryNotes::waitingColumn(count, values, isY);
}

QString GridLabelsText(bool labelRow, bool labelColumn) {
    return EntryNotes::gridLabels(labelRow, labelColumn);
}

QString SpaceInNumberText(char32_t space) {
    return EntryNotes::spaceInNumber(space);
}

bool RefusedForTypedText(QLineEdit* pastedInto, std::initializer_list<const QLineEdit*> boxes) {
    for (const QLineEdit* box : boxes) {
        // Any character counts as text, even a lone space, since the text is not trimmed. The
        // search stops at the first such box, so one message is shown however many boxes are
        // filled.
        if (!box->text().isEmpty()) {
            // The focus goes to the box pasted into, which need not be the one holding the text.
            // The fault alone is set because its sentence has no places to fill.
            RefusePaste(pastedInto, Pasted::Refusal{.fault = Pasted::Fault::TextInBox});
            return true;
        }
    }
    return false;
}

/*
 * Collects X and Y pairs by typing or pasting and hands the finished correlation to the results
 * window. Typed pairs pass through enterPair, pasted tables through pastePairs or, for a single
 * column, pasteColumn; accepted pairs end up in pairs_, while waiting_ keeps a pasted column until
 * its partner arrives. Changes to either are followed by copyCount, which brings N and the count
 * label into line. Calculate enters what is still in the boxes before it computes.
 */
#include "correlation/frm_correlation.h"

#include "app/controls.h"
#include "app/entry_box.h"
#include "app/hand_on.h"
#include "app/look.h"
#include "app/message.h"
#include "app/number_display.h"
#include "app/paste_texts.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "correlation/correlation_core.h"
#include "correlation/correlation_texts.h"
#include "stats/entry_messages.h"
#include "stats/number_rules.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The macro only marks the text for translation; tr looks it up where it is used, so the context
// named here must stay that of the class.
constexpr char kNotNumbers[] =
    QT_TRANSLATE_NOOP("frmCorrelation", "Both boxes must contain numbers. Try again.");

bool IsNumberBox(const QLineEdit* box) {
    return NumberRules::IsNumberText(EntryTextOf(box));
}

// Spaces count as text here, so a box that only looks empty still makes Calculate try to enter the
// pair.
bool HoldsText(const QLineEdit* box) {
    return !box->text().isEmpty();
}

} // namespace

frmCorrelation::frmCorrelation(WindowModel& model)
    : Form(model, EntryLook(WindowNames::frmCorrelation,
                            tr("Calculate correlation between two measured characters in a sample"),
                            6270, 4830)) {
    using Look::Face;
    QWidget* area = client();
    lblCorrCoefficient =
        AddLabel(area, "lblCorrCoefficient", tr("Correlation Coefficient"), {1440, 240, 3135, 495},
                 Look::Font(Face::BookAntiqua, 14.25, true), Look::kHeadingBrown, std::nullopt);
    Label1 = AddLabel(area, "Label1", tr("X and Y must have 4 values each"), {1440, 840, 3015, 255},
                      Look::Font(Face::BookAntiqua, 9.75, true), Look::kHeadingBrown, Look::kCyan);
    // The panel first, so the labels, boxes and Enter button stand in front of it.
    sha1 = AddShape(area, "sha1", {1440, 1560, 3255, 1935});
    const QFont letter = Look::Font(Face::MSSansSerif, 18, true);
    lblX =
        AddLabel(area, "lblX", tr("X"), {1920, 1680, 375, 495}, letter, Look::kBlack, std::nullopt);
    lblY =
        AddLabel(area, "lblY", tr("Y"), {3840, 1680, 375, 495}, letter, Look::kBlack, std::nullopt);
    txtX = AddTextBox(area, "txtX", {1560, 2160, 1095, 495});
    txtY = AddTextBox(area, "txtY", {3480, 2160, 1095, 495});
    NameByLabel(txtX, lblX);
    NameByLabel(txtY, lblY);
    cmdEnter = AddButton(area, "cmdEnter", tr("&Enter"), {2640, 2880, 975, 495});
    cmdCalculate = AddButton(area, "cmdCalculate", tr("C&alculate"), {840, 3960, 1215, 495});
    cmdCancel = AddButton(area, "cmdCancel", tr("&Cancel"), {4080, 3960, 1215, 495});
    setFocusOrder({txtX, txtY, cmdEnter, cmdCalculate, cmdCancel});
    setWayOut(cmdCancel);
    ReturnPresses(txtX, cmdEnter);
    ReturnPresses(txtY, cmdEnter);
    // In the free band between the panel and the buttons, under the boxes it counts for.
    lblCount = AddEntryCount(area, "lblCount", {1560, 3555, 3015, 255}, EntryCount::Unit::Pairs,
                             {txtX, txtY});

    // The callbacks run long after this loop, so each captures its own copy of the box pointer.
    for (QLineEdit* box : {txtX, txtY}) {
        EntryBox::Of(box).onPastedTable(
            [this, box](const Pasted::Table& table) { pastePairs(table, box); });
        EntryBox::Of(box).onTakeBack([this, box] { return canTakeBackFrom(box); },
                                     [this] { takeBackLastPair(); });
    }

    connect(cmdEnter, &QPushButton::clicked, this, &frmCorrelation::cmdEnter_Click);
    connect(cmdCalculate, &QPushButton::clicked, this, &frmCorrelation::cmdCalculate_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCorrelation::cmdCancel_Click);
}

void frmCorrelation::Form_Activate() {
    // New pairs on every showing; the box texts stay as they were.
    pairs_.reset();
    // A column left waiting would otherwise be joined to one pasted for the new sample.
    waiting_.reset();
    copyCount();
    txtX->setFocus();
}

void frmCorrelation::cmdEnter_Click() {
    enterPair();
}

// Returns true only when the pair is stored. On each refusal pairs_ keeps its contents and the
// clearing below is not reached. Calculate relies on this answer to decide whether to go on.
bool frmCorrelation::enterPair() {
    // A comma that does not group thousands is refused before the number test, and both boxes
    // are tested before either is read.
    if (RefusedForComma(txtX) || RefusedForComma(txtY))
        return false;
    if (!IsNumberBox(txtX) || !IsNumberBox(txtY)) {
        RefuseEntry(txtX, tr(kNotNumbers));
        return false;
    }
    // Both values are read before anything is added, so a failed Y cannot leave half a pair
    // behind.
    const std::optional<float> x = ReadLeadingValue(txtX);
    if (!x)
        return false;
    const std::optional<float> y = ReadLeadingValue(txtY);
    if (!y)
        return false;
    if (const auto added = pairs_.add(*x, *y); added != MdlStats::PairValues::Added::Yes) {
        refusePair(added);
        return false;
    }
    copyCount();
    ClearBox(txtX);
    ClearBox(txtY);
    txtX->setFocus();
    return true;
}

void frmCorrelation::refusePair(MdlStats::PairValues::Added why) {
    using Added = MdlStats::PairValues::Added;
    // Yes is listed only to cover the enumeration: enterPair calls this for other outcomes alone.
    switch (why) {
    case Added::SampleFull:
    case Added::Yes:
        return RefuseEntry(txtX, EntryMessages::kSampleFull);
    }
}

void frmCorrelation::pastePairs(const Pasted::Table& table, QLineEdit* pastedInto) {
    if (RefusedForTypedText(pastedInto, {txtX, txtY}))
        return;
    // Several lines of at most one cell each are a column for one box, so 1, 2, 3 below each other
    // go to pasteColumn. A single line, even with one cell, is read as pairs instead.
    const auto oneCell = [](const Pasted::Line& line) { return line.size() <= 1; };
    if (table.lines.size() > 1 && std::all_of(table.lines.begin(), table.lines.end(), oneCell))
        return pasteColumn(table, pastedInto);
    const Pasted::Result<Pasted::Pairs> read = Pasted::ReadPairs(table);
    if (!read)
        return RefusePaste(pastedInto, read.refusal());
    const auto added = Pasted::AddAllPairs(pairs_, *read, table);
    if (!added)
        return RefusePaste(pastedInto, added.refusal());
    // The enlarged set replaces pairs_ only after every step has succeeded, so a refused paste
    // adds nothing. A column in waiting_ is left alone and goes on waiting.
    pairs_ = *added;
    pairsPasted(read->passedOver);
}

// Takes one column for the box it was pasted into. The first column waits; a second one in the
// same box replaces it, and one in the other box completes the pairs.
void frmCorrelation::pasteColumn(const Pasted::Table& table, QLineEdit* pastedInto) {
    const Pasted::Result<Pasted::Columns> read = Pasted::ReadColumns(table, 1);
    if (!read)
        return RefusePaste(pastedInto, read.refusal());
    const bool intoY = pastedInto == txtY;
    const Pasted::Series& pasted = read->columns.front();
    if (!waiting_ || waiting_->isY == intoY) {
        // The first column, or one in place of the column waiting in the same box.
        waiting_ = WaitingColumn{pasted, intoY};
        copyCount();
        (intoY ? txtX : txtY)->setFocus();
        return;
    }
    // The box decides which series is X, not the order of pasting: with Y waiting and a column
    // pasted into X, the new column is x and the waiting one y.
    const Pasted::Series& x = intoY ? waiting_->values : pasted;
    const Pasted::Series& y = intoY ? pasted : waiting_->values;
    const auto added = Pasted::AddSeriesAsPairs(pairs_, x, y, table, intoY);
    if (!added)
        return RefusePaste(pastedInto, added.refusal());
    pairs_ = *added;
    // The waiting column is dropped only now, so after a refusal it is still there for another
    // partner. This must come before pairsPasted, whose count text would otherwise still mention
    // it.
    waiting_.reset();
    pairsPasted(read->passedOver);
}

void frmCorrelation::pairsPasted(const std::string& passedOver) {
    copyCount();
    lblCount->notePassedOver(passedOver);
    ClearBox(txtX);
    ClearBox(txtY);
    txtX->setFocus();
}

// Taking back writes into both boxes, so it is allowed only if the other box holds nothing the
// user typed. After 3 and 7 were taken back, an untouched 7 in Y still lets X take back the next
// pair; a 7 with edits to undo does not. The count test also guards the dereference in
// takeBackLastPair.
bool frmCorrelation::canTakeBackFrom(const QLineEdit* box) const {
    const QLineEdit* other = box == txtX ? txtY : txtX;
    const QString& takenBack = box == txtX ? takenBackY_ : takenBackX_;
    const bool otherHoldsNothingTyped =
        other->text().isEmpty() || (other->text() == takenBack && !other->isUndoAvailable());
    return pairs_.count() > 0 && otherHoldsNothingTyped;
}

void frmCorrelation::takeBackLastPair() {
    const MdlStats::Pair pair = *pairs_.takeBackLast();
    copyCount();
    // X last, so that the focus is in it with its text selected, as Enter leaves it in X.
    ShowTakenBack(txtY, pair.y);
    ShowTakenBack(txtX, pair.x);
    // The texts are kept as the boxes show them, not as numbers, because canTakeBackFrom compares
    // text with text.
    takenBackX_ = txtX->text();
    takenBackY_ = txtY->text();
}

// Must follow each change to pairs_ or waiting_, as N and the label are copies that do not update
// themselves.
void frmCorrelation::copyCount() {
    N = pairs_.count();
    if (!waiting_)
        return lblCount->setCount(N);
    lblCount->setCount(N, WaitingColumnText(CountText(N, EntryCount::Unit::Pairs),
                                            waiting_->values.size(), waiting_->isY));
}

void frmCorrelation::cmdCalculate_Click() {
    // A pair still in the boxes is entered first, as Enter would; if it is refused, the
    // message has been shown and its texts stay for mending.
    if ((HoldsText(txtX) || HoldsText(txtY)) && !enterPair())
        return;
    const auto outcome = Correlation::Compute(pairs_);
    if (!outcome) {
        // Too few pairs, or no coefficient: the pairs stay, so that more can be added or the
        // last taken back.
        return RefuseEntry(txtX, Correlation::RefusalText(outcome.why()));
    }
    // These are set only on success; after a refusal they keep the figures of the last calculation
    // that succeeded.
    DegFree = outcome->degFree;
    R = outcome->r;
    HandOn(model(), *this, WindowNames::frmResultsCorrCoeff, *outcome);
}

// Nothing is cleared on leaving: the next Form_Activate empties the pairs and the waiting column.
void frmCorrelation::cmdCancel_Click() {
    model().navigate(*this, WindowNames::frmSwitchboard);
}

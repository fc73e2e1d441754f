#include "genetic_ratios/frm_genetic_ratios.h"

#include "app/controls.h"
#include "app/entry_box.h"
#include "app/hand_on.h"
#include "app/look.h"
#include "app/message.h"
#include "app/number_display.h"
#include "app/paste_texts.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "genetic_ratios/genetic_ratios_core.h"
#include "genetic_ratios/genetic_ratios_texts.h"
#include "stats/entry_messages.h"
#include "stats/number_rules.h"
#include "stats/pasted_table.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kMaxPhenotypes = frmGeneticRatios::kMaxPhenotypes;
using Boxes = std::array<QLineEdit*, kMaxPhenotypes>;

// Each box stands this far (twips) to the right of the one before it.
constexpr int kBoxSpacing = 720;
constexpr int kBoxTop = 3840;
constexpr int kBoxSize = 495;

// One row of boxes as the messages name it.
struct BoxRow {
    const char* notANumber; // a box that does not hold a number; %1 is its number
    const char* tooLarge;   // a number beyond single precision; %1 is the box's number
    const Boxes& boxes;
};

QString BoxNumber(int i) {
    return NumberText(static_cast<std::int16_t>(i));
}

QLineEdit* Box(const Boxes& boxes, int i) {
    return boxes[static_cast<std::size_t>(i - 1)];
}

// False, once the message naming it has been shown, at the first box of phenotypes 1 to n,
// predicted before observed, that holds a misplaced comma or is not a number.
bool EveryBoxHoldsANumber(const BoxRow& predicted, const BoxRow& observed, int n) {
    for (int i = 1; i <= n; ++i) {
        for (const BoxRow* row : {&predicted, &observed}) {
            QLineEdit* box = Box(row->boxes, i);
            if (RefusedForComma(box))
                return false;
            if (!NumberRules::IsNumberText(EntryTextOf(box))) {
                RefuseEntry(box, frmGeneticRatios::tr(row->notANumber).arg(BoxNumber(i)));
                return false;
            }
        }
    }
    return true;
}

// Reads the whole text of each box of phenotypes 1 to n, thousands groups included. The first
// number beyond the single-precision range is refused, with the focus put in its box.
bool ReadBoxes(const BoxRow& predicted, const BoxRow& observed, int n,
               GeneticRatios::RatioCounts& counts) {
    for (int i = 1; i <= n; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        for (const BoxRow* row : {&predicted, &observed}) {
            QLineEdit* box = Box(row->boxes, i);
            const std::optional<float> value = NumberRules::TextToSingle(EntryTextOf(box));
            if (!value) {
                RefuseEntry(box, frmGeneticRatios::tr(row->tooLarge).arg(BoxNumber(i)));
                return false;
            }
            (row == &predicted ? counts.predicted : counts.observed)[at] = *value;
        }
    }
    return true;
}

} // namespace

frmGeneticRatios::frmGeneticRatios(WindowModel& model)
    : Form(model, EntryLook(WindowNames::frmGeneticRatios, tr("Genetic Ratios"), 6450, 6735)) {
    using Look::Face;
    QWidget* area = client();
    lblGeneticRatios =
        AddLabel(area, "lblGeneticRatios", tr("Genetic Ratios"), {1800, 240, 3015, 615},
                 Look::Font(Face::BookAntiqua, 21.75, true), Look::kHeadingBrown, std::nullopt);
    // The frame is only a box drawn behind the options, which belong to the window.
    fraPhenotypes = AddFrame(area, "fraPhenotypes", tr("How many phenotypes?"),
                             {2160, 960, 2055, 2175}, Look::StandardFont(), Look::kWhite);
    OptTwo = AddOption(area, "OptTwo", QStringLiteral("2"), {2640, 1320, 495, 495}, Look::kWhite);
    OptThree =
        AddOption(area, "OptThree", QStringLiteral("3"), {2640, 1920, 495, 495}, Look::kWhite);
    OptFour = AddOption(area, "OptFour", QStringLiteral("4"), {2640, 2520, 495, 495}, Look::kWhite);
    OptTwo->setChecked(true);

    const QFont arial = Look::Font(Face::Arial, 9.75);
    lblPredicted = AddLabel(area, "lblPredicted", tr("Enter predicted ratios:"),
                            {120, 3360, 1935, 375}, arial, Look::kBlack, std::nullopt);
    lblObserved = AddLabel(area, "lblObserved", tr("Enter observed numbers:"),
                           {3600, 3360, 2175, 255}, arial, Look::kBlack, std::nullopt);
    // The caption is one line and fills its box to the last pixel: wrapped, its last word
    // would fall out of sight below.
    lblObserved->setWordWrap(false);
    for (int i = 0; i < kMaxPhenotypes; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int offset = kBoxSpacing * i;
        txtPredict[at] = AddTextBox(area, ArrayName("txtPredict", i + 1),
                                    {120 + offset, kBoxTop, kBoxSize, kBoxSize});
        txtObs[at] = AddTextBox(area, ArrayName("txtObs", i + 1),
                                {3600 + offset, kBoxTop, kBoxSize, kBoxSize});
        // Named as the messages name them.
        NameAfter(txtPredict[at], tr("Predicted box %1").arg(BoxNumber(i + 1)));
        NameAfter(txtObs[at], tr("Observed box %1").arg(BoxNumber(i + 1)));
        DescribeBy(txtPredict[at], lblPredicted);
        DescribeBy(txtObs[at], lblObserved);
        // A row or column copied from a spreadsheet fills the boxes from the one pasted into.
        EntryBox::Of(txtPredict[at])
            .onPastedTable(
                [this, i](const Pasted::Table& table) { pasteIntoRow(true, i + 1, table); },
                Pasted::kRowLimits);
        EntryBox::Of(txtObs[at])
            .onPastedTable(
                [this, i](const Pasted::Table& table) { pasteIntoRow(false, i + 1, table); },
                Pasted::kRowLimits);
    }
    cmdCalculate = AddButton(area, "cmdCalculate", tr("C&alculate"), {2520, 5040, 1335, 495});
    cmdCancel = AddButton(area, "cmdCancel", tr("&Cancel"), {2520, 6000, 1335, 495});

    setFocusOrder({OptTwo, OptThree, OptFour, txtPredict[0], txtPredict[1], txtPredict[2],
                   txtPredict[3], txtObs[0], txtObs[1], txtObs[2], txtObs[3], cmdCalculate,
                   cmdCancel});
    setWayOut(cmdCancel);
    for (QLineEdit* box : txtPredict)
        ReturnMovesOn(box);
    for (QLineEdit* box : txtObs)
        ReturnMovesOn(box);

    connect(OptTwo, &QRadioButton::clicked, this, &frmGeneticRatios::OptTwo_Click);
    connect(OptThree, &QRadioButton::clicked, this, &frmGeneticRatios::OptThree_Click);
    connect(OptFour, &QRadioButton::clicked, this, &frmGeneticRatios::OptFour_Click);
    connect(cmdCalculate, &QPushButton::clicked, this, &frmGeneticRatios::cmdCalculate_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmGeneticRatios::cmdCancel_Click);
}

void frmGeneticRatios::Form_Activate() {
    // Every showing starts afresh: two phenotypes and all eight boxes empty.
    OptTwo_Click();
    OptTwo->setChecked(true);
    for (const Boxes* row : {&txtPredict, &txtObs})
        for (QLineEdit* box : *row)
            ClearBox(box);
    // The keyboard starts in the first predicted box, whichever control had the focus when the
    // window was last left, so that a ratio typed or pasted at once lands in its own boxes.
    txtPredict[0]->setFocus(Qt::OtherFocusReason);
}

void frmGeneticRatios::OptTwo_Click() {
    choosePhenotypes(2, 840, 4320);
}

void frmGeneticRatios::OptThree_Click() {
    choosePhenotypes(3, 120, 3600);
}

void frmGeneticRatios::OptFour_Click() {
    choosePhenotypes(4, 120, 3600);
}

void frmGeneticRatios::choosePhenotypes(std::int16_t count, int predictLeft, int obsLeft) {
    N = count;
    SetLeft(txtPredict[0], predictLeft);
    SetLeft(txtObs[0], obsLeft);
    ArrangeBoxes();
}

// Shows boxes 1 to N of both rows, each to the right of the one before, and hides the rest.
// A hidden box keeps its text.
void frmGeneticRatios::ArrangeBoxes() {
    for (const Boxes* row : {&txtPredict, &txtObs}) {
        for (int i = 3; i <= kMaxPhenotypes; ++i)
            Box(*row, i)->hide();
        for (int i = 2; i <= N; ++i) {
            QLineEdit* box = Box(*row, i);
            box->move(Box(*row, i - 1)->x() + Twips(kBoxSpacing), box->y());
            box->show();
        }
    }
}

// The numbers fill boxes `first` onwards as if typed, to be read by Calculate as typed ones are,
// and the phenotypes end with the last of them. The whole paste is checked first: any fault
// refuses it with one message, and no box or choice changes.
void frmGeneticRatios::pasteIntoRow(bool predicted, int first, const Pasted::Table& table) {
    const Boxes& row = predicted ? txtPredict : txtObs;
    QLineEdit* into = Box(row, first);
    const Pasted::Result<std::vector<std::string>> cells =
        Pasted::ReadRowOrColumn(table, static_cast<std::size_t>(first), kMaxPhenotypes, !predicted);
    if (!cells)
        return RefusePaste(into, cells.refusal());
    const int count = static_cast<int>(cells->size());
    for (int j = 0; j < count; ++j)
        Box(row, first + j)->setText(QString::fromStdString((*cells)[static_cast<std::size_t>(j)]));
    selectPhenotypes(first + count - 1);
    // Arranging the boxes may hide this one for a moment, which takes the focus away.
    into->setFocus(Qt::OtherFocusReason);
}

void frmGeneticRatios::selectPhenotypes(int count) {
    QRadioButton* option = count == 2 ? OptTwo : count == 3 ? OptThree : OptFour;
    option->setChecked(true);
    if (count == 2)
        OptTwo_Click();
    else if (count == 3)
        OptThree_Click();
    else
        OptFour_Click();
}

void frmGeneticRatios::cmdCalculate_Click() {
    const BoxRow predicted{
        QT_TR_NOOP("Predicted box %1 must have a numeric value"),
        QT_TR_NOOP("The number in predicted box %1 is too large to be used. Try again."),
        txtPredict};
    const BoxRow observed{
        QT_TR_NOOP("Observed box %1 must have a numeric value"),
        QT_TR_NOOP("The number in observed box %1 is too large to be used. Try again."), txtObs};
    if (!EveryBoxHoldsANumber(predicted, observed, N))
        return;
    GeneticRatios::RatioCounts typed;
    typed.phenotypes = N;
    if (!ReadBoxes(predicted, observed, N, typed))
        return;
    const auto fit = GeneticRatios::TestFit(typed);
    if (!fit)
        return ShowMessage(GeneticRatios::RefusalText(fit.why()));
    Chi = fit->chi;
    counts_ = typed;
    HandOn(model(), *this, WindowNames::frmGenRatiosResults, *fit);
}

void frmGeneticRatios::cmdCancel_Click() {
    model().navigate(*this, WindowNames::frmSwitchboard);
}

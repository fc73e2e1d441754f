#include "contingency/frm_contingency.h"

#include "app/controls.h"
#include "app/entry_box.h"
#include "app/hand_on.h"
#include "app/look.h"
#include "app/message.h"
#include "app/number_display.h"
#include "app/paste_texts.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "contingency/contingency_texts.h"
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

namespace {

constexpr int kBoxesPerRow = 4;
constexpr float kBoxWidth = 495; // twips: the boxes of a row touch
constexpr std::array<int, 4> kRowTops = {3840, 4320, 4800, 5280};

// The first box of a row for two, three and four columns keeps the table near the middle.
constexpr float kFirstLeftTwoCols = 2760;
constexpr float kFirstLeftThreeCols = 2520;
constexpr float kFirstLeftFourCols = 2280;

int BoxNumber(int row, int col) {
    return (row - 1) * kBoxesPerRow + col;
}

// The cell as a screen reader names it.
QString CellName(int row, int col) {
    return frmContingency::tr("Row %1 Col %2")
        .arg(NumberText(static_cast<std::int16_t>(row)),
             NumberText(static_cast<std::int16_t>(col)));
}

} // namespace

frmContingency::frmContingency(WindowModel& model)
    : Form(model, EntryLook(WindowNames::frmContingency, tr("Contingency Table"), 6435, 6735)) {
    using Look::Face;
    QWidget* area = client();
    lblContingencyTable =
        AddLabel(area, "lblContingencyTable", tr("Contingency Table"), {1200, 240, 3855, 615},
                 Look::Font(Face::BookAntiqua, 21.75, true), Look::kHeadingBrown, std::nullopt);
    lblContingencyTable->setAlignment(Qt::AlignHCenter |
                                      (lblContingencyTable->alignment() & Qt::AlignVertical_Mask));

    // Each frame is the parent of its three options, which makes them a group of their own.
    fraChar1 = AddFrame(area, "fraChar1", tr("Character 1 - Row"), {1200, 1080, 1695, 1815},
                        Look::StandardFont(), Look::kWhite);
    optTwoRow =
        AddOption(fraChar1, "optTwoRow", tr("Two states"), {120, 360, 1095, 255}, Look::kWhite);
    optThreeRow =
        AddOption(fraChar1, "optThreeRow", tr("Three states"), {120, 840, 1335, 255}, Look::kWhite);
    optFourRow =
        AddOption(fraChar1, "optFourRow", tr("Four states"), {120, 1320, 1095, 315}, Look::kWhite);
    fraChar2 = AddFrame(area, "fraChar2", tr("Character 2 - Columns"), {3480, 1080, 1815, 1815},
                        Look::StandardFont(), Look::kWhite);
    optTwoCol =
        AddOption(fraChar2, "optTwoCol", tr("Two states"), {120, 360, 1455, 255}, Look::kWhite);
    optThreeCol =
        AddOption(fraChar2, "optThreeCol", tr("Three states"), {120, 840, 1455, 255}, Look::kWhite);
    optFourCol =
        AddOption(fraChar2, "optFourCol", tr("Four states"), {120, 1320, 1455, 375}, Look::kWhite);
    optTwoRow->setChecked(true);
    optTwoCol->setChecked(true);

    lblObservedVals =
        AddLabel(area, "lblObservedVals", tr("Enter observed values:"), {1800, 3240, 2895, 375},
                 Look::Font(Face::BookmanOldStyle, 12, true), Look::kHeadingBrown, std::nullopt);

    for (int k = 1; k <= 16; ++k) {
        const int row = (k - 1) / kBoxesPerRow;
        const int col = (k - 1) % kBoxesPerRow;
        const int left = 2280 + 480 * col;
        txtInBox[static_cast<std::size_t>(k - 1)] =
            AddTextBox(area, ArrayName("txtInBox", k),
                       {left, kRowTops[static_cast<std::size_t>(row)], 495, 495});
        boxLeft_[static_cast<std::size_t>(k - 1)] = static_cast<float>(left);
        // Named as the messages name the cell.
        NameAfter(txtInBox[static_cast<std::size_t>(k - 1)], CellName(row + 1, col + 1));
        DescribeBy(txtInBox[static_cast<std::size_t>(k - 1)], lblObservedVals);
        // A table copied from a spreadsheet fills the grid, wherever it is pasted.
        EntryBox::Of(box(k)).onPastedTable(
            [this, k](const Pasted::Table& table) { pasteGrid(box(k), table); },
            Pasted::kGridLimits);
    }

    cmdCalculate = AddButton(area, "cmdCalculate", tr("C&alculate"), {1200, 6120, 1215, 495});
    QPalette white = cmdCalculate->palette();
    white.setColor(QPalette::Button, Look::kWhite);
    cmdCalculate->setPalette(white);
    cmdCancel = AddButton(area, "cmdCancel", tr("&Cancel"), {4200, 6120, 1215, 495});
    // Below the grid, shown only after a paste whose labels were passed over.
    lblPassedOver = AddLabel(area, "lblPassedOver", QString(), {600, 5805, 5235, 255},
                             Look::StandardFont(), Look::kBlack, std::nullopt);
    lblPassedOver->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    lblPassedOver->hide();

    // The boxes in reading order, so that a table typed row by row with Tab fills its own
    // cells, then the buttons and the two groups. Tab passes over hidden boxes.
    setFocusOrder({box(1),    box(2),      box(3),     box(4),    box(5),       box(6),
                   box(7),    box(8),      box(9),     box(10),   box(11),      box(12),
                   box(13),   box(14),     box(15),    box(16),   cmdCalculate, cmdCancel,
                   optTwoRow, optThreeRow, optFourRow, optTwoCol, optThreeCol,  optFourCol});
    setWayOut(cmdCancel);
    for (QLineEdit* cell : txtInBox)
        ReturnMovesOn(cell);

    connect(optTwoRow, &QRadioButton::clicked, this, &frmContingency::optTwoRow_Click);
    connect(optThreeRow, &QRadioButton::clicked, this, &frmContingency::optThreeRow_Click);
    connect(optFourRow, &QRadioButton::clicked, this, &frmContingency::optFourRow_Click);
    connect(optTwoCol, &QRadioButton::clicked, this, &frmContingency::optTwoCol_Click);
    connect(optThreeCol, &QRadioButton::clicked, this, &frmContingency::optThreeCol_Click);
    connect(optFourCol, &QRadioButton::clicked, this, &frmContingency::optFourCol_Click);
    connect(cmdCalculate, &QPushButton::clicked, this, &frmContingency::cmdCalculate_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmContingency::cmdCancel_Click);
}

QLineEdit* frmContingency::box(int k) const {
    return txtInBox[static_cast<std::size_t>(k - 1)];
}

void frmContingency::setBoxLeft(int k, float left) {
    boxLeft_[static_cast<std::size_t>(k - 1)] = left;
    QLineEdit* b = box(k);
    b->move(Twips(static_cast<int>(left)), b->y());
}

void frmContingency::Form_Activate() {
    for (QLineEdit* b : txtInBox)
        ClearBox(b);
    lblPassedOver->hide();
    NumCols = 2;
    // The rows follow the selected row choice; the columns start again at two, and so does
    // the column choice, so that the options always describe the grid on the screen.
    optTwoRow_Click();
    optTwoCol->setChecked(true);
    optTwoCol_Click();
    box(1)->setFocus(Qt::OtherFocusReason);
}

void frmContingency::optTwoRow_Click() {
    rowChoice(optTwoRow, 2);
}

void frmContingency::optThreeRow_Click() {
    rowChoice(optThreeRow, 3);
}

void frmContingency::optFourRow_Click() {
    rowChoice(optFourRow, 4);
}

void frmContingency::optTwoCol_Click() {
    columnChoice(2, kFirstLeftTwoCols);
}

void frmContingency::optThreeCol_Click() {
    columnChoice(3, kFirstLeftThreeCols);
}

void frmContingency::optFourCol_Click() {
    columnChoice(4, kFirstLeftFourCols);
}

// Run from the activation as well as by a click: the row count changes only when the
// handler's own option is the selected one.
void frmContingency::rowChoice(const QRadioButton* own, std::int16_t rows) {
    if (own->isChecked())
        NumRows = rows;
    ArrangeGrid();
}

void frmContingency::columnChoice(std::int16_t cols, float firstLeft) {
    NumCols = cols;
    for (int row = 1; row <= 4; ++row)
        setBoxLeft(BoxNumber(row, 1), firstLeft);
    ArrangeGrid();
}

// Shows the boxes of the table in use, each after the first of its row touching the one
// before it. Hidden boxes keep their texts.
void frmContingency::ArrangeGrid() {
    for (QLineEdit* b : txtInBox)
        b->hide();
    int k = 0;
    for (int r = 1; r <= NumRows; ++r) {
        for (int c = 1; c <= NumCols; ++c) {
            ++k;
            box(k)->show();
            if (c > 1)
                setBoxLeft(k, boxLeft_[static_cast<std::size_t>(k - 2)] + kBoxWidth);
        }
        k += kBoxesPerRow - NumCols;
    }
}

// Checks every cell of the table in use, row by row, then reads them. The first cell that holds
// a misplaced comma, is not a number, or holds one too large for single precision, is refused
// and nothing is read.
bool frmContingency::readTable(Contingency::ObservedTable& table) {
    for (int r = 1; r <= NumRows; ++r) {
        for (int c = 1; c <= NumCols; ++c) {
            QLineEdit* cell = box(BoxNumber(r, c));
            if (RefusedForComma(cell))
                return false;
            if (!NumberRules::IsNumberText(EntryTextOf(cell))) {
                RefuseEntry(cell, tr("Row %1 Col %2 must have a numeric value")
                                      .arg(NumberText(static_cast<std::int16_t>(r)),
                                           NumberText(static_cast<std::int16_t>(c))));
                return false;
            }
        }
    }
    table.rows = NumRows;
    table.cols = NumCols;
    for (int r = 1; r <= NumRows; ++r) {
        for (int c = 1; c <= NumCols; ++c) {
            const std::optional<float> value = ReadLeadingValue(box(BoxNumber(r, c)));
            if (!value)
                return false;
            table.counts[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] = *value;
        }
    }
    return true;
}

// The cells fill the grid from box 1 as if typed, to be read by Calculate as typed ones are,
// and the row and column choices follow the table's shape. The whole paste is checked first:
// any fault refuses it with one message, and no box or choice changes.
void frmContingency::pasteGrid(QLineEdit* into, const Pasted::Table& table) {
    const Pasted::Result<Pasted::Grid> grid = Pasted::ReadGrid(table);
    if (!grid)
        return RefusePaste(into, grid.refusal());
    const int rows = static_cast<int>(grid->rows.size());
    const int cols = static_cast<int>(grid->rows.front().size());
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            box(BoxNumber(r, c))
                ->setText(QString::fromStdString(
                    grid->rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]));
    lblPassedOver->setText(GridLabelsText(grid->labelRow, grid->labelColumn));
    lblPassedOver->setVisible(grid->labelRow || grid->labelColumn);
    selectRows(rows);
    selectCols(cols);
    // Arranging the grid hides every box for a moment, which takes the focus away; it comes back
    // to the box pasted into, or to box 1 when that box now lies outside the table.
    (into->isHidden() ? box(1) : into)->setFocus(Qt::OtherFocusReason);
}

// As a click on the choice would: the option selected and its handler run.
void frmContingency::selectRows(int rows) {
    if (rows == 2) {
        optTwoRow->setChecked(true);
        optTwoRow_Click();
    } else if (rows == 3) {
        optThreeRow->setChecked(true);
        optThreeRow_Click();
    } else {
        optFourRow->setChecked(true);
        optFourRow_Click();
    }
}

void frmContingency::selectCols(int cols) {
    if (cols == 2) {
        optTwoCol->setChecked(true);
        optTwoCol_Click();
    } else if (cols == 3) {
        optThreeCol->setChecked(true);
        optThreeCol_Click();
    } else {
        optFourCol->setChecked(true);
        optFourCol_Click();
    }
}

void frmContingency::cmdCalculate_Click() {
    Contingency::ObservedTable table;
    if (!readTable(table))
        return;
    const auto outcome = Contingency::TestIndependence(table);
    if (!outcome)
        return ShowMessage(Contingency::RefusalText(outcome.why()));
    Chi = outcome->chi;
    Warn = outcome->warn;
    DegFree = outcome->degFree;
    observed_ = table;
    HandOn(model(), *this, WindowNames::frmContingencyResults, *outcome);
}

void frmContingency::cmdCancel_Click() {
    model().navigate(*this, WindowNames::frmSwitchboard);
}

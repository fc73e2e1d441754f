#include "two_sample/frm_samples.h"

#include "app/controls.h"
#include "app/look.h"
#include "app/message.h"
#include "app/number_display.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "stats/number_rules.h"
#include "stats/running_sum.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>
#include <optional>

namespace {

constexpr char kTooFewValues[] = "Insufficient data. More than 3 values required.";

// The caption of cmdCalculate while sample 1 is being collected; any other caption means
// sample 2.
const QString kCalculateSampleOne = QStringLiteral("Calculate values for Sample 1");

constexpr std::int16_t kLeastSampleSize = 4;

} // namespace

frmSamples::frmSamples(WindowModel& model)
    : Form(model, EntryLook(WindowNames::frmSamples, "Means of a character measured in two samples",
                            4680, 4125)) {
    using Look::Face;
    QWidget* area = client();
    lblTTest = AddLabel(area, "lblTTest", "t Test", {1800, 120, 1215, 375},
                        Look::Font(Face::BookAntiqua, 18, true), Look::kHeadingBrown, std::nullopt);
    Label1 = AddLabel(area, "Label1", "Samples 1 and 2 must have at least 4 values",
                      {360, 600, 3975, 255}, Look::Font(Face::BookAntiqua, 9.75, true),
                      Look::kHeadingBrown, Look::kCyan);
    // A panel behind the box and the Enter button, which lie in front of it.
    fra1 = AddFrame(area, "fra1", "Enter values for Sample 1", {840, 1320, 3015, 975},
                    Look::Font(Face::Arial, 9), Look::kPaleCyan, Look::kBlack);
    txtValue = AddTextBox(area, "txtValue", {960, 1680, 1215, 495});
    cmdEnter = AddButton(area, "cmdEnter", "&Enter", {2640, 1680, 1095, 375});
    cmdCalculate =
        AddButton(area, "cmdCalculate", "&Calculate values for Sample 1", {840, 2640, 3135, 495});
    cmdCancel = AddButton(area, "cmdCancel", "C&ancel", {1800, 3480, 1215, 495});
    setFocusOrder({txtValue, cmdEnter, cmdCalculate, cmdCancel});

    connect(cmdEnter, &QPushButton::clicked, this, &frmSamples::cmdEnter_Click);
    connect(cmdCalculate, &QPushButton::clicked, this, &frmSamples::cmdCalculate_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSamples::cmdCancel_Click);
}

void frmSamples::Form_Activate() {
    // A new analysis on every showing; the box text and the focus stay as they were.
    showPhase(1);
    NA = 0;
    NB = 0;
    SumA1 = SumA2 = SumB1 = SumB2 = 0;
    ShiftedA.reset();
    ShiftedB.reset();
}

bool frmSamples::collectingSampleOne() const {
    return cmdCalculate->text() == kCalculateSampleOne;
}

void frmSamples::showPhase(int sample) {
    // The run-time captions carry no access key.
    fra1->setTitle(QStringLiteral("Enter values for Sample %1").arg(sample));
    cmdCalculate->setText(QStringLiteral("Calculate values for Sample %1").arg(sample));
    NameAfter(cmdCalculate, cmdCalculate->text());
    NameAfter(txtValue, fra1->title());
}

void frmSamples::cmdEnter_Click() {
    if (!numrules::IsNumberText(txtValue->text().toStdString()))
        return RefuseEntry(txtValue, EntryMessages::kNotANumber);
    const bool accepted = collectingSampleOne() ? addTypedValue(LastA, NA, SumA1, SumA2, ShiftedA)
                                                : addTypedValue(LastB, NB, SumB1, SumB2, ShiftedB);
    if (!accepted)
        return;
    ClearBox(txtValue);
    txtValue->setFocus();
}

// Adds the value in the box to one sample: first the sum, then the count, then the sum of
// squares. A value that cannot be held or summed in single precision is refused with a
// message, and nothing is counted.
bool frmSamples::addTypedValue(float& last, std::int16_t& n, float& sum, float& sumOfSquares,
                               MdlStats::ShiftedSums& shifted) {
    const std::optional<float> value = ReadLeadingValue(txtValue);
    if (!value)
        return false;
    if (n == std::numeric_limits<std::int16_t>::max()) {
        RefuseEntry(txtValue, EntryMessages::kSampleFull);
        return false;
    }
    last = *value;
    const double x = last;
    const float newSum = MdlStats::AddToSum(sum, x);
    const float newSumOfSquares = MdlStats::AddToSum(sumOfSquares, x * x);
    if (!MdlStats::AllFinite(newSum, newSumOfSquares)) {
        RefuseEntry(txtValue, EntryMessages::kTooLarge);
        return false;
    }
    sum = newSum;
    n = static_cast<std::int16_t>(n + 1);
    sumOfSquares = newSumOfSquares;
    shifted.add(last);
    return true;
}

void frmSamples::cmdCalculate_Click() {
    // Neither the box nor the focus is touched: a value typed but not entered stays there.
    if (collectingSampleOne()) {
        if (NA < kLeastSampleSize)
            return refuseTooFewValues();
        showPhase(2);
        return;
    }
    if (NB < kLeastSampleSize)
        return refuseTooFewValues();
    model().navigate(*this, WindowNames::frmtTestResults);
}

void frmSamples::refuseTooFewValues() {
    ShowMessage(QString::fromLatin1(kTooFewValues));
    model().navigate(*this, WindowNames::frmSwitchboard);
}

void frmSamples::cmdCancel_Click() {
    model().navigate(*this, WindowNames::frmSwitchboard);
}

#include "two_sample/frm_samples.h"

#include "app/controls.h"
#include "app/entry_box.h"
#include "app/hand_on.h"
#include "app/look.h"
#include "app/message.h"
#include "app/number_display.h"
#include "app/paste_texts.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "stats/number_rules.h"
#include "two_sample/t_test_core.h"
#include "two_sample/t_test_texts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

frmSamples::frmSamples(WindowModel& model)
    : Form(model, EntryLook(WindowNames::frmSamples,
                            tr("Means of a character measured in two samples"), 4680, 4125)),
      SampleA(TwoSample::NewSample()), SampleB(TwoSample::NewSample()) {
    using Look::Face;
    QWidget* area = client();
    lblTTest = AddLabel(area, "lblTTest", tr("t Test"), {1800, 120, 1215, 375},
                        Look::Font(Face::BookAntiqua, 18, true), Look::kHeadingBrown, std::nullopt);
    Label1 = AddLabel(area, "Label1", tr("Samples 1 and 2 must have at least 4 values"),
                      {360, 600, 3975, 255}, Look::Font(Face::BookAntiqua, 9.75, true),
                      Look::kHeadingBrown, Look::kCyan);
    // A panel behind the box and the Enter button, which lie in front of it.
    fra1 = AddFrame(area, "fra1", tr("Enter values for Sample 1"), {840, 1320, 3015, 975},
                    Look::Font(Face::Arial, 9), Look::kPaleCyan, Look::kBlack);
    txtValue = AddTextBox(area, "txtValue", {960, 1680, 1215, 495});
    cmdEnter = AddButton(area, "cmdEnter", tr("&Enter"), {2640, 1680, 1095, 375});
    cmdCalculate = AddButton(area, "cmdCalculate", tr("&Calculate values for Sample 1"),
                             {840, 2640, 3135, 495});
    cmdCancel = AddButton(area, "cmdCancel", tr("C&ancel"), {1800, 3480, 1215, 495});
    setFocusOrder({txtValue, cmdEnter, cmdCalculate, cmdCancel});
    setWayOut(cmdCancel);
    ReturnPresses(txtValue, cmdEnter);
    // In the free band between the frame and Calculate, under the box it counts for.
    lblCount = AddEntryCount(area, "lblCount", {960, 2325, 2895, 255}, EntryCount::Unit::Values,
                             {txtValue});

    EntryBox::Of(txtValue).onPastedTable(
        [this](const Pasted::Table& table) { pasteValues(table); });
    EntryBox::Of(txtValue).onTakeBack([this] { return currentSample().count() > 0; },
                                      [this] { takeBackLastValue(); });

    connect(cmdEnter, &QPushButton::clicked, this, &frmSamples::cmdEnter_Click);
    connect(cmdCalculate, &QPushButton::clicked, this, &frmSamples::cmdCalculate_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSamples::cmdCancel_Click);
}

void frmSamples::Form_Activate() {
    // A new analysis on every showing; the box keeps its text and takes the focus.
    showPhase(1);
    SampleA.reset();
    SampleB.reset();
    copyTotals();
    txtValue->setFocus();
}

bool frmSamples::collectingSampleOne() const {
    return collecting_ == 1;
}

void frmSamples::showPhase(int sample) {
    collecting_ = sample;
    // The run-time captions carry no access key.
    fra1->setTitle(tr("Enter values for Sample %1").arg(sample));
    cmdCalculate->setText(tr("Calculate values for Sample %1").arg(sample));
    NameAfter(cmdCalculate, cmdCalculate->text());
    NameAfter(txtValue, fra1->title());
}

void frmSamples::cmdEnter_Click() {
    enterTypedValue();
}

// Adds the value in the box to the sample being collected, then empties the box. A text that
// is not a number, or a value the sample cannot take, is refused with a message: the text
// stays in the box and nothing is counted.
bool frmSamples::enterTypedValue() {
    if (RefusedForComma(txtValue))
        return false;
    if (!NumberRules::IsNumberText(EntryTextOf(txtValue))) {
        RefuseEntry(txtValue, EntryMessages::kNotANumber);
        return false;
    }
    if (!addTypedValue(currentSample()))
        return false;
    ClearBox(txtValue);
    txtValue->setFocus();
    return true;
}

bool frmSamples::addTypedValue(MdlStats::SampleValues& sample) {
    const std::optional<float> value = ReadLeadingValue(txtValue);
    if (!value)
        return false;
    if (const auto refusal = MdlStats::AddOrRefuse(sample, *value)) {
        RefuseEntry(txtValue, refusal->message.c_str());
        return false;
    }
    copyTotals();
    return true;
}

// A column or a row goes into the sample being collected. Two columns side by side, pasted
// while sample 1 is still empty, are the two samples: the window is then ready for the second
// Calculate.
void frmSamples::pasteValues(const Pasted::Table& table) {
    if (RefusedForTypedText(txtValue, {txtValue}))
        return;
    const Pasted::Result<Pasted::Columns> read =
        Pasted::ReadColumns(table, collectingSampleOne() ? 2 : 1);
    if (!read)
        return RefusePaste(txtValue, read.refusal());
    if (read->columns.size() == 2)
        return pasteBothSamples(*read, table);
    MdlStats::SampleValues& sample = currentSample();
    const auto added = Pasted::AddAll(sample, read->columns.front(), table);
    if (!added)
        return RefusePaste(txtValue, added.refusal());
    sample = *added;
    valuesPasted(read->passedOver);
}

void frmSamples::pasteBothSamples(const Pasted::Columns& read, const Pasted::Table& table) {
    using Pasted::Fault;
    if (SampleA.count() > 0)
        return RefusePaste(txtValue, {.fault = Fault::SampleOneNotEmpty});
    const auto one = Pasted::AddAll(SampleA, read.columns[0], table);
    if (!one)
        return RefusePaste(txtValue, one.refusal());
    if (TwoSample::SizeRefusal(*one))
        return RefusePaste(
            txtValue,
            {.fault = Fault::SampleOneTooSmall, .count = read.columns[0].size(), .expected = 4});
    const auto two = Pasted::AddAll(SampleB, read.columns[1], table);
    if (!two)
        return RefusePaste(txtValue, two.refusal());
    SampleA = *one;
    SampleB = *two;
    showPhase(2);
    valuesPasted(read.passedOver);
}

void frmSamples::valuesPasted(const std::string& passedOver) {
    copyTotals();
    lblCount->notePassedOver(passedOver);
    ClearBox(txtValue);
    txtValue->setFocus();
}

void frmSamples::takeBackLastValue() {
    const float value = *currentSample().takeBackLast();
    copyTotals();
    ShowTakenBack(txtValue, value);
}

MdlStats::SampleValues& frmSamples::currentSample() {
    return collectingSampleOne() ? SampleA : SampleB;
}

void frmSamples::copyTotals() {
    NA = SampleA.count();
    SumA1 = SampleA.sum(1);
    SumA2 = SampleA.sum(2);
    NB = SampleB.count();
    SumB1 = SampleB.sum(1);
    SumB2 = SampleB.sum(2);
    lblCount->setCount(currentSample().count());
}

void frmSamples::cmdCalculate_Click() {
    // A value still in the box is entered first, as Enter would; a refused one stops here, so
    // that it is never carried over into sample 2.
    if (!txtValue->text().isEmpty() && !enterTypedValue())
        return;
    if (collectingSampleOne()) {
        if (refusedForSize(SampleA))
            return;
        showPhase(2);
        copyTotals();
        txtValue->setFocus();
        return;
    }
    if (refusedForSize(SampleB))
        return;
    const auto compared = TwoSample::Compare(SampleA, SampleB);
    HandOn(model(), *this, WindowNames::frmtTestResults, *compared);
}

// Too few values: the message, and the window stays as it was, both samples kept, so that the
// user can add what is missing or take one back.
bool frmSamples::refusedForSize(const MdlStats::SampleValues& sample) {
    const auto refusal = TwoSample::SizeRefusal(sample);
    if (!refusal)
        return false;
    RefuseEntry(txtValue, TwoSample::RefusalText(*refusal));
    return true;
}

void frmSamples::cmdCancel_Click() {
    model().navigate(*this, WindowNames::frmSwitchboard);
}

#include "one_sample/frm_input.h"

#include "app/controls.h"
#include "app/entry_box.h"
#include "app/hand_on.h"
#include "app/look.h"
#include "app/message.h"
#include "app/number_display.h"
#include "app/paste_texts.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "one_sample/one_sample_core.h"
#include "one_sample/one_sample_texts.h"
#include "stats/number_rules.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmInput::frmInput(WindowModel& model)
    : Form(model, {.name = QString::fromUtf8(WindowNames::frmInput),
                   .caption = tr("Statistics for one character in one sample"),
                   .clientWidth = 4830,
                   .clientHeight = 3645,
                   .background = Look::kCyan,
                   .border = FormLook::Border::Resizable,
                   .placement = FormLook::Placement::FixedPosition,
                   .clientTopLeft = {4065, 3270}}) {
    using Look::Face;
    QWidget* area = client();
    lblDeviations =
        AddLabel(area, "lblDeviations", tr("Mean and Standard Deviations"), {720, 240, 3495, 375},
                 Look::Font(Face::BookAntiqua, 12, true), Look::kHeadingBrown, std::nullopt);
    Label1 = AddLabel(area, "Label1", tr("You must enter 4 values"), {1320, 600, 2175, 255},
                      Look::Font(Face::BookAntiqua, 9.75, true), Look::kHeadingBrown, Look::kCyan);
    fra1 = AddFrame(area, "fra1", tr("Enter values one at a time:"), {840, 1200, 3135, 855},
                    Look::Font(Face::Arial, 9), Look::kPaleCyan);
    txtValue = AddTextBox(area, "txtValue", {1080, 1440, 1215, 495});
    NameAfter(txtValue, fra1->title());
    cmdEnter = AddButton(area, "cmdEnter", tr("&Enter"), {2760, 1485, 1095, 375});
    cmdCalculate = AddButton(area, "cmdCalculate", tr("&Calculate"), {1920, 2400, 1095, 375});
    cmdCancel = AddButton(area, "cmdCancel", tr("C&ancel"), {1920, 3120, 1095, 375});
    setFocusOrder({txtValue, cmdEnter, cmdCalculate, cmdCancel});
    setWayOut(cmdCancel);
    ReturnPresses(txtValue, cmdEnter);
    // In the free band between the frame and Calculate, under the box it counts for.
    lblCount = AddEntryCount(area, "lblCount", {1080, 2085, 2895, 255}, EntryCount::Unit::Values,
                             {txtValue});

    EntryBox::Of(txtValue).onPastedTable(
        [this](const Pasted::Table& table) { pasteValues(table); });
    EntryBox::Of(txtValue).onTakeBack([this] { return Values.count() > 0; },
                                      [this] { takeBackLastValue(); });

    connect(cmdEnter, &QPushButton::clicked, this, &frmInput::cmdEnter_Click);
    connect(cmdCalculate, &QPushButton::clicked, this, &frmInput::cmdCalculate_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmInput::cmdCancel_Click);
}

void frmInput::Form_Activate() {
    // A new sample on every showing; the box text and cmdCancel stay as they were.
    Values.reset();
    copySampleTotals();
    txtValue->setFocus();
}

void frmInput::cmdEnter_Click() {
    enterTypedValue();
}

frmInput::Entry frmInput::enterTypedValue() {
    if (RefusedForComma(txtValue))
        return Entry::Refused;
    if (!NumberRules::IsNumberText(EntryTextOf(txtValue))) {
        RefuseEntry(txtValue, EntryMessages::kNotANumber);
        return Entry::NotANumber;
    }
    const std::optional<float> value = ReadLeadingValue(txtValue);
    if (!value)
        return Entry::Refused;
    if (const auto refusal = MdlStats::AddOrRefuse(Values, *value)) {
        RefuseEntry(txtValue, refusal->message);
        return Entry::Refused;
    }
    valuesCounted(N);
    return Entry::Counted;
}

void frmInput::pasteValues(const Pasted::Table& table) {
    if (RefusedForTypedText(txtValue, {txtValue}))
        return;
    const Pasted::Result<Pasted::Columns> read = Pasted::ReadColumns(table, 1);
    if (!read)
        return RefusePaste(txtValue, read.refusal());
    const auto added = Pasted::AddAll(Values, read->columns.front(), table);
    if (!added)
        return RefusePaste(txtValue, added.refusal());
    const std::int16_t before = N;
    Values = *added;
    valuesCounted(before);
    lblCount->notePassedOver(read->passedOver);
}

void frmInput::takeBackLastValue() {
    const float value = *Values.takeBackLast();
    copySampleTotals();
    ShowTakenBack(txtValue, value);
}

void frmInput::valuesCounted(std::int16_t before) {
    copySampleTotals();
    ClearBox(txtValue);
    txtValue->setFocus();
    // The first to the fourth value each disable Cancel; a paste counts them all at once.
    if (before < 4 && N >= 1)
        cmdCancel->setEnabled(false);
}

void frmInput::copySampleTotals() {
    N = Values.count();
    Sum1 = Values.sum(1);
    Sum2 = Values.sum(2);
    Sum3 = Values.sum(3);
    Sum4 = Values.sum(4);
    lblCount->setCount(N);
}

void frmInput::cmdCalculate_Click() {
    // A text that is no number was never a value: its message is shown and Calculate goes on
    // with the values counted. A number the sample could not take stops Calculate, text and
    // message left for the user to mend, rather than giving results without that value.
    if (!txtValue->text().isEmpty() && enterTypedValue() == Entry::Refused)
        return;
    const auto described = OneSample::Describe(Values);
    if (!described) {
        // Too few values: the window stays as it was, every value kept, so that the user can
        // add what is missing or take one back; Cancel, the way out, is open again.
        cmdCancel->setEnabled(true);
        return RefuseEntry(txtValue, OneSample::RefusalText(described.why()));
    }
    HandOn(model(), *this, WindowNames::frmResultsMeanStandard, *described);
}

void frmInput::cmdCancel_Click() {
    model().navigate(*this, WindowNames::frmSwitchboard);
}

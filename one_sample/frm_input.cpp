#include "one_sample/frm_input.h"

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

frmInput::frmInput(WindowModel& model)
    : Form(model, {.name = WindowNames::frmInput,
                   .caption = "Statistics for one character in one sample",
                   .clientWidth = 4830,
                   .clientHeight = 3645,
                   .background = Look::kCyan,
                   .border = FormLook::Border::Resizable,
                   .placement = FormLook::Placement::FixedPosition,
                   .clientTopLeft = {4065, 3270}}) {
    using Look::Face;
    QWidget* area = client();
    lblDeviations =
        AddLabel(area, "lblDeviations", "Mean and Standard Deviations", {720, 240, 3495, 375},
                 Look::Font(Face::BookAntiqua, 12, true), Look::kHeadingBrown, std::nullopt);
    Label1 = AddLabel(area, "Label1", "You must enter 4 values", {1320, 600, 2175, 255},
                      Look::Font(Face::BookAntiqua, 9.75, true), Look::kHeadingBrown, Look::kCyan);
    fra1 = AddFrame(area, "fra1", "Enter values one at a time:", {840, 1200, 3135, 855},
                    Look::Font(Face::Arial, 9), Look::kPaleCyan);
    txtValue = AddTextBox(area, "txtValue", {1080, 1440, 1215, 495});
    NameAfter(txtValue, fra1->title());
    cmdEnter = AddButton(area, "cmdEnter", "&Enter", {2760, 1485, 1095, 375});
    cmdCalculate = AddButton(area, "cmdCalculate", "&Calculate", {1920, 2400, 1095, 375});
    cmdCancel = AddButton(area, "cmdCancel", "C&ancel", {1920, 3120, 1095, 375});
    setFocusOrder({txtValue, cmdEnter, cmdCalculate, cmdCancel});

    connect(cmdEnter, &QPushButton::clicked, this, &frmInput::cmdEnter_Click);
    connect(cmdCalculate, &QPushButton::clicked, this, &frmInput::cmdCalculate_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmInput::cmdCancel_Click);
}

void frmInput::Form_Activate() {
    // A new sample on every showing; the box text and cmdCancel stay as they were.
    N = 0;
    Sum1 = Sum2 = Sum3 = Sum4 = 0;
    Shifted.reset();
}

void frmInput::cmdEnter_Click() {
    if (!numrules::IsNumberText(txtValue->text().toStdString()))
        return RefuseEntry(txtValue, EntryMessages::kNotANumber);
    const std::optional<float> value = ReadLeadingValue(txtValue);
    if (!value)
        return;
    if (N == std::numeric_limits<std::int16_t>::max())
        return RefuseEntry(txtValue, EntryMessages::kSampleFull);

    const double x = *value;
    const float sum1 = MdlStats::AddToSum(Sum1, x);
    const float sum2 = MdlStats::AddToSum(Sum2, x * x);
    const float sum3 = MdlStats::AddToSum(Sum3, x * x * x);
    const float sum4 = MdlStats::AddToSum(Sum4, x * x * x * x);
    // A value whose powers or sums pass the single-precision range is not counted.
    if (!MdlStats::AllFinite(sum1, sum2, sum3, sum4))
        return RefuseEntry(txtValue, EntryMessages::kTooLarge);

    Sum1 = sum1;
    N = static_cast<std::int16_t>(N + 1);
    Sum2 = sum2;
    Sum3 = sum3;
    Sum4 = sum4;
    Shifted.add(*value);

    ClearBox(txtValue);
    txtValue->setFocus();
    if (N >= 1 && N <= 4)
        cmdCancel->setEnabled(false);
}

void frmInput::cmdCalculate_Click() {
    if (!txtValue->text().isEmpty())
        cmdEnter_Click();
    if (N < 4) {
        ShowMessage(QString::fromLatin1(EntryMessages::kInsufficient));
        model().navigate(*this, WindowNames::frmSwitchboard);
        return;
    }
    model().navigate(*this, WindowNames::frmResultsMeanStandard);
}

void frmInput::cmdCancel_Click() {
    model().navigate(*this, WindowNames::frmSwitchboard);
}

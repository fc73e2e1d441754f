#pragma once

#include "app/form.h"
#include "stats/sample_values.h"

#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// One-sample entry: the measurements are typed in one at a time into a sample, which keeps
// them with the running sums of their first four powers. The count and the sums stand beside
// it under their own names, for whatever reads them; the results window describes the sample.
class frmInput : public Form {
    Q_OBJECT
public:
    explicit frmInput(WindowModel& model);

    // The values accepted since the last showing; read by the results window.
    MdlStats::SampleValues Values{4};
    // Its count and running sums of the first four powers, kept in step with it.
    std::int16_t N = 0;
    float Sum1 = 0;
    float Sum2 = 0;
    float Sum3 = 0;
    float Sum4 = 0;

    QLabel* lblDeviations;
    QLabel* Label1;
    QGroupBox* fra1;
    QLineEdit* txtValue;
    QPushButton* cmdEnter;
    QPushButton* cmdCalculate;
    QPushButton* cmdCancel;

    void Form_Activate() override;
    void cmdEnter_Click();
    void cmdCalculate_Click();
    void cmdCancel_Click();

private:
    enum class Entry { Counted, NotANumber, Refused };
    // Enter on the text of txtValue; a text that is no number is told apart from a number the
    // sample could not take.
    Entry enterTypedValue();
    void copySampleTotals();
};

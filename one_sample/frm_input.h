#pragma once

#include "app/form.h"
#include "stats/shifted_sums.h"

#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// One-sample entry: the measurements are typed in one at a time. The window keeps no
// list, only the count and the running sums of the first four powers, and beside them
// the same sums about the first value, from which the spread and shape are computed
// when the values lie too close together for the single-precision sums to resolve.
class frmInput : public Form {
    Q_OBJECT
public:
    explicit frmInput(WindowModel& model);

    // Read by the results window.
    std::int16_t N = 0;
    float Sum1 = 0;
    float Sum2 = 0;
    float Sum3 = 0;
    float Sum4 = 0;
    MdlStats::ShiftedSums Shifted;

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
};

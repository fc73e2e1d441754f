#pragma once

#include "app/form.h"
#include "stats/shifted_sums.h"

#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Two-sample entry: the values of sample 1 and then those of sample 2 are typed into one
// box. The caption of cmdCalculate tells which sample Enter adds to. For each sample the
// window keeps no list, only the count, the sum and the sum of squares, and beside them
// the sums about the sample's first value, from which the spread is computed when the
// values lie too close together for the single-precision sums to resolve.
class frmSamples : public Form {
    Q_OBJECT
public:
    explicit frmSamples(WindowModel& model);

    // Read by the results window.
    std::int16_t NA = 0;
    std::int16_t NB = 0;
    float SumA1 = 0;
    float SumA2 = 0;
    float SumB1 = 0;
    float SumB2 = 0;
    MdlStats::ShiftedSums ShiftedA;
    MdlStats::ShiftedSums ShiftedB;

    QLabel* lblTTest;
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
    bool collectingSampleOne() const;
    void showPhase(int sample);
    bool addTypedValue(float& last, std::int16_t& n, float& sum, float& sumOfSquares,
                       MdlStats::ShiftedSums& shifted);
    void refuseTooFewValues();

    // The value being added to sample 1, to sample 2.
    float LastA = 0;
    float LastB = 0;
};

#pragma once

#include "app/form.h"
#include "stats/shifted_pairs.h"

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class Shape;

// Paired entry: two characters measured on each specimen are typed in as (X, Y) pairs. The
// window keeps no list, only the count and five running sums, and beside them the same sums
// about the first pair, from which the spreads and the co-product are taken when the pairs lie
// too close together for the single-precision sums to resolve. Calculate turns them into the
// degrees of freedom and the correlation coefficient for the results window.
class frmCorrelation : public Form {
    Q_OBJECT
public:
    explicit frmCorrelation(WindowModel& model);

    std::int16_t N = 0;
    // Read by the results window.
    std::int16_t DegFree = 0;
    float R = 0;

    QLabel* lblCorrCoefficient;
    QLabel* Label1;
    Shape* sha1;
    QLabel* lblX;
    QLabel* lblY;
    QLineEdit* txtX;
    QLineEdit* txtY;
    QPushButton* cmdEnter;
    QPushButton* cmdCalculate;
    QPushButton* cmdCancel;

    void Form_Activate() override;
    void cmdEnter_Click();
    void cmdCalculate_Click();
    void cmdCancel_Click();

private:
    // Why no coefficient can be formed from the pairs entered and the standard deviations just
    // computed from them, or nullptr when it can.
    const char* undefinedReason() const;

    float SumX1 = 0;
    float SumX2 = 0;
    float SumY1 = 0;
    float SumY2 = 0;
    float SumXY = 0;
    float LastX = 0;
    float LastY = 0;
    float SdX = 0;
    float SdY = 0;
    float CoVar = 0;
    MdlStats::ShiftedPairs Shifted;
};

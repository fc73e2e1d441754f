#pragma once

#include "app/form.h"
#include "genetic_ratios/genetic_ratios_core.h"

#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Pasted {
struct Table;
}

// Genetic-ratio entry: two to four phenotypes, a predicted ratio and the observed counts,
// compared by chi-squared goodness of fit (with Yates' correction for two phenotypes).
class frmGeneticRatios : public Form {
    Q_OBJECT
public:
    explicit frmGeneticRatios(WindowModel& model);

    static constexpr int kMaxPhenotypes = GeneticRatios::kMaxPhenotypes;

    // Read by the results window.
    std::int16_t N = 0;
    float Chi = 0;
    // The counts of the last complete Calculate, as handed to the test: read by the chart.
    const GeneticRatios::RatioCounts& counts() const { return counts_; }

    QLabel* lblGeneticRatios;
    QGroupBox* fraPhenotypes;
    QRadioButton* OptTwo;
    QRadioButton* OptThree;
    QRadioButton* OptFour;
    QLabel* lblPredicted;
    QLabel* lblObserved;
    // Element i - 1 is box i: txtPredict[0] is txtPredict(1).
    std::array<QLineEdit*, kMaxPhenotypes> txtPredict;
    std::array<QLineEdit*, kMaxPhenotypes> txtObs;
    QPushButton* cmdCalculate;
    QPushButton* cmdCancel;

    void Form_Activate() override;
    void OptTwo_Click();
    void OptThree_Click();
    void OptFour_Click();
    void cmdCalculate_Click();
    void cmdCancel_Click();

private:
    GeneticRatios::RatioCounts counts_;
    void choosePhenotypes(std::int16_t count, int predictLeft, int obsLeft);
    void ArrangeBoxes();
    // A row or column of numbers pasted into box `first` of the predicted or observed row.
    void pasteIntoRow(bool predicted, int first, const Pasted::Table& table);
    // Selects the option of this many phenotypes and arranges the boxes for it.
    void selectPhenotypes(int count);
};

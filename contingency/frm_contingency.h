#pragma once

#include "app/form.h"
#include "contingency/contingency_core.h"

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

// Contingency-table entry: the number of states of each character sets the rows and columns of
// a grid of up to 4 x 4 boxes, which hold the observed counts. Calculate computes chi-squared
// for the independence of the two characters and hands it to the results window.
class frmContingency : public Form {
    Q_OBJECT
public:
    explicit frmContingency(WindowModel& model);

    // Read by the results window; set by a complete Calculate.
    float Chi = 0;
    bool Warn = false;
    std::int16_t DegFree = 0;
    // The table of the last complete Calculate, as handed to the test: read by the chart.
    const Contingency::ObservedTable& observed() const { return observed_; }

    QLabel* lblContingencyTable;
    QGroupBox* fraChar1;
    QRadioButton* optTwoRow;
    QRadioButton* optThreeRow;
    QRadioButton* optFourRow;
    QGroupBox* fraChar2;
    QRadioButton* optTwoCol;
    QRadioButton* optThreeCol;
    QRadioButton* optFourCol;
    QLabel* lblObservedVals;
    // txtInBox(1) to txtInBox(16), row by row, four to a row: box k is txtInBox[k - 1].
    std::array<QLineEdit*, 16> txtInBox;
    QPushButton* cmdCalculate;
    QPushButton* cmdCancel;
    // What a pasted table's labels were: passed over.
    QLabel* lblPassedOver;

    void Form_Activate() override;
    void optTwoRow_Click();
    void optThreeRow_Click();
    void optFourRow_Click();
    void optTwoCol_Click();
    void optThreeCol_Click();
    void optFourCol_Click();
    void cmdCalculate_Click();
    void cmdCancel_Click();

private:
    Contingency::ObservedTable observed_;
    void rowChoice(const QRadioButton* own, std::int16_t rows);
    void columnChoice(std::int16_t cols, float firstLeft);
    void ArrangeGrid();
    QLineEdit* box(int k) const;
    void setBoxLeft(int k, float left);
    bool readTable(Contingency::ObservedTable& table);
    // A block of counts pasted into any box of the grid fills the grid from box 1.
    void pasteGrid(QLineEdit* into, const Pasted::Table& table);
    void selectRows(int rows);
    void selectCols(int cols);

    std::int16_t NumRows = 0;
    std::int16_t NumCols = 0;
    std::array<float, 16> boxLeft_{}; // twips, box k at boxLeft_[k - 1]
};

#pragma once

#include "app/form.h"
#include "chart/chart_data.h"

class QLabel;
class QLineEdit;
class QPushButton;
class Shape;
class frmContingency;

// Contingency results: the degrees of freedom, chi-squared and its verdict, read from the entry
// window on every showing, and a red warning when the expected counts were too small.
class frmContingencyResults : public Form {
    Q_OBJECT
public:
    frmContingencyResults(WindowModel& model, const frmContingency& table);

    QLabel* lblResults;
    Shape* shaDegFree;
    QLabel* lblDegFree;
    QLineEdit* txtDegFree;
    Shape* Shape1;
    QLabel* lblChi;
    QLineEdit* txtChi;
    Shape* shaVary;
    QLabel* lblVariance;
    Shape* shaWarn;
    QLabel* lblWarning;
    QPushButton* cmdExit;

    void Form_Activate() override;
    void cmdExit_Click();

private:
    // The chart of the table the entry window tested, each cell observed against expected and
    // the small expected counts marked, as the test forms them afresh.
    Chart::ChartData chartData() const;

    const frmContingency& table_;
};

#pragma once

#include "app/form.h"
#include "chart/chart_data.h"

class QLabel;
class QLineEdit;
class QPushButton;
class Shape;
class frmCorrelation;

// Correlation results: the degrees of freedom and the coefficient from the paired entry window,
// judged against the r table on every showing.
class frmResultsCorrCoeff : public Form {
    Q_OBJECT
public:
    frmResultsCorrCoeff(WindowModel& model, const frmCorrelation& entry);

    QLabel* lblResults3;
    Shape* sha1;
    QLabel* lblDegFree;
    QLineEdit* txtDegFree;
    Shape* sha2;
    QLabel* lblCorrCoeff;
    QLineEdit* txtCorrCoeff;
    Shape* sha3;
    QLabel* lblDiffer;
    QPushButton* cmdExit;

    void Form_Activate() override;
    void cmdExit_Click();

private:
    // The chart of the entry window's pairs, with the line and coefficient the core gives them.
    Chart::ChartData chartData() const;

    const frmCorrelation& entry_;
};

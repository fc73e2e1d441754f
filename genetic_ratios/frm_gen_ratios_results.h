#pragma once

#include "app/form.h"
#include "chart/chart_data.h"

class QLabel;
class QLineEdit;
class QPushButton;
class Shape;
class frmGeneticRatios;

// Genetic-ratio results: the degrees of freedom, chi-squared and its verdict, recomputed
// from the entry window's N and Chi on every showing.
class frmGenRatiosResults : public Form {
    Q_OBJECT
public:
    frmGenRatiosResults(WindowModel& model, const frmGeneticRatios& ratios);

    QLabel* lblGenRatiosResults;
    Shape* sha1;
    QLabel* lblDegFree;
    QLineEdit* txtDegFree;
    Shape* sha2;
    QLabel* lblChi;
    QLineEdit* txtChi;
    Shape* sha3;
    QLabel* lblObservedNos;
    QPushButton* cmdExit;

    void Form_Activate() override;
    void cmdExit_Click();

private:
    // The chart of the counts the entry window tested, observed against expected, as the test
    // forms them afresh.
    Chart::ChartData chartData() const;

    const frmGeneticRatios& ratios_;
};

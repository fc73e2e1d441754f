#pragma once

#include "app/form.h"
#include "chart/chart_data.h"

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class Shape;
class frmSamples;

// t-test results: the pooled-variance t test of the two samples' means, recomputed from
// the entry window's samples on every showing.
class frmtTestResults : public Form {
    Q_OBJECT
public:
    frmtTestResults(WindowModel& model, const frmSamples& samples);

    QLabel* lblResults2;
    Shape* sha1;
    QLabel* lblDegrees;
    QLineEdit* txtResult1;
    Shape* sha2;
    QLabel* lblMeanFirst;
    QLineEdit* txtResults2;
    Shape* sha3;
    QLabel* lblMeanSecond;
    QLineEdit* txtResults3;
    Shape* sha4;
    QLabel* lblDiffMean;
    QLineEdit* txtResults4;
    Shape* sha5;
    QLabel* lblStandardError;
    QLineEdit* txtResults5;
    Shape* sha6;
    QLabel* lblT;
    QLineEdit* txtResults6;
    Shape* sha7;
    QLabel* lblSigDiff;
    QPushButton* cmdExit;

    void Form_Activate() override;
    void cmdExit_Click();

private:
    // The chart of the entry window's two samples, compared afresh as the window compares them.
    Chart::ChartData chartData() const;
    void showRefusal(const std::string& message);

    const frmSamples& samples_;
};

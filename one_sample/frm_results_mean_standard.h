#pragma once

#include "app/form.h"
#include "chart/chart_data.h"

class QLabel;
class QLineEdit;
class QPushButton;
class Shape;
class frmInput;
namespace OneSample {
struct ShapeLine;
}

// One-sample results: the entry window's sample described afresh on every showing.
class frmResultsMeanStandard : public Form {
    Q_OBJECT
public:
    frmResultsMeanStandard(WindowModel& model, const frmInput& input);

    QLabel* lblResults;
    Shape* sha1;
    QLabel* lblDegrees;
    QLineEdit* txtResult1;
    Shape* sha2;
    QLabel* lblMean;
    QLineEdit* txtResult2;
    Shape* sha3;
    QLabel* lblDeviation;
    QLineEdit* txtResult3;
    Shape* sha4;
    QLabel* lblStandardError;
    QLineEdit* txtResult4;
    Shape* sha5;
    QLabel* lblConfidenceInterval95;
    QLineEdit* txtResults5;
    Shape* sha6;
    QLabel* lblConfidenceInterval99;
    QLineEdit* txtResults6;
    Shape* sha7;
    QLabel* lblSkewness;
    QLineEdit* txtResults7;
    QLabel* lblDifferFromNormal;
    Shape* sha8;
    QLabel* lblKurtosis;
    QLineEdit* txtResults8;
    QLabel* lblDifferFromNormal2;
    QPushButton* cmdExit;

    void Form_Activate() override;
    void cmdExit_Click();

private:
    // The chart of the entry window's sample, described afresh as the window describes it.
    Chart::ChartData chartData() const;
    static void showShapeLine(const OneSample::ShapeLine& line, QLineEdit* box, QLabel* verdict);

    const frmInput& input_;
};

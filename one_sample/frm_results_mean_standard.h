/*
 * Declares a window that receives a OneSample::Result through its HandedResult base and writes it
 * into its boxes and verdict labels. The widget pointers are set in the constructor; afterwards
 * only the texts, and whether the verdicts are visible, change.
 */
#pragma once

#include "app/form.h"
#include "app/hand_on.h"
#include "one_sample/one_sample_core.h"

class QLabel;
class QLineEdit;
class QPushButton;
class Shape;

// One-sample results: the description of the sample that the entry window handed on, written
// again on every showing.
class frmResultsMeanStandard : public Form, public HandedResult<OneSample::Result> {
    Q_OBJECT
public:
    // Reads no result itself: the lambdas it registers ask for one later.
    explicit frmResultsMeanStandard(WindowModel& model);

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
    // Begins slightly under txtResults8 and is indented past it.
    QLabel* lblDifferFromNormal2;
    QPushButton* cmdExit;

    void Form_Activate() override;
    void cmdExit_Click();
};

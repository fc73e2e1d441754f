#pragma once

#include "app/form.h"
#include "app/hand_on.h"
#include "two_sample/t_test_core.h"

class QLabel;
class QLineEdit;
class QPushButton;
class Shape;

// t-test results: the pooled-variance t test of the two samples' means that the entry window
// handed on, written again on every showing.
class frmtTestResults : public Form, public HandedResult<TwoSample::Result> {
    Q_OBJECT
public:
    explicit frmtTestResults(WindowModel& model);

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
};

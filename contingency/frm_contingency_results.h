#pragma once

#include "app/form.h"
#include "app/hand_on.h"
#include "contingency/contingency_core.h"

class QLabel;
class QLineEdit;
class QPushButton;
class Shape;

// Contingency results: the degrees of freedom, chi-squared and its verdict of the test that the
// entry window handed on, and a red warning when the expected counts were too small; written
// again on every showing.
class frmContingencyResults : public Form, public HandedResult<Contingency::Independence> {
    Q_OBJECT
public:
    explicit frmContingencyResults(WindowModel& model);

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
};

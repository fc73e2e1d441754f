#pragma once

#include "app/form.h"
#include "app/hand_on.h"
#include "correlation/correlation_core.h"

class QLabel;
class QLineEdit;
class QPushButton;
class Shape;

// Correlation results: the degrees of freedom, the coefficient and its verdict that the paired
// entry window handed on, written again on every showing.
class frmResultsCorrCoeff : public Form, public HandedResult<Correlation::Result> {
    Q_OBJECT
public:
    explicit frmResultsCorrCoeff(WindowModel& model);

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
};

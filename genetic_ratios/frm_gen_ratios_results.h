#pragma once

#include "app/form.h"
#include "app/hand_on.h"
#include "genetic_ratios/genetic_ratios_core.h"

class QLabel;
class QLineEdit;
class QPushButton;
class Shape;

// Genetic-ratio results: the degrees of freedom, chi-squared and its verdict of the fit that
// the entry window handed on, written again on every showing.
class frmGenRatiosResults : public Form, public HandedResult<GeneticRatios::Fit> {
    Q_OBJECT
public:
    explicit frmGenRatiosResults(WindowModel& model);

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
};

#pragma once

#include "help/help_window.h"

class Shape;

// The six help windows, one general and one for each analysis. They differ only in
// their pages.

// The ideas behind every analysis: samples, populations and significance.
class frmGeneralHelp : public HelpWindow {
    Q_OBJECT
public:
    explicit frmGeneralHelp(WindowModel& model);

    Shape* sha1;
};

// Mean, standard deviation, confidence intervals and the Normal curve.
class frmMeanHelp : public HelpWindow {
    Q_OBJECT
public:
    explicit frmMeanHelp(WindowModel& model);

    Shape* sha1;
};

// The t test comparing the means of two samples.
class frmtTestHelp : public HelpWindow {
    Q_OBJECT
public:
    explicit frmtTestHelp(WindowModel& model);

    Shape* sha1;
};

// The correlation coefficient of two characters measured in pairs.
class frmCorrelationHelp : public HelpWindow {
    Q_OBJECT
public:
    explicit frmCorrelationHelp(WindowModel& model);

    Shape* sha1;
};

// Chi-squared against a predicted genetic ratio.
class frmGeneticsHelp : public HelpWindow {
    Q_OBJECT
public:
    explicit frmGeneticsHelp(WindowModel& model);

    Shape* Shape1;
};

// Chi-squared on a contingency table.
class frmContingencyHelp : public HelpWindow {
    Q_OBJECT
public:
    explicit frmContingencyHelp(WindowModel& model);

    Shape* sha1;
};

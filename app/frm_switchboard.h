#pragma once

#include "app/form.h"

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

// The main window: the five analyses as one group of options, OK to open the chosen
// one, Exit to end the run, and the Help menu. It opens the other windows by name.
class frmSwitchboard : public Form {
    Q_OBJECT
public:
    explicit frmSwitchboard(WindowModel& model);

    // The entry window each option opens, by index of OptChoice.
    static const std::array<QString, 5> kEntryWindows;

    QLabel* lblTitle;
    QLabel* lblQuick;
    QGroupBox* fraOptions;
    std::array<QRadioButton*, 5> OptChoice;
    QPushButton* cmdOK;
    QPushButton* cmdExit;

    QMenu* mnuHelp;
    QAction* mnuGeneral;
    QAction* mnuSep1;
    QAction* mnuMeanandStandardDeviation;
    QAction* mnutTest;
    QAction* mnuCorrelationCoefficient;
    QAction* mnuContingencyTable;
    QAction* mnuGeneticRatios;
    QAction* mnuSep2;
    QAction* mnuExit;

    void cmdOK_Click();
    void cmdExit_Click();
    void mnuExit_Click();

private:
    void buildMenu();
    QAction* addHelpEntry(const QString& name, const QString& caption, const QString& window);
    int selectedOption() const;
};

#pragma once

#include "app/analysis_choice.h"
#include "app/form.h"

#include <span>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

// The main window: the analyses as one group of options, OK to open the chosen one, Exit to
// end the run, and the Help menu with a help entry for each analysis after the general one. It
// opens the other windows by name, as the analyses given name them.
class frmSwitchboard : public Form {
    Q_OBJECT
public:
    frmSwitchboard(WindowModel& model, std::span<const AnalysisChoice> analyses);

    QLabel* lblTitle;
    QLabel* lblQuick;
    QGroupBox* fraOptions;
    std::vector<QRadioButton*> OptChoice; // one for each analysis, in its order
    QPushButton* cmdOK;
    QPushButton* cmdExit;

    QMenu* mnuHelp;
    QAction* mnuGeneral;
    QAction* mnuSep1;
    std::vector<QAction*> mnuAnalysisHelp; // one for each analysis, in its order
    QAction* mnuSep2;
    QAction* mnuExit;

    void cmdOK_Click();
    void cmdExit_Click();
    void mnuExit_Click();

private:
    void buildMenu(std::span<const AnalysisChoice> analyses);
    QAction* addHelpEntry(const char* name, const char* caption, QAnyStringView window);
    std::size_t selectedOption() const;

    std::vector<QString> entryWindows_;
};

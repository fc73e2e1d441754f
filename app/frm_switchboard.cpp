#include "app/frm_switchboard.h"

#include "app/controls.h"
#include "app/look.h"
#include "app/window_model.h"
#include "app/window_names.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

const std::array<QString, 5> frmSwitchboard::kEntryWindows = {
    QString(WindowNames::frmInput), QString(WindowNames::frmSamples),
    QString(WindowNames::frmCorrelation), QString(WindowNames::frmContingency),
    QString(WindowNames::frmGeneticRatios)};

frmSwitchboard::frmSwitchboard(WindowModel& model)
    : Form(model, {.name = WindowNames::frmSwitchboard,
                   .caption = "Pellacor, Version 3, Orvandel, Dunmarrow",
                   .clientWidth = 5535,
                   .clientHeight = 5175,
                   .background = Look::kCyan,
                   .border = FormLook::Border::Fixed,
                   .placement = FormLook::Placement::Centred,
                   .clientTopLeft = {}}) {
    using Look::Face;
    QWidget* area = client();
    lblTitle =
        AddLabel(area, "lblTitle", "Simple Statistics", {1200, 120, 3255, 495},
                 Look::Font(Face::BookmanOldStyle, 18, true), Look::kHeadingBrown, std::nullopt);
    lblQuick =
        AddLabel(area, "lblQuick", "Quick Tests for Small Samples", {600, 720, 4575, 495},
                 Look::Font(Face::BookmanOldStyle, 14.25, true), Look::kHeadingBrown, std::nullopt);
    fraOptions = AddFrame(area, "fraOptions", "Options", {1200, 1320, 3135, 2775},
                          Look::StandardFont(), Look::kWhite, Look::kBlack);

    const std::array<QString, 5> captions = {"Mean and standard deviation", "t test",
                                             "Correlation coefficient", "Contingency table",
                                             "Genetic ratios"};
    const std::array<int, 5> widths = {2415, 1215, 1935, 1695, 1335};
    for (int i = 0; i < 5; ++i) {
        const auto at = static_cast<std::size_t>(i);
        OptChoice[at] = AddOption(area, ArrayName("OptChoice", i), captions[at],
                                  {1320, 1560 + 480 * i, widths[at], 495}, Look::kWhite);
    }
    OptChoice[0]->setChecked(true);

    cmdOK = AddButton(area, "cmdOK", "&OK", {840, 4560, 1215, 495});
    cmdExit = AddButton(area, "cmdExit", "E&xit", {3480, 4560, 1215, 495});
    connect(cmdOK, &QPushButton::clicked, this, &frmSwitchboard::cmdOK_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmSwitchboard::cmdExit_Click);

    setFocusOrder(
        {OptChoice[0], OptChoice[1], OptChoice[2], OptChoice[3], OptChoice[4], cmdOK, cmdExit});
    buildMenu();
}

void frmSwitchboard::buildMenu() {
    mnuHelp = addMenuBar()->addMenu("&Help");
    mnuHelp->setObjectName("mnuHelp");
    mnuGeneral = addHelpEntry("mnuGeneral", "&General", WindowNames::frmGeneralHelp);
    mnuSep1 = mnuHelp->addSeparator();
    mnuSep1->setObjectName("mnuSep1");
    mnuMeanandStandardDeviation = addHelpEntry(
        "mnuMeanandStandardDeviation", "&Mean and Standard deviation", WindowNames::frmMeanHelp);
    mnutTest = addHelpEntry("mnutTest", "&t test", WindowNames::frmtTestHelp);
    mnuCorrelationCoefficient = addHelpEntry(
        "mnuCorrelationCoefficient", "&Correlation coefficient", WindowNames::frmCorrelationHelp);
    mnuContingencyTable =
        addHelpEntry("mnuContingencyTable", "C&ontingency table", WindowNames::frmContingencyHelp);
    mnuGeneticRatios =
        addHelpEntry("mnuGeneticRatios", "&Genetic ratios", WindowNames::frmGeneticsHelp);
    mnuSep2 = mnuHelp->addSeparator();
    mnuSep2->setObjectName("mnuSep2");
    mnuExit = mnuHelp->addAction("&Exit");
    mnuExit->setObjectName("mnuExit");
    connect(mnuExit, &QAction::triggered, this, &frmSwitchboard::mnuExit_Click);
}

QAction* frmSwitchboard::addHelpEntry(const QString& name, const QString& caption,
                                      const QString& window) {
    QAction* entry = mnuHelp->addAction(caption);
    entry->setObjectName(name);
    connect(entry, &QAction::triggered, this, [this, window] {
        if (model().hasWindow(window))
            model().show(window);
    });
    return entry;
}

int frmSwitchboard::selectedOption() const {
    for (int i = 0; i < 5; ++i)
        if (OptChoice[static_cast<std::size_t>(i)]->isChecked())
            return i;
    return 0;
}

void frmSwitchboard::cmdOK_Click() {
    // An analysis that is not part of this build has no window yet: OK then does nothing.
    const QString& target = kEntryWindows[static_cast<std::size_t>(selectedOption())];
    if (model().hasWindow(target))
        model().navigate(*this, target);
}

void frmSwitchboard::cmdExit_Click() {
    model().endRun();
}

void frmSwitchboard::mnuExit_Click() {
    model().navigate(*this, objectName());
}

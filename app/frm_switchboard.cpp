/*
 * Builds the main window and turns the user's choices into window names for the model. The
 * constructor walks the analyses once, filling OptChoice and entryWindows_ in step so that one
 * index serves both, and buildMenu() walks them again for the help entries. At OK the checked
 * option's index picks the entry window to navigate to; a help entry shows its window without
 * leaving this one. The names are copied, so the span is read only during construction.
 */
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

frmSwitchboard::frmSwitchboard(WindowModel& model, std::span<const AnalysisChoice> analyses)
    : Form(model, {.name = QString::fromUtf8(WindowNames::frmSwitchboard),
                   .caption = tr("Pellacor, Version 3, Orvandel, Dunmarrow"),
                   .clientWidth = 5535,
                   .clientHeight = 5175,
                   .background = Look::kCyan,
                   .border = FormLook::Border::Fixed,
                   .placement = FormLook::Placement::Centred,
                   .clientTopLeft = {}}) {
    using Look::Face;
    QWidget* area = client();
    lblTitle =
        AddLabel(area, "lblTitle", tr("Simple Statistics"), {1200, 120, 3255, 495},
                 Look::Font(Face::BookmanOldStyle, 18, true), Look::kHeadingBrown, std::nullopt);
    lblQuick =
        AddLabel(area, "lblQuick", tr("Quick Tests for Small Samples"), {600, 720, 4575, 495},
                 Look::Font(Face::BookmanOldStyle, 14.25, true), Look::kHeadingBrown, std::nullopt);
    fraOptions = AddFrame(area, "fraOptions", tr("Options"), {1200, 1320, 3135, 2775},
                          Look::StandardFont(), Look::kWhite, Look::kBlack);

    // The options one below the other, each as wide as its caption needs.
    std::vector<QWidget*> focusOrder;
    for (const AnalysisChoice& analysis : analyses) {
        // Taken before the push_back, so it is the new option's own index. Tops are 480 twips
        // apart: the third option (i = 2) stands at 1560 + 960 = 2520. The frame ends at 1320 +
        // 2775 = 4095, so five options fit, the fifth ending at 3480 + 495 = 3975; a sixth would
        // run past it.
        const int i = static_cast<int>(OptChoice.size());
        OptChoice.push_back(AddOption(area, ArrayName("OptChoice", i), tr(analysis.option),
                                      {1320, 1560 + 480 * i, analysis.optionWidth, 495},
                                      Look::kWhite));
        focusOrder.push_back(OptChoice.back());
        entryWindows_.push_back(QString::fromUtf8(analysis.entryWindow));
    }
    // Needs at least one analysis, since front() of an empty vector is undefined. With an option
    // checked from the start, OK has a choice to act on.
    OptChoice.front()->setChecked(true);

    cmdOK = AddButton(area, "cmdOK", tr("&OK"), {840, 4560, 1215, 495});
    cmdExit = AddButton(area, "cmdExit", tr("E&xit"), {3480, 4560, 1215, 495});
    connect(cmdOK, &QPushButton::clicked, this, &frmSwitchboard::cmdOK_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmSwitchboard::cmdExit_Click);

    focusOrder.push_back(cmdOK);
    focusOrder.push_back(cmdExit);
    setFocusOrder(std::move(focusOrder));
    setWayOut(cmdExit);
    buildMenu(analyses);
}

void frmSwitchboard::buildMenu(std::span<const AnalysisChoice> analyses) {
    // Set before any addHelpEntry() call, which adds its action to this menu.
    mnuHelp = addMenuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuGeneral = addHelpEntry("mnuGeneral", QT_TR_NOOP("&General"), WindowNames::frmGeneralHelp);
    mnuSep1 = mnuHelp->addSeparator();
    mnuSep1->setObjectName(QStringLiteral("mnuSep1"));
    for (const AnalysisChoice& analysis : analyses)
        mnuAnalysisHelp.push_back(
            addHelpEntry(analysis.helpEntry, analysis.helpCaption, analysis.helpWindow));
    mnuSep2 = mnuHelp->addSeparator();
    mnuSep2->setObjectName(QStringLiteral("mnuSep2"));
    mnuExit = mnuHelp->addAction(tr("&Exit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    connect(mnuExit, &QAction::triggered, this, &frmSwitchboard::mnuExit_Click);
}

QAction* frmSwitchboard::addHelpEntry(const char* name, const char* caption,
                                      QAnyStringView windowName) {
    // The view does not own its characters and the entry is triggered long after this call, so the
    // lambda keeps a string of its own.
    const QString window = windowName.toString();
    QAction* entry = mnuHelp->addAction(tr(caption));
    entry->setObjectName(QString::fromUtf8(name));
    connect(entry, &QAction::triggered, this, [this, window] { model().show(window); });
    return entry;
}

// The index of the checked option, or 0, the first analysis, when none is checked.
std::size_t frmSwitchboard::selectedOption() const {
    for (std::size_t i = 0; i < OptChoice.size(); ++i)
        if (OptChoice[i]->isChecked())
            return i;
    return 0;
}

void frmSwitchboard::cmdOK_Click() {
    model().navigate(*this, entryWindows_[selectedOption()]);
}

void frmSwitchboard::cmdExit_Click() {
    model().endRun();
}

// Unlike cmdExit_Click(), this does not call endRun(): it navigates with the window's own object
// name as the target.
void frmSwitchboard::mnuExit_Click() {
    model().navigate(*this, objectName());
}

/*
 * Builds the window that shows a finished fit and refills it at each activation. The constructor
 * lays out the controls once, with captions that stand in until Form_Activate writes the texts of
 * the current result(). The chart and report actions read that same result(), so what they show
 * comes from the fit on display.
 */
#include "genetic_ratios/frm_gen_ratios_results.h"

#include "app/controls.h"
#include "app/look.h"
#include "app/result_lines.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "chart/show_chart.h"
#include "genetic_ratios/genetic_ratios_report.h"
#include "genetic_ratios/genetic_ratios_texts.h"
#include "report/show_report.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The window's own font, which only the heading uses: Bookman Old Style 21.75 pt, weight 600.
QFont HeadingFont() {
    return Look::Font(Look::Face::BookmanOldStyle, 21.75, QFont::DemiBold);
}

} // namespace

frmGenRatiosResults::frmGenRatiosResults(WindowModel& model)
    : Form(model,
           ResultsLook(WindowNames::frmGenRatiosResults,
                       tr("Compare phenotype counts with a theoretical ratio"), 5775, 4365)) {
    QWidget* area = client();
    const QFont line = Look::Font(Look::Face::Arial, 9.75);
    const QColor ink = Look::kBlack;
    const Background white = Look::kWhite;

    // Shapes first, then labels, then boxes and the button: each in front of the last.
    sha1 = AddShape(area, "sha1", {1560, 1200, 2895, 495});
    sha2 = AddShape(area, "sha2", {1800, 1920, 2415, 495});
    sha3 = AddShape(area, "sha3", {120, 2640, 5535, 495});

    // Passes no background, where the labels below pass white to match the shapes they stand on.
    lblGenRatiosResults =
        AddLabel(area, "lblGenRatiosResults", tr("Results"), {2160, 360, 1695, 495}, HeadingFont(),
                 Look::kHeadingBrown, std::nullopt);
    lblDegFree = AddLabel(area, "lblDegFree", tr("Degrees of freedom = "), {1680, 1320, 1935, 255},
                          line, ink, white);
    lblChi =
        AddLabel(area, "lblChi", tr("Chi-squared = "), {1920, 2040, 1335, 255}, line, ink, white);
    // This caption is only a starting text: Form_Activate replaces it with the verdict, whichever
    // way that falls.
    lblObservedNos = AddLabel(area, "lblObservedNos",
                              tr("Observed numbers do not differ significantly from prediction"),
                              {240, 2760, 5295, 255}, line, ink, white);

    // Each box is given the shape it belongs to, so sha1 and sha2 must have been created by now.
    txtDegFree = AddResultBox(area, "txtDegFree", {3600, 1320, 735, 285}, sha1);
    txtChi = AddResultBox(area, "txtChi", {3240, 2040, 735, 300}, sha2);
    for (QLineEdit* box : {txtDegFree, txtChi})
        box->setFont(line);
    cmdExit = AddButton(area, "cmdExit", tr("E&xit"), {2400, 3600, 1215, 495});
    connect(cmdExit, &QPushButton::clicked, this, &frmGenRatiosResults::cmdExit_Click);
    ShareResultLines(*this, {{lblDegFree, txtDegFree}, {lblChi, txtChi}}, {lblObservedNos});

    // Exit comes first in the focus order, ahead of the two boxes that only show results.
    setFocusOrder({cmdExit, txtDegFree, txtChi});
    setWayOut(cmdExit);
    // The lambda calls result() when the action runs and not here, as no fit has been handed over
    // while the window is being built.
    AddShowChartAction(*this, model, [this] { return GeneticRatios::ChartOf(result()); });
    AddShowReportAction(*this, model, [this] { return GeneticRatios::ReportOf(result()); });
}

void frmGenRatiosResults::Form_Activate() {
    // All three texts come from one fit, so the numbers and the verdict cannot disagree.
    const GeneticRatios::Texts texts = GeneticRatios::TextsOf(result());
    txtDegFree->setText(texts.degFree);
    txtChi->setText(texts.chi);
    lblObservedNos->setText(texts.verdict);
}

void frmGenRatiosResults::cmdExit_Click() {
    // Exit leads to the switchboard and not back to the entry window.
    model().navigate(*this, WindowNames::frmSwitchboard);
}

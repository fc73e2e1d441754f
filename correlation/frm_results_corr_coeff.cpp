/*
 * Lays out a fixed results window once and fills it again on each showing. The constructor creates
 * the shapes, labels, boxes and button, then wires copying, chart and report to them.
 * Form_Activate turns the handed-on result into three texts, and leaving goes back through the
 * window model. Apart from the widgets, what is shown, copied, charted or reported comes from
 * result(), so no second copy of the figures is kept here.
 */
#include "correlation/frm_results_corr_coeff.h"

#include "app/controls.h"
#include "app/look.h"
#include "app/number_display.h"
#include "app/result_lines.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "chart/show_chart.h"
#include "correlation/correlation_report.h"
#include "correlation/correlation_texts.h"
#include "report/show_report.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmResultsCorrCoeff::frmResultsCorrCoeff(WindowModel& model)
    : Form(model,
           ResultsLook(WindowNames::frmResultsCorrCoeff,
                       tr("Correlation between two measured characters in a sample"), 5055, 3990)) {
    using Look::Face;
    QWidget* area = client();
    const QFont line = Look::Font(Face::Arial, 9.75);
    const QColor ink = Look::kBlack;
    const Background white = Look::kWhite;

    // Shapes first, then labels, then boxes and the button: each in front of the last.
    sha1 = AddShape(area, "sha1", {480, 1080, 3135, 495});
    sha2 = AddShape(area, "sha2", {480, 1800, 3255, 495});
    sha3 = AddShape(area, "sha3", {480, 2520, 4455, 495});

    const QFont heading = Look::Font(Face::BookmanOldStyle, 21.75, QFont::DemiBold);
    lblResults3 = AddLabel(area, "lblResults3", tr("Results"), {1560, 240, 1815, 615}, heading,
                           Look::kHeadingBrown, std::nullopt);
    lblDegFree = AddLabel(area, "lblDegFree", tr("Degrees of freedom = "), {600, 1200, 2055, 255},
                          line, ink, white);
    lblCorrCoeff = AddLabel(area, "lblCorrCoeff", tr("Correlation coefficient = "),
                            {600, 1920, 2175, 255}, line, ink, white);
    // This wording stands only until the first showing, when Form_Activate replaces it with the
    // verdict for the result.
    lblDiffer =
        AddLabel(area, "lblDiffer", tr("Correlation does not differ significantly from zero"),
                 {600, 2640, 4215, 255}, line, ink, white);

    txtDegFree = AddResultBox(area, "txtDegFree", {2640, 1200, 855, 285}, sha1);
    txtCorrCoeff = AddResultBox(area, "txtCorrCoeff", {2760, 1920, 855, 285}, sha2);
    cmdExit = AddButton(area, "cmdExit", tr("E&xit"), {1920, 3360, 1215, 495});
    connect(cmdExit, &QPushButton::clicked, this, &frmResultsCorrCoeff::cmdExit_Click);
    ShareResultLines(*this, {{lblDegFree, txtDegFree}, {lblCorrCoeff, txtCorrCoeff}}, {lblDiffer},
                     [this] {
                         // The number of pairs has no box in the window, so it is supplied here as
                         // an additional line, worked out from result() when the function is
                         // called.
                         return std::vector<CopiedLine>{
                             {tr("Number of pairs"),
                              NumberText(static_cast<std::int16_t>(result().pairs.size()))}};
                     });

    setFocusOrder({cmdExit, txtDegFree, txtCorrCoeff});
    setWayOut(cmdExit);
    // The chart and report functions capture the window, not a result: each calls result() when it
    // runs, so a later calculation is picked up without wiring the actions again.
    AddShowChartAction(*this, model, [this] { return Correlation::ChartOf(result()); });
    AddShowReportAction(*this, model, [this] { return Correlation::ReportOf(result()); });
}

void frmResultsCorrCoeff::Form_Activate() {
    // One call gives all three texts, so the figures and the verdict describe the same result.
    const Correlation::Texts texts = Correlation::TextsOf(result());
    txtDegFree->setText(texts.degFree);
    txtCorrCoeff->setText(texts.coefficient);
    lblDiffer->setText(texts.verdict);
}

void frmResultsCorrCoeff::cmdExit_Click() {
    model().navigate(*this, WindowNames::frmSwitchboard);
}

/*
 * Builds the window that shows the outcome of the independence test and fills it from the result
 * handed on. The constructor lays out the panels, labels and boxes once; Form_Activate then writes
 * the figures and the verdict and shows or hides the warning from result(). The chart and report
 * actions read result() through the window as well, so they draw on the same outcome as the texts.
 */
#include "contingency/frm_contingency_results.h"

#include "app/controls.h"
#include "app/look.h"
#include "app/result_lines.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "chart/show_chart.h"
#include "contingency/contingency_report.h"
#include "contingency/contingency_texts.h"
#include "report/show_report.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmContingencyResults::frmContingencyResults(WindowModel& model)
    : Form(model, ResultsLook(WindowNames::frmContingencyResults,
                              tr("Test independencies of 2 qualitative characters in a sample"),
                              5310, 3960)) {
    using Look::Face;
    // Qt gives out the palette as a constant, so a copy is changed and set back.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Look::kHeadingBrown);
    setPalette(palette);

    QWidget* area = client();
    const QFont line = Look::Font(Face::Arial, 9.75);
    const QColor ink = Look::kBlack;
    const Background white = Look::kWhite;

    // Panels first, then the labels on them, then the boxes and the button in front.
    shaDegFree = AddShape(area, "shaDegFree", {1320, 960, 2775, 495});
    Shape1 = AddShape(area, "Shape1", {1560, 1560, 2295, 495});
    shaVary = AddShape(area, "shaVary", {600, 2160, 4095, 735});
    shaWarn = AddShape(area, "shaWarn", {120, 3000, 1935, 855}, Look::kRed);

    lblResults =
        AddLabel(area, "lblResults", tr("Results"), {1920, 240, 1695, 495},
                 Look::Font(Face::BookmanOldStyle, 21.75, true), Look::kHeadingBrown, std::nullopt);
    lblDegFree = AddLabel(area, "lblDegFree", tr("Degrees of freedom = "), {1440, 1080, 2415, 255},
                          line, ink, white);
    lblChi =
        AddLabel(area, "lblChi", tr("Chi-squared = "), {1680, 1680, 1455, 255}, line, ink, white);
    // This caption is only a starting text: Form_Activate replaces it with the verdict of the
    // result.
    lblVariance =
        AddLabel(area, "lblVariance",
                 tr("The characters are correlated; probability of independence less than p.01"),
                 {720, 2280, 3855, 495}, line, ink, white);
    lblWarning =
        AddLabel(area, "lblWarning", tr("WARNING - Expected values too small - results unreliable"),
                 {240, 3120, 1695, 615}, Look::Font(Face::Arial, 8.25, true), ink, Look::kRed);
    lblWarning->hide();
    shaWarn->hide();

    // As laid out here the box begins at 3360 while its label runs from 1440 to 3855, so the two
    // overlap; being created later, the box stands in front of the label's end.
    txtDegFree = AddResultBox(area, "txtDegFree", {3360, 1080, 615, 285}, shaDegFree);
    txtChi = AddResultBox(area, "txtChi", {3120, 1680, 615, 285}, Shape1);
    cmdExit = AddButton(area, "cmdExit", tr("E&xit"), {2160, 3240, 1215, 495});
    connect(cmdExit, &QPushButton::clicked, this, &frmContingencyResults::cmdExit_Click);
    ShareResultLines(*this, {{lblDegFree, txtDegFree}, {lblChi, txtChi}},
                     {lblVariance, lblWarning});

    setFocusOrder({cmdExit, txtDegFree, txtChi});
    setWayOut(cmdExit);
    // The lambda captures the window and not a result, so ChartOf works on whatever result() gives
    // when it is called, not on what was there at construction.
    AddShowChartAction(*this, model, [this] { return Contingency::ChartOf(result()); });
    AddShowReportAction(*this, model, [this] { return Contingency::ReportOf(result()); });
}

void frmContingencyResults::Form_Activate() {
    const Contingency::Texts texts = Contingency::TextsOf(result());
    txtDegFree->setText(texts.degFree);
    txtChi->setText(texts.chi);
    lblVariance->setText(texts.verdict);
    // Label and panel are set in both directions on each showing; otherwise a warning raised by
    // one table would still stand beside the figures of the next.
    lblWarning->setVisible(result().warn);
    shaWarn->setVisible(result().warn);
}

void frmContingencyResults::cmdExit_Click() {
    model().navigate(*this, WindowNames::frmSwitchboard);
}

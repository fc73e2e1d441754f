/*
 * Builds the window's controls once and fills them afresh on each activation. The constructor
 * places shapes, labels, boxes and the button with fixed captions; Form_Activate then writes the
 * figures and the verdict from result(), so a result must have been handed on before the window is
 * shown. The chart, the report and the two extra sample-size lines are passed as lambdas that read
 * result() when they run, not when the window is built, so they follow whichever result is held at
 * that moment.
 */
#include "two_sample/frm_t_test_results.h"

#include "app/controls.h"
#include "app/look.h"
#include "app/number_display.h"
#include "app/result_lines.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "chart/show_chart.h"
#include "report/show_report.h"
#include "two_sample/t_test_report.h"
#include "two_sample/t_test_texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

frmtTestResults::frmtTestResults(WindowModel& model)
    : Form(model,
           ResultsLook(WindowNames::frmtTestResults,
                       tr("Compare means of a character measured in two samples"), 8295, 6660)) {
    using Look::Face;
    QWidget* area = client();
    const QFont line = Look::Font(Face::Arial, 9.75);
    const QColor ink = Look::kBlack;
    const Background white = Look::kWhite;
    const QFont heading = Look::Font(Face::BookmanOldStyle, 26.25, QFont::DemiBold);

    // Shapes first, then labels, then boxes and the button: each in front of the last.
    sha1 = AddShape(area, "sha1", {120, 1320, 3495, 495});
    sha2 = AddShape(area, "sha2", {3960, 1320, 3615, 495}, Look::kWhite);
    sha3 = AddShape(area, "sha3", {120, 2280, 3615, 495});
    sha4 = AddShape(area, "sha4", {3960, 2280, 4215, 495});
    sha5 = AddShape(area, "sha5", {1320, 3240, 5055, 495});
    sha6 = AddShape(area, "sha6", {3120, 4080, 1455, 495});
    sha7 = AddShape(area, "sha7", {1320, 5040, 5295, 495});

    lblResults2 = AddLabel(area, "lblResults2", tr("Results"), {2760, 360, 2055, 540}, heading,
                           Look::kHeadingBrown, std::nullopt);
    lblDegrees = AddLabel(area, "lblDegrees", tr("Degrees of freedom =  "), {240, 1440, 2055, 255},
                          line, ink, white);
    lblMeanFirst = AddLabel(area, "lblMeanFirst", tr("Mean of first sample = "),
                            {4080, 1440, 2175, 255}, line, ink, white);
    lblMeanSecond = AddLabel(area, "lblMeanSecond", tr("Mean of second sample = "),
                             {240, 2400, 2415, 255}, line, ink, std::nullopt);
    lblDiffMean = AddLabel(area, "lblDiffMean", tr("Difference between sample means = "),
                           {4080, 2400, 3495, 495}, line, ink, std::nullopt);
    lblStandardError =
        AddLabel(area, "lblStandardError", tr("Standard error of difference between means = "),
                 {1440, 3360, 4095, 375}, line, ink, std::nullopt);
    lblT = AddLabel(area, "lblT", tr("t = "), {3240, 4200, 615, 255}, line, ink, std::nullopt);
    // This caption only fills the label until the first activation. It is no verdict:
    // Form_Activate replaces it with the verdict, or with the reason t has no value.
    lblSigDiff =
        AddLabel(area, "lblSigDiff", tr("There is no significant difference between sample means"),
                 {1560, 5160, 5055, 375}, line, ink, std::nullopt);

    // Each box starts slightly before its label ends, so creating the boxes later is what keeps
    // them in front: lblDegrees spans 240 to 2295, while txtResult1 begins at 2280. The last
    // argument is the shape the box sits in; sha1 spans 120 to 3615 and the box ends at 3375,
    // inside it.
    txtResult1 = AddResultBox(area, "txtResult1", {2280, 1440, 1095, 255}, sha1);
    txtResults2 = AddResultBox(area, "txtResults2", {6240, 1440, 1215, 285}, sha2);
    txtResults3 = AddResultBox(area, "txtResults3", {2640, 2400, 855, 285}, sha3);
    txtResults4 = AddResultBox(area, "txtResults4", {7320, 2400, 735, 255}, sha4);
    txtResults5 = AddResultBox(area, "txtResults5", {5520, 3360, 735, 285}, sha5);
    txtResults6 = AddResultBox(area, "txtResults6", {3600, 4200, 735, 285}, sha6);
    // The box of t is barely wider than the word "undefined": give back the line edit's own
    // inner margins so that the word shows whole.
    txtResults6->setTextMargins(-2, 0, -2, 0);
    cmdExit = AddButton(area, "cmdExit", tr("E&xit"), {3360, 6000, 1215, 495});
    connect(cmdExit, &QPushButton::clicked, this, &frmtTestResults::cmdExit_Click);
    // Pairs each caption with the box holding its figure, so a new figure needs its pair here as
    // well as a line in Form_Activate. The verdict label stands alone because it carries its whole
    // text itself.
    ShareResultLines(*this,
                     {{lblDegrees, txtResult1},
                      {lblMeanFirst, txtResults2},
                      {lblMeanSecond, txtResults3},
                      {lblDiffMean, txtResults4},
                      {lblStandardError, txtResults5},
                      {lblT, txtResults6}},
                     {lblSigDiff}, [this] {
                         // The sizes have no box in the window and are taken from the stored
                         // values. The narrowing to 16 bits loses nothing, as a full sample holds
                         // 32767 values.
                         const auto count = [](const TwoSample::SampleSummary& sample) {
                             return NumberText(static_cast<std::int16_t>(sample.values.size()));
                         };
                         return std::vector<CopiedLine>{{tr("nA"), count(result().one)},
                                                        {tr("nB"), count(result().two)}};
                     });

    setFocusOrder(
        {cmdExit, txtResult1, txtResults2, txtResults3, txtResults4, txtResults5, txtResults6});
    setWayOut(cmdExit);
    AddShowChartAction(*this, model, [this] { return TwoSample::ChartOf(result()); });
    AddShowReportAction(*this, model, [this] { return TwoSample::ReportOf(result()); });
}

// One call to TextsOf supplies every text, so the boxes and the verdict always describe the same
// result. Every box is overwritten, which leaves nothing behind from an earlier showing.
void frmtTestResults::Form_Activate() {
    const TwoSample::Texts texts = TwoSample::TextsOf(result());
    txtResult1->setText(texts.degreesOfFreedom);
    txtResults2->setText(texts.meanOne);
    txtResults3->setText(texts.meanTwo);
    txtResults4->setText(texts.difference);
    txtResults5->setText(texts.standardError);
    txtResults6->setText(texts.t);
    lblSigDiff->setText(texts.verdict);
}

void frmtTestResults::cmdExit_Click() {
    model().navigate(*this, WindowNames::frmSwitchboard);
}

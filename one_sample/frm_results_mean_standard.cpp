/*
 * Builds the one-sample results window once and fills it anew from the result handed on at each
 * activation. The constructor lays out frames, labels and boxes with no figure in them;
 * Form_Activate then writes the texts that OneSample::TextsOf makes from result(). The chart, the
 * report and the extra copied line reach result() through lambdas, so they work on the result held
 * when they are called, not on one captured at construction. Leaving goes through the model's
 * navigation to the switchboard.
 */
#include "one_sample/frm_results_mean_standard.h"

#include "app/controls.h"
#include "app/look.h"
#include "app/number_display.h"
#include "app/result_lines.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "chart/show_chart.h"
#include "one_sample/one_sample_report.h"
#include "one_sample/one_sample_texts.h"
#include "report/show_report.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmResultsMeanStandard::frmResultsMeanStandard(WindowModel& model)
    : Form(model,
           ResultsLook(WindowNames::frmResultsMeanStandard,
                       tr("Statistics for a character measured in one sample"), 7335, 6660)) {
    using Look::Face;
    QWidget* area = client();
    const QFont line = Look::Font(Face::Arial, 9.75);
    const QColor ink = Look::kBlack;
    const Background white = Look::kWhite;

    // Shapes first, then labels, then boxes and the button: each in front of the last.
    sha1 = AddShape(area, "sha1", {120, 1200, 3135, 495});
    sha2 = AddShape(area, "sha2", {3600, 1200, 1815, 495});
    sha3 = AddShape(area, "sha3", {120, 1920, 3135, 495});
    sha4 = AddShape(area, "sha4", {3600, 1920, 3495, 495});
    sha5 = AddShape(area, "sha5", {120, 2640, 4695, 495}, Look::kWhite);
    sha6 = AddShape(area, "sha6", {120, 3360, 4695, 495});
    sha7 = AddShape(area, "sha7", {120, 4080, 6495, 495});
    sha8 = AddShape(area, "sha8", {120, 4800, 6495, 495});

    lblResults =
        AddLabel(area, "lblResults", tr("Results"), {2520, 240, 2055, 495},
                 Look::Font(Face::BookmanOldStyle, 26.25, true), Look::kHeadingRed, std::nullopt);
    lblDegrees = AddLabel(area, "lblDegrees", tr("Degrees of freedom  = "), {240, 1320, 2175, 255},
                          line, ink, white);
    lblMean = AddLabel(area, "lblMean", tr("Mean  ="), {3720, 1320, 975, 255}, line, ink, white);
    lblDeviation = AddLabel(area, "lblDeviation", tr("Standard deviation  ="),
                            {240, 2040, 1935, 255}, line, ink, white);
    lblStandardError = AddLabel(area, "lblStandardError", tr("Standard error of mean  = "),
                                {3720, 2040, 2415, 255}, line, ink, white);
    lblConfidenceInterval95 =
        AddLabel(area, "lblConfidenceInterval95", tr("95 % confidence interval of mean  = "),
                 {240, 2760, 4455, 255}, line, ink, white);
    lblConfidenceInterval99 =
        AddLabel(area, "lblConfidenceInterval99", tr("99 % confidence interval of mean  ="),
                 {240, 3480, 4455, 255}, line, ink, white);
    lblSkewness =
        AddLabel(area, "lblSkewness", tr("Skewness  = "), {240, 4200, 2535, 255}, line, ink, white);
    // This verdict, like the one of the kurtosis line, is only a starting text: Form_Activate
    // hides the label and replaces the text before showing it.
    lblDifferFromNormal =
        AddLabel(area, "lblDifferFromNormal", tr("does not differ significantly from Normal"),
                 {2640, 4200, 3735, 255}, line, ink, white);
    lblKurtosis =
        AddLabel(area, "lblKurtosis", tr("Kurtosis  = "), {240, 4920, 1095, 255}, line, ink, white);
    lblDifferFromNormal2 =
        AddLabel(area, "lblDifferFromNormal2", tr("does not differ significantly from Normal"),
                 {2640, 4920, 3495, 255}, line, ink, white);

    // Several boxes lie over their own labels. lblSkewness spans 240 to 2775 and txtResults7 spans
    // 1440 to 2535, so boxes created before the labels would have their figures covered by the
    // white label.
    txtResult1 = AddResultBox(area, "txtResult1", {2280, 1320, 855, 255}, sha1);
    txtResult2 = AddResultBox(area, "txtResult2", {4560, 1320, 735, 255}, sha2);
    txtResult3 = AddResultBox(area, "txtResult3", {2160, 2040, 975, 285}, sha3);
    txtResult4 = AddResultBox(area, "txtResult4", {6120, 2040, 855, 255}, sha4);
    txtResults5 = AddResultBox(area, "txtResults5", {3480, 2760, 1095, 285}, sha5);
    txtResults6 = AddResultBox(area, "txtResults6", {3480, 3480, 1215, 315}, sha6);
    txtResults7 = AddResultBox(area, "txtResults7", {1440, 4200, 1095, 255}, sha7);
    // In layout units this box ends at 1320 + 1335 = 2655, which is 15 past the start of the
    // verdict label at 2640. The indent below makes up that overlap from the real geometry;
    // QRect::right() is the last column inside the box, hence the + 1.
    txtResults8 = AddResultBox(area, "txtResults8", {1320, 4920, 1335, 255}, sha8);
    // The kurtosis box stands in front of the start of its verdict: the verdict's text begins
    // where the box ends, so that the box hides none of its first letter.
    lblDifferFromNormal2->setIndent(txtResults8->geometry().right() + 1 -
                                    lblDifferFromNormal2->geometry().left());
    cmdExit = AddButton(area, "cmdExit", tr("&E&xit"), {3120, 6000, 1215, 495});
    connect(cmdExit, &QPushButton::clicked, this, &frmResultsMeanStandard::cmdExit_Click);
    // Each group holds the widgets of one line from left to right. The two shape lines carry their
    // verdict label as a third member, so a new line in the window needs its own group here too.
    ShareResultLines(
        *this,
        {{lblDegrees, txtResult1},
         {lblMean, txtResult2},
         {lblDeviation, txtResult3},
         {lblStandardError, txtResult4},
         {lblConfidenceInterval95, txtResults5},
         {lblConfidenceInterval99, txtResults6},
         {lblSkewness, txtResults7, lblDifferFromNormal},
         {lblKurtosis, txtResults8, lblDifferFromNormal2}},
        {}, [this] {
            // No box shows n, so it is counted from the values of the result. The size fits the
            // cast because Describe already held the count of the same sample in a std::int16_t.
            return std::vector<CopiedLine>{
                {tr("n"), NumberText(static_cast<std::int16_t>(result().values.size()))}};
        });

    // The button comes first although it is created last and stands lowest; the boxes follow in
    // the order of their lines.
    setFocusOrder({cmdExit, txtResult1, txtResult2, txtResult3, txtResult4, txtResults5,
                   txtResults6, txtResults7, txtResults8});
    setWayOut(cmdExit);
    // Both actions start from the result, not from the texts in the boxes: ChartOf reuses its
    // exact mean and half-width, while ReportOf works its figures out again from the values.
    AddShowChartAction(*this, model, [this] { return OneSample::ChartOf(result()); });
    AddShowReportAction(*this, model, [this] { return OneSample::ReportOf(result()); });
}

// Reads result() without testing for one, so a result has to be handed on before the window is
// shown. Both verdicts stay hidden until their new text is in, so that a verdict on an earlier
// sample does not stand beside new figures.
void frmResultsMeanStandard::Form_Activate() {
    lblDifferFromNormal->hide();
    lblDifferFromNormal2->hide();
    const OneSample::Texts texts = OneSample::TextsOf(result());
    txtResult1->setText(texts.degreesOfFreedom);
    txtResult2->setText(texts.mean);
    txtResult3->setText(texts.standardDeviation);
    txtResult4->setText(texts.standardError);
    txtResults5->setText(texts.interval95);
    txtResults6->setText(texts.interval99);
    txtResults7->setText(texts.skewness);
    lblDifferFromNormal->setText(texts.skewnessVerdict);
    // Shown whether or not the coefficient exists: for values all equal the label explains why the
    // box beside it reads "undefined".
    lblDifferFromNormal->show();
    txtResults8->setText(texts.kurtosis);
    lblDifferFromNormal2->setText(texts.kurtosisVerdict);
    lblDifferFromNormal2->show();
}

void frmResultsMeanStandard::cmdExit_Click() {
    model().navigate(*this, WindowNames::frmSwitchboard);
}

#include "two_sample/frm_t_test_results.h"

#include "app/controls.h"
#include "app/look.h"
#include "app/number_display.h"
#include "app/result_lines.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "stats/mdl_stats.h"
#include "stats/shifted_sums.h"
#include "two_sample/frm_samples.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

QString MeansVerdict(float t, std::int16_t row) {
    switch (MdlStats::Judge(t, MdlStats::TCrit05(row), MdlStats::TCrit01(row))) {
    case MdlStats::Verdict::NotSignificant:
        return QStringLiteral("There is no significant difference between sample means");
    case MdlStats::Verdict::AtP05:
        return QStringLiteral("The sample means differ significantly at p.05");
    case MdlStats::Verdict::AtP01:
        return QStringLiteral("The sample means differ significantly at p.01");
    }
    return {};
}

float Mean(float sum, std::int16_t n) {
    return static_cast<float>(static_cast<double>(sum) / static_cast<double>(n));
}

// Corrected sum of squares of one sample, sum of squares - sum^2/n. Values too close
// together for their size leave it as rounding noise, and the sums about the first value
// resolve it then; a sample whose values are all equal, which those sums show exactly,
// has none.
float SampleSS(float sum, float sumOfSquares, std::int16_t n,
               const MdlStats::ShiftedSums& shifted) {
    if (!shifted.hasSpread())
        return 0.0f;
    const float fromSums = MdlStats::CorrectedSumOfSquares(sum, sumOfSquares, n);
    return MdlStats::ResolvedCorrectedSS(fromSums, sumOfSquares, n,
                                         shifted.sumOfSquaresAboutMean());
}

// Two full samples give up to 65532 degrees of freedom, beyond a 16-bit count; every
// count above 100 shares the last row, so the table is asked with the count held to 16 bits.
std::int16_t TableRow(int degrees) {
    return MdlStats::TTableRow(static_cast<std::int16_t>(
        std::min(degrees, int{std::numeric_limits<std::int16_t>::max()})));
}

} // namespace

frmtTestResults::frmtTestResults(WindowModel& model, const frmSamples& samples)
    : Form(model, ResultsLook(WindowNames::frmtTestResults,
                              "Compare means of a character measured in two samples", 8295, 6660)),
      samples_(samples) {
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

    lblResults2 = AddLabel(area, "lblResults2", "Results", {2760, 360, 2055, 540}, heading,
                           Look::kHeadingBrown, std::nullopt);
    lblDegrees = AddLabel(area, "lblDegrees", "Degrees of freedom =  ", {240, 1440, 2055, 255},
                          line, ink, white);
    lblMeanFirst = AddLabel(area, "lblMeanFirst",
                            "Mean of first sample = ", {4080, 1440, 2175, 255}, line, ink, white);
    lblMeanSecond =
        AddLabel(area, "lblMeanSecond", "Mean of second sample = ", {240, 2400, 2415, 255}, line,
                 ink, std::nullopt);
    lblDiffMean =
        AddLabel(area, "lblDiffMean", "Difference between sample means = ", {4080, 2400, 3495, 495},
                 line, ink, std::nullopt);
    lblStandardError =
        AddLabel(area, "lblStandardError",
                 "Standard error of difference between means = ", {1440, 3360, 4095, 375}, line,
                 ink, std::nullopt);
    lblT = AddLabel(area, "lblT", "t = ", {3240, 4200, 615, 255}, line, ink, std::nullopt);
    lblSigDiff =
        AddLabel(area, "lblSigDiff", "There is no significant difference between sample means",
                 {1560, 5160, 5055, 375}, line, ink, std::nullopt);

    txtResult1 = AddResultBox(area, "txtResult1", {2280, 1440, 1095, 255});
    txtResults2 = AddResultBox(area, "txtResults2", {6240, 1440, 1215, 285});
    txtResults3 = AddResultBox(area, "txtResults3", {2640, 2400, 855, 285});
    txtResults4 = AddResultBox(area, "txtResults4", {7320, 2400, 735, 255});
    txtResults5 = AddResultBox(area, "txtResults5", {5520, 3360, 735, 285});
    txtResults6 = AddResultBox(area, "txtResults6", {3600, 4200, 735, 285});
    // The box of t is barely wider than the word "undefined": give back the line edit's own
    // inner margins so that the word shows whole.
    txtResults6->setTextMargins(-2, 0, -2, 0);
    cmdExit = AddButton(area, "cmdExit", "E&xit", {3360, 6000, 1215, 495});
    connect(cmdExit, &QPushButton::clicked, this, &frmtTestResults::cmdExit_Click);
    ShareResultLines(*this,
                     {{lblDegrees, txtResult1},
                      {lblMeanFirst, txtResults2},
                      {lblMeanSecond, txtResults3},
                      {lblDiffMean, txtResults4},
                      {lblStandardError, txtResults5},
                      {lblT, txtResults6}},
                     {lblSigDiff});

    setFocusOrder(
        {cmdExit, txtResult1, txtResults2, txtResults3, txtResults4, txtResults5, txtResults6});
}

void frmtTestResults::Form_Activate() {
    const frmSamples& s = samples_;
    const std::int16_t na = s.NA;
    const std::int16_t nb = s.NB;

    // Formed in a wider integer: two full samples pass the 16-bit range.
    const int degrees = int{na} + int{nb} - 2;
    const auto df = static_cast<float>(degrees);
    const float meanA = Mean(s.SumA1, na);
    const float meanB = Mean(s.SumB1, nb);
    const float ssA = SampleSS(s.SumA1, s.SumA2, na, s.ShiftedA);
    const float ssB = SampleSS(s.SumB1, s.SumB2, nb, s.ShiftedB);
    const auto pooledVariance =
        std::max(0.0f, static_cast<float>((static_cast<double>(ssB) + static_cast<double>(ssA)) /
                                          static_cast<double>(df)));
    const auto sd = static_cast<float>(std::sqrt(static_cast<double>(pooledVariance)));
    const auto se =
        static_cast<float>(static_cast<double>(sd) * std::sqrt(1.0 / static_cast<double>(nb) +
                                                               1.0 / static_cast<double>(na)));
    const auto difference =
        static_cast<float>(static_cast<double>(meanA) - static_cast<double>(meanB));

    txtResult1->setText(NumberText(df));
    txtResults2->setText(RoundedText(meanA));
    txtResults3->setText(RoundedText(meanB));
    txtResults4->setText(RoundedText(difference));
    txtResults5->setText(RoundedText(se));

    if (!s.ShiftedA.hasSpread() && !s.ShiftedB.hasSpread())
        return showUndefinedT(QStringLiteral("t is not defined: all values within each sample "
                                             "are equal"));
    // Spread too small for single precision to carry leaves SE at 0, or t beyond its range.
    const QString tooLittleSpread = QStringLiteral("t cannot be computed: the spread is too small");
    if (!(se > 0.0f))
        return showUndefinedT(tooLittleSpread);
    const double ratio = std::fabs(static_cast<double>(meanA) - static_cast<double>(meanB)) /
                         static_cast<double>(se);
    if (!(ratio <= static_cast<double>(std::numeric_limits<float>::max())))
        return showUndefinedT(tooLittleSpread);
    const auto t = static_cast<float>(ratio);
    txtResults6->setText(RoundedText(t));
    lblSigDiff->setText(MeansVerdict(t, TableRow(degrees)));
}

void frmtTestResults::showUndefinedT(const QString& reason) {
    txtResults6->setText(QStringLiteral("undefined"));
    lblSigDiff->setText(reason);
}

void frmtTestResults::cmdExit_Click() {
    model().navigate(*this, WindowNames::frmSwitchboard);
}

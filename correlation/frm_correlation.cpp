#include "correlation/frm_correlation.h"

#include "app/controls.h"
#include "app/look.h"
#include "app/message.h"
#include "app/number_display.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "stats/mdl_stats.h"
#include "stats/number_rules.h"
#include "stats/running_sum.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace {

constexpr char kNotNumbers[] = "Both boxes must contain numbers. Try again.";
constexpr char kAllXEqual[] = "The correlation cannot be calculated: all X values are equal.";
constexpr char kAllYEqual[] = "The correlation cannot be calculated: all Y values are equal.";
constexpr char kAllXAndYEqual[] =
    "The correlation cannot be calculated: all X values are equal and all Y values are equal.";
constexpr char kXTooLittleSpread[] = "The correlation cannot be calculated: the X values vary "
                                     "too little to be measured. Enter them in a smaller unit.";
constexpr char kYTooLittleSpread[] = "The correlation cannot be calculated: the Y values vary "
                                     "too little to be measured. Enter them in a smaller unit.";

bool IsNumberBox(const QLineEdit* box) {
    return numrules::IsNumberText(box->text().toStdString());
}

// sumXY - sumX*sumY/n: the product and the quotient in double, the difference rounded to float.
float CorrectedSumOfProducts(float sumXY, float sumX, float sumY, std::int16_t n) {
    const double quotient =
        static_cast<double>(sumX) * static_cast<double>(sumY) / static_cast<double>(n);
    return static_cast<float>(static_cast<double>(sumXY) - quotient);
}

// Below this a standard deviation comes from a variance under the smallest normal float, held
// with too few significant bits to divide by.
float SmallestResolvedStdDev() {
    static const auto smallest = static_cast<float>(std::sqrt(static_cast<double>(FLT_MIN)));
    return smallest;
}

} // namespace

frmCorrelation::frmCorrelation(WindowModel& model)
    : Form(model, EntryLook(WindowNames::frmCorrelation,
                            "Calculate correlation between two measured characters in a sample",
                            6270, 4830)) {
    using Look::Face;
    QWidget* area = client();
    lblCorrCoefficient =
        AddLabel(area, "lblCorrCoefficient", "Correlation Coefficient", {1440, 240, 3135, 495},
                 Look::Font(Face::BookAntiqua, 14.25, true), Look::kHeadingBrown, std::nullopt);
    Label1 = AddLabel(area, "Label1", "X and Y must have 4 values each", {1440, 840, 3015, 255},
                      Look::Font(Face::BookAntiqua, 9.75, true), Look::kHeadingBrown, Look::kCyan);
    // The panel first, so the labels, boxes and Enter button stand in front of it.
    sha1 = AddShape(area, "sha1", {1440, 1560, 3255, 1935});
    const QFont letter = Look::Font(Face::MSSansSerif, 18, true);
    lblX = AddLabel(area, "lblX", "X", {1920, 1680, 375, 495}, letter, Look::kBlack, std::nullopt);
    lblY = AddLabel(area, "lblY", "Y", {3840, 1680, 375, 495}, letter, Look::kBlack, std::nullopt);
    txtX = AddTextBox(area, "txtX", {1560, 2160, 1095, 495});
    txtY = AddTextBox(area, "txtY", {3480, 2160, 1095, 495});
    NameByLabel(txtX, lblX);
    NameByLabel(txtY, lblY);
    cmdEnter = AddButton(area, "cmdEnter", "&Enter", {2640, 2880, 975, 495});
    cmdCalculate = AddButton(area, "cmdCalculate", "C&alculate", {840, 3960, 1215, 495});
    cmdCancel = AddButton(area, "cmdCancel", "&Cancel", {4080, 3960, 1215, 495});
    setFocusOrder({txtX, txtY, cmdEnter, cmdCalculate, cmdCancel});

    connect(cmdEnter, &QPushButton::clicked, this, &frmCorrelation::cmdEnter_Click);
    connect(cmdCalculate, &QPushButton::clicked, this, &frmCorrelation::cmdCalculate_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCorrelation::cmdCancel_Click);
}

void frmCorrelation::Form_Activate() {
    // New pairs on every showing; the box texts stay as they were.
    N = 0;
    SumX1 = SumX2 = SumY1 = SumY2 = SumXY = 0;
    Shifted.reset();
}

void frmCorrelation::cmdEnter_Click() {
    // Both boxes are tested before either is read.
    if (!IsNumberBox(txtX) || !IsNumberBox(txtY))
        return RefuseEntry(txtX, kNotNumbers);
    const std::optional<float> x = ReadLeadingValue(txtX);
    if (!x)
        return;
    const std::optional<float> y = ReadLeadingValue(txtY);
    if (!y)
        return;
    if (N == std::numeric_limits<std::int16_t>::max())
        return RefuseEntry(txtX, EntryMessages::kSampleFull);

    const double xd = *x;
    const double yd = *y;
    const float sumX1 = MdlStats::AddToSum(SumX1, xd);
    const float sumX2 = MdlStats::AddToSum(SumX2, xd * xd);
    const float sumY1 = MdlStats::AddToSum(SumY1, yd);
    const float sumY2 = MdlStats::AddToSum(SumY2, yd * yd);
    const float sumXY = MdlStats::AddToSum(SumXY, xd * yd);
    // A pair whose squares, product or sums pass the single-precision range is not counted.
    if (!MdlStats::AllFinite(sumX1, sumX2))
        return RefuseEntry(txtX, EntryMessages::kTooLarge);
    if (!MdlStats::AllFinite(sumY1, sumY2))
        return RefuseEntry(txtY, EntryMessages::kTooLarge);
    if (!MdlStats::AllFinite(sumXY))
        return RefuseEntry(txtX, EntryMessages::kTooLarge);

    N = static_cast<std::int16_t>(N + 1);
    LastX = *x;
    SumX1 = sumX1;
    SumX2 = sumX2;
    ClearBox(txtX);
    txtX->setFocus();
    LastY = *y;
    SumY1 = sumY1;
    SumY2 = sumY2;
    ClearBox(txtY);
    SumXY = sumXY;
    Shifted.add(LastX, LastY);
}

const char* frmCorrelation::undefinedReason() const {
    const bool xVaries = Shifted.x().hasSpread();
    const bool yVaries = Shifted.y().hasSpread();
    if (!xVaries && !yVaries)
        return kAllXAndYEqual;
    if (!xVaries)
        return kAllXEqual;
    if (!yVaries)
        return kAllYEqual;
    if (SdX < SmallestResolvedStdDev())
        return kXTooLittleSpread;
    if (SdY < SmallestResolvedStdDev())
        return kYTooLittleSpread;
    return nullptr;
}

void frmCorrelation::cmdCalculate_Click() {
    // A pair typed but not entered is left in the boxes and not counted.
    if (N < 4) {
        ShowMessage(QString::fromLatin1(EntryMessages::kInsufficient));
        model().navigate(*this, WindowNames::frmSwitchboard);
        return;
    }
    DegFree = static_cast<std::int16_t>(N - 2);
    SdX = MdlStats::ResolvedStdDev(SumX1, SumX2, N, Shifted.x().sumOfSquaresAboutMean());
    SdY = MdlStats::ResolvedStdDev(SumY1, SumY2, N, Shifted.y().sumOfSquaresAboutMean());
    // Without a coefficient the pairs stay, so that more can be added.
    if (const char* reason = undefinedReason())
        return RefuseEntry(txtX, reason);

    // The co-product, like the sums of squares, is taken from the shifted sums where the float
    // sums leave only noise.
    const float specified = CorrectedSumOfProducts(SumXY, SumX1, SumY1, N);
    CoVar = MdlStats::ResolvedCorrectedCoProduct(specified, SumX2, SumY2, N,
                                                 Shifted.coProductAboutMeans());
    const auto nMinus1 = static_cast<std::int16_t>(N - 1);
    CoVar = static_cast<float>(static_cast<double>(CoVar) / static_cast<double>(nMinus1));
    R = static_cast<float>(static_cast<double>(CoVar) /
                           (static_cast<double>(SdX) * static_cast<double>(SdY)));
    // Rounding in the three stored figures can carry a perfect correlation a hair past 1.
    R = std::clamp(R, -1.0f, 1.0f);
    model().navigate(*this, WindowNames::frmResultsCorrCoeff);
}

void frmCorrelation::cmdCancel_Click() {
    model().navigate(*this, WindowNames::frmSwitchboard);
}

#include "app/entry_box.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "contingency/frm_contingency.h"
#include "correlation/frm_correlation.h"
#include "genetic_ratios/frm_genetic_ratios.h"
#include "one_sample/frm_input.h"
#include "tools/screenshot_support.h"
#include "two_sample/frm_samples.h"

#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <cstdio>

namespace {

// Shots of the quickest road are named after their window with this ending.
QString Pasted(const char* windowName) {
    return QString::fromLatin1(windowName) + QStringLiteral("-pasted");
}

// Whether the window took the paste, said when it did not: a shot of it would mislead.
bool Took(bool took, const char* windowName) {
    if (!took)
        std::fprintf(stdout, "FAILED paste into %s\n", windowName);
    return took;
}

// Twelve leaves, length and width in millimetres, as two columns copied side by side.
const QString kLengthsAndWidths = QStringLiteral("48.2\t21.5\r\n51.7\t22.9\r\n55.3\t24.8\r\n"
                                                 "49.8\t21.1\r\n53.1\t23.6\r\n57.6\t25.2\r\n"
                                                 "46.9\t20.4\r\n52.4\t23.0\r\n50.6\t22.7\r\n"
                                                 "54.8\t23.9\r\n58.9\t26.3\r\n47.5\t21.8\r\n");

// Plants of two sites by leaf shape (entire, lobed, toothed), as a block copied whole.
const QString kShapesBySite = QStringLiteral("23\t14\t9\r\n11\t19\t17\r\n");

// The entry window with the pasted column and its count, beside the results of Calculate,
// each also saved on its own; the picture beside each other is the README's.
bool PasteOneSample(WindowModel& model, const QDir& folder) {
    auto& input = OpenAnalysis<frmInput>(model, 0);
    PasteInto(input.txtValue, AsColumn(kLeafLengths));
    const QPixmap entry = input.grab();
    bool ok = Took(input.lblCount->count() == kLeafLengths.size(), WindowNames::frmInput) &&
              SaveImage(entry.toImage(), folder, Pasted(WindowNames::frmInput));
    input.cmdCalculate->click();
    Form& results = model.window(WindowNames::frmResultsMeanStandard);
    const QPixmap figures = results.grab();
    ok &= SaveImage(figures.toImage(), folder, Pasted(WindowNames::frmResultsMeanStandard));
    ok &= SaveImage(SideBySide(entry, figures), folder, QStringLiteral("quickest-road"));
    model.navigate(results, WindowNames::frmSwitchboard);
    return ok;
}

// The first sample pasted, before its Calculate.
bool PasteTwoSample(WindowModel& model, const QDir& folder) {
    auto& samples = OpenAnalysis<frmSamples>(model, 1);
    PasteInto(samples.txtValue, AsColumn(kLeafLengths));
    const bool ok =
        Took(samples.lblCount->count() == kLeafLengths.size(), WindowNames::frmSamples) &&
        SaveAs(samples, folder, Pasted(WindowNames::frmSamples));
    model.navigate(samples, WindowNames::frmSwitchboard);
    return ok;
}

bool PasteCorrelation(WindowModel& model, const QDir& folder) {
    auto& entry = OpenAnalysis<frmCorrelation>(model, 2);
    PasteInto(entry.txtX, kLengthsAndWidths);
    const bool ok = Took(entry.lblCount->count() == 12, WindowNames::frmCorrelation) &&
                    SaveAs(entry, folder, Pasted(WindowNames::frmCorrelation));
    model.navigate(entry, WindowNames::frmSwitchboard);
    return ok;
}

// A 9:3:3:1 ratio pasted as a row into the first predicted box, the counts as a column into
// the first observed box.
bool PasteGeneticRatios(WindowModel& model, const QDir& folder) {
    auto& ratios = OpenAnalysis<frmGeneticRatios>(model, 4);
    PasteInto(ratios.txtPredict.front(), QStringLiteral("9\t3\t3\t1\r\n"));
    PasteInto(ratios.txtObs.front(), AsColumn({"315", "108", "101", "32"}));
    const bool ok =
        Took(ratios.txtObs.back()->text() == QStringLiteral("32"), WindowNames::frmGeneticRatios) &&
        SaveAs(ratios, folder, Pasted(WindowNames::frmGeneticRatios));
    model.navigate(ratios, WindowNames::frmSwitchboard);
    return ok;
}

// The block pasted into the first cell sets the grid to its shape.
bool PasteContingency(WindowModel& model, const QDir& folder) {
    auto& table = OpenAnalysis<frmContingency>(model, 3);
    PasteInto(table.txtInBox.front(), kShapesBySite);
    bool ok =
        Took(table.txtInBox.at(6)->text() == QStringLiteral("17"), WindowNames::frmContingency) &&
        SaveAs(table, folder, Pasted(WindowNames::frmContingency));
    table.cmdCalculate->click();
    Form& results = model.window(WindowNames::frmContingencyResults);
    ok &= SaveAs(results, folder, Pasted(WindowNames::frmContingencyResults));
    model.navigate(results, WindowNames::frmSwitchboard);
    return ok;
}

} // namespace

bool ShootQuickestRoad(WindowModel& model, const QDir& folder) {
    bool ok = PasteOneSample(model, folder);
    ok &= PasteTwoSample(model, folder);
    ok &= PasteCorrelation(model, folder);
    ok &= PasteGeneticRatios(model, folder);
    ok &= PasteContingency(model, folder);
    return ok;
}

/*
 * Runs a worked example of each analysis the way a user would: open the entry window, type the
 * data, click Calculate and hand back the window that is then active. Open and ResultsWindow are
 * the first and last steps of every run, and Choice turns a size into the radio button to click.
 * The caller's data sets the sizes, and nothing here checks them.
 */
#include "tests/desktop/worked_examples.h"
#include "program/analyses.h"

#include "app/frm_switchboard.h"
#include "contingency/frm_contingency.h"
#include "correlation/frm_correlation.h"
#include "genetic_ratios/frm_genetic_ratios.h"
#include "one_sample/frm_input.h"
#include "tests/support/gui_test.h"
#include "two_sample/frm_samples.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// One option number picks both the row of Analyses() and the analysis to open, so the name and the
// window cannot drift apart.
template <class Entry> Entry& Open(Program& program, int option, const EntryCheck& onEntry) {
    const auto index = static_cast<std::size_t>(option);
    auto& entry =
        program.openAnalysis<Entry>(index, QString::fromUtf8(Analyses()[index].choice.entryWindow));
    // The default EntryCheck is empty, and calling an empty std::function throws.
    if (onEntry)
        onEntry(entry);
    return entry;
}

Form& ResultsWindow(Program& program) {
    return program.model.window(program.activeWindow());
}

// The buttons run upwards from two, so a count of 2 takes options[0] and 4 takes options[2]. The
// count must lie between 2 and K + 1.
template <std::size_t K>
QRadioButton* Choice(const std::array<QRadioButton*, K>& options, qsizetype count) {
    return options[static_cast<std::size_t>(count - 2)];
}

} // namespace

Form& RunOneSample(Program& program, const QStringList& values, const EntryCheck& onEntry) {
    auto& input = Open<frmInput>(program, 0, onEntry);
    EnterValues(input.txtValue, input.cmdEnter, values);
    Click(input.cmdCalculate);
    return ResultsWindow(program);
}

Form& RunTTest(Program& program, const QStringList& first, const QStringList& second,
               const EntryCheck& onEntry) {
    auto& samples = Open<frmSamples>(program, 1, onEntry);
    EnterValues(samples.txtValue, samples.cmdEnter, first);
    // The same button ends each sample, so this click must come before the second sample is typed.
    Click(samples.cmdCalculate);
    EnterValues(samples.txtValue, samples.cmdEnter, second);
    Click(samples.cmdCalculate);
    return ResultsWindow(program);
}

Form& RunCorrelation(Program& program, const Pairs& pairs, const EntryCheck& onEntry) {
    auto& entry = Open<frmCorrelation>(program, 2, onEntry);
    for (const auto& [x, y] : pairs) {
        Type(entry.txtX, x);
        Type(entry.txtY, y);
        Click(entry.cmdEnter);
    }
    Click(entry.cmdCalculate);
    return ResultsWindow(program);
}

Form& RunGeneticRatios(Program& program, const QStringList& predicted, const QStringList& observed,
                       const EntryCheck& onEntry) {
    auto& ratios = Open<frmGeneticRatios>(program, 4, onEntry);
    Click(Choice(std::array{ratios.OptTwo, ratios.OptThree, ratios.OptFour}, predicted.size()));
    // observed needs at least as many entries as predicted.
    for (qsizetype i = 0; i < predicted.size(); ++i) {
        Type(ratios.txtPredict[static_cast<std::size_t>(i)], predicted[i]);
        Type(ratios.txtObs[static_cast<std::size_t>(i)], observed[i]);
    }
    Click(ratios.cmdCalculate);
    return ResultsWindow(program);
}

Form& RunContingency(Program& program, const Rows& rows, const EntryCheck& onEntry) {
    auto& table = Open<frmContingency>(program, 3, onEntry);
    Click(Choice(std::array{table.optTwoRow, table.optThreeRow, table.optFourRow}, rows.size()));
    Click(Choice(std::array{table.optTwoCol, table.optThreeCol, table.optFourCol}, rows[0].size()));
    // Boxes lie four to a row whatever the table size: row 1, column 2 is box 6.
    for (qsizetype r = 0; r < rows.size(); ++r)
        for (qsizetype c = 0; c < rows[r].size(); ++c)
            Type(table.txtInBox[static_cast<std::size_t>(r * 4 + c)], rows[r][c]);
    Click(table.cmdCalculate);
    return ResultsWindow(program);
}

/*
 * Turns the outcome of a contingency test into translated text: either the three strings of a
 * result or one message saying why there is none. Verdicts and refusals are each chosen by a
 * switch over their kind, and the numbers are formatted by NumberRules. Nothing is kept between
 * calls, but tr() answers in the language installed at that moment.
 */
#include "contingency/contingency_texts.h"

#include "stats/number_rules.h"

#include <QCoreApplication>

namespace Contingency {

namespace {

// The results window's texts share its own context, as do the entry window's.
struct ResultsTexts {
    // The macro gives the struct a static tr() that looks texts up under the context named here;
    // changing that name would leave existing translations unfound.
    Q_DECLARE_TR_FUNCTIONS(frmContingencyResults)
};
struct EntryTexts {
    Q_DECLARE_TR_FUNCTIONS(frmContingency)
};

QString VerdictText(MdlStats::Verdict verdict) {
    switch (verdict) {
    case MdlStats::Verdict::NotSignificant:
        return ResultsTexts::tr("The characters vary independently");
    case MdlStats::Verdict::AtP05:
        return ResultsTexts::tr(
            "The characters are correlated: probability of independence less than p.05");
    case MdlStats::Verdict::AtP01:
        return ResultsTexts::tr(
            "The characters are correlated: probability of independence less than p.01");
    }
    // Reached only by a value outside the enumerators, which gives a null string.
    return {};
}

} // namespace

Texts TextsOf(const Independence& result) {
    // The values fill Texts by position, so their order must follow its fields.
    return {QString::fromStdString(NumberRules::NumberText(result.degFree)),
            QString::fromStdString(NumberRules::SingleFigureText(result.chi)),
            VerdictText(result.verdict)};
}

QString RefusalText(const Refusal& why) {
    using Kind = Refusal::Kind;
    switch (why.kind) {
    case Kind::OutOfRange:
        return EntryTexts::tr("The numbers in this table are too large or too small to be used: "
                              "no chi-squared can be calculated.");
    case Kind::TableAddsUpToZero:
        return EntryTexts::tr("The table adds up to 0: no chi-squared can be calculated.");
    case Kind::RowAddsUpToZero:
        return EntryTexts::tr("Row %1 adds up to 0: no chi-squared can be calculated.")
            .arg(why.row);
    case Kind::ColAddsUpToZero:
        return EntryTexts::tr("Col %1 adds up to 0: no chi-squared can be calculated.")
            .arg(why.col);
    case Kind::ExpectedBelowZero:
        // Each arg() replaces the lowest numbered marker left, so row must come before col: row 2
        // and col 3 give "Row 2, Col 3".
        return EntryTexts::tr("Row %1, Col %2 has an expected count below 0: no chi-squared can be "
                              "calculated.")
            .arg(why.row)
            .arg(why.col);
    }
    return {};
}

} // namespace Contingency

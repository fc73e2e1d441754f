/*
 * Writes the core's figures, verdicts and refusals in the user's language. TextsOf passes the
 * exact figures through the number rules and has WriteShape fill each pair of coefficient and
 * verdict, while RefusalText serves the entry window. Nothing is kept between calls.
 */
#include "one_sample/one_sample_texts.h"

#include "stats/number_rules.h"

#include <QCoreApplication>

namespace OneSample {

namespace {

// The results window's texts share its own context, as do the entry window's.
struct ResultsTexts {
    // The argument is the translation context, so it must match the one in the translation files;
    // otherwise tr() falls back to the source text.
    Q_DECLARE_TR_FUNCTIONS(frmResultsMeanStandard)
};
struct EntryTexts {
    Q_DECLARE_TR_FUNCTIONS(frmInput)
};

QString Figure(double exact) {
    return QString::fromStdString(NumberRules::FigureText(exact));
}

QString Interval(double mean, double halfWidth) {
    return ResultsTexts::tr("%1 +/- %2").arg(Figure(mean), Figure(halfWidth));
}

QString VerdictText(MdlStats::Verdict verdict) {
    switch (verdict) {
    case MdlStats::Verdict::NotSignificant:
        return ResultsTexts::tr("does not differ significantly from Normal");
    case MdlStats::Verdict::AtP05:
        return ResultsTexts::tr("differs significantly from Normal at p.05");
    case MdlStats::Verdict::AtP01:
        return ResultsTexts::tr("differs significantly from Normal at p.01");
    }
    // Reached only by a value outside the enumeration. Leaving out a default case lets the
    // compiler warn of a verdict without a text.
    return {};
}

// The coefficient and its verdict; for values all equal, "undefined" and why.
void WriteShape(const ShapeLine& line, QString& text, QString& verdict) {
    // The optional decides, not the exact figure: that stays 0 when there is no coefficient and
    // would read as a real zero.
    if (!line.coefficient) {
        text = ResultsTexts::tr("undefined");
        verdict = ResultsTexts::tr("not defined when all values are equal");
        return;
    }
    text = Figure(line.exact);
    verdict = VerdictText(line.verdict);
}

} // namespace

Texts TextsOf(const Result& result) {
    const Result::Exact& exact = result.exact;
    // Filled by position, so the order must follow the members of Texts; the four empty strings
    // are the shape texts written below.
    Texts texts{QString::fromStdString(NumberRules::NumberText(result.degreesOfFreedom)),
                Figure(exact.mean),
                Figure(exact.standardDeviation),
                Figure(exact.standardError),
                Interval(exact.mean, exact.halfWidth95),
                Interval(exact.mean, exact.halfWidth99),
                {},
                {},
                {},
                {}};
    WriteShape(result.skewness, texts.skewness, texts.skewnessVerdict);
    WriteShape(result.kurtosis, texts.kurtosis, texts.kurtosisVerdict);
    return texts;
}

QString RefusalText(Refused why) {
    switch (why) {
    case Refused::TooFewValues:
        return EntryTexts::tr("Insufficient data.");
    }
    return {};
}

} // namespace OneSample

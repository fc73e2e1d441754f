/*
 * Puts the outcome of a comparison into translated words and formatted numbers: TextsOf serves the
 * results window and RefusalText the entry window. Means, difference, standard error and t are
 * written from the exact doubles, while the verdict was judged on t rounded to single.
 */
#include "two_sample/t_test_texts.h"

#include "stats/number_rules.h"

#include <QCoreApplication>

namespace TwoSample {

namespace {

// The results window's texts share its own context, as do the entry window's.
struct ResultsTexts {
    // Makes tr look translations up under the window's class name; another name here would miss
    // the existing ones.
    Q_DECLARE_TR_FUNCTIONS(frmtTestResults)
};
struct EntryTexts {
    Q_DECLARE_TR_FUNCTIONS(frmSamples)
};

QString Figure(double exact) {
    return QString::fromStdString(NumberRules::FigureText(exact));
}

QString VerdictText(MdlStats::Verdict verdict) {
    switch (verdict) {
    case MdlStats::Verdict::NotSignificant:
        return ResultsTexts::tr("There is no significant difference between sample means");
    case MdlStats::Verdict::AtP05:
        return ResultsTexts::tr("The sample means differ significantly at p.05");
    case MdlStats::Verdict::AtP01:
        return ResultsTexts::tr("The sample means differ significantly at p.01");
    }
    // Reached only by a value outside the enumeration, which yields an empty text.
    return {};
}

QString WhyNoTText(NoT why) {
    switch (why) {
    case NoT::AllValuesEqual:
        return ResultsTexts::tr("t is not defined: all values within each sample are equal");
    case NoT::TooLittleSpread:
        return ResultsTexts::tr("t cannot be computed: the spread is too small");
    }
    return {};
}

} // namespace

Texts TextsOf(const Result& result) {
    const Figures& f = result.figures;
    // Filled by position, so the order must match the members of Texts. t starts as "undefined"
    // and keeps that word unless both t and its verdict are present.
    Texts texts{QString::fromStdString(NumberRules::NumberText(f.degreesOfFreedom)),
                Figure(f.exact.meanOne),
                Figure(f.exact.meanTwo),
                Figure(f.exact.difference),
                Figure(f.exact.standardError),
                ResultsTexts::tr("undefined"),
                {}};
    if (f.t && f.verdict) {
        texts.t = Figure(f.exact.t);
        texts.verdict = VerdictText(*f.verdict);
    } else if (f.whyNoT) {
        texts.verdict = WhyNoTText(*f.whyNoT);
    }
    return texts;
}

QString RefusalText(Refused why) {
    switch (why) {
    case Refused::TooFewValues:
        return EntryTexts::tr("Insufficient data. More than 3 values required.");
    }
    return {};
}

} // namespace TwoSample

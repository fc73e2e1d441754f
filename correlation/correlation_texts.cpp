#include "correlation/correlation_texts.h"

#include "stats/number_rules.h"

#include <QCoreApplication>

namespace Correlation {

namespace {

// The results window's texts share its own context, as do the entry window's.
struct ResultsTexts {
    Q_DECLARE_TR_FUNCTIONS(frmResultsCorrCoeff)
};
struct EntryTexts {
    Q_DECLARE_TR_FUNCTIONS(frmCorrelation)
};

QString VerdictText(MdlStats::Verdict verdict) {
    switch (verdict) {
    case MdlStats::Verdict::NotSignificant:
        return ResultsTexts::tr("Correlation does not differ significantly from zero");
    case MdlStats::Verdict::AtP05:
        // "signifcantly" is the program's own wording, misspelt on purpose: keep it so.
        return ResultsTexts::tr("Correlation differs signifcantly from zero at p.05");
    case MdlStats::Verdict::AtP01:
        return ResultsTexts::tr("Correlation differs significantly from zero at p.01");
    }
    return {};
}

} // namespace

Texts TextsOf(const Result& result) {
    // The degrees of freedom are written as a figure, as a single holds them.
    return {QString::fromStdString(NumberRules::RoundedText(static_cast<float>(result.degFree))),
            QString::fromStdString(NumberRules::FigureText(result.exactR)),
            VerdictText(result.verdict)};
}

QString RefusalText(Refused why) {
    switch (why) {
    case Refused::TooFewPairs:
        return EntryTexts::tr("Insufficient data.");
    case Refused::AllXEqual:
        return EntryTexts::tr("The correlation cannot be calculated: all X values are equal.");
    case Refused::AllYEqual:
        return EntryTexts::tr("The correlation cannot be calculated: all Y values are equal.");
    case Refused::AllXAndYEqual:
        return EntryTexts::tr("The correlation cannot be calculated: all X values are equal and "
                              "all Y values are equal.");
    }
    return {};
}

} // namespace Correlation

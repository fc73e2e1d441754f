/*
 * Turns a fit, or the reason for refusing one, into translated text for the windows. Numbers go
 * through the shared number rules and become QStrings; the verdict and each kind of refusal select
 * one fixed sentence. Two small structs supply tr() with different contexts, so results texts and
 * entry messages are looked up separately.
 */
#include "genetic_ratios/genetic_ratios_texts.h"

#include "stats/number_rules.h"

#include <QCoreApplication>

namespace GeneticRatios {

namespace {

// The results window's texts share its own context, as do the entry window's.
struct ResultsTexts {
    // The context name is part of the translation key: renaming it cuts these texts off from their
    // translations.
    Q_DECLARE_TR_FUNCTIONS(frmGenRatiosResults)
};
struct EntryTexts {
    Q_DECLARE_TR_FUNCTIONS(frmGeneticRatios)
};

QString VerdictText(MdlStats::Verdict verdict) {
    switch (verdict) {
    case MdlStats::Verdict::NotSignificant:
        return ResultsTexts::tr("Observed numbers do not differ significantly from prediction");
    case MdlStats::Verdict::AtP05:
        return ResultsTexts::tr("Observed numbers differ significantly from zero at p.05");
    case MdlStats::Verdict::AtP01:
        return ResultsTexts::tr("Observed numbers differ significantly from zero at p.01");
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new verdict lacks its text.
    return {};
}

} // namespace

Texts TextsOf(const Fit& fit) {
    return {QString::fromStdString(NumberRules::NumberText(fit.degFree)),
            QString::fromStdString(NumberRules::SingleFigureText(fit.chi)),
            VerdictText(fit.verdict)};
}

QString RefusalText(const Refusal& why) {
    using Kind = Refusal::Kind;
    switch (why.kind) {
    case Kind::PredictedTotalTooLarge:
        return EntryTexts::tr("The predicted ratios add up to a number too large to be used.");
    case Kind::ObservedTotalTooLarge:
        return EntryTexts::tr("The observed counts add up to a number too large to be used.");
    case Kind::PredictedTotalZero:
        return EntryTexts::tr("The predicted ratios must not add up to 0.");
    case Kind::ObservedTotalZero:
        return EntryTexts::tr("The observed counts must not add up to 0.");
    case Kind::PredictedZero:
        // The number goes in after translation, so a translation can put %1 where its grammar
        // needs it. Phenotype 3 gives "Predicted box 3 must not be 0".
        return EntryTexts::tr("Predicted box %1 must not be 0: its expected count would be 0.")
            .arg(why.phenotype);
    case Kind::ExpectedTooLarge:
        return EntryTexts::tr("The expected count of phenotype %1 is too large to be used.")
            .arg(why.phenotype);
    case Kind::ExpectedTooSmall:
        return EntryTexts::tr("The expected count of phenotype %1 is too small to be used.")
            .arg(why.phenotype);
    case Kind::ExpectedBelowZero:
        return EntryTexts::tr(
                   "The expected count of phenotype %1 is below 0: no chi-squared can be "
                   "calculated.")
            .arg(why.phenotype);
    case Kind::ChiTooLarge:
        return EntryTexts::tr("Chi-squared is too large to be computed from these numbers.");
    }
    return {};
}

} // namespace GeneticRatios

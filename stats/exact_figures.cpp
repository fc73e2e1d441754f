#include "stats/exact_figures.h"

namespace Report {

namespace {

Missing MissingOf(MdlStats::NotApplicableReason why) {
    using Why = MdlStats::NotApplicableReason;
    switch (why) {
    case Why::TooFewValues:
        return Missing::TooFewValues;
    case Why::TooManyValues:
        return Missing::TooManyValues;
    case Why::NoSpread:
        return Missing::NoSpread;
    case Why::NotWholeCounts:
        return Missing::NotWholeCounts;
    case Why::ZeroRatioTerm:
        return Missing::RatioTermNotPositive;
    case Why::TotalTooLarge:
        return Missing::TotalTooLarge;
    case Why::None:
        break;
    }
    return Missing::NotDefined;
}

} // namespace

Figures ExactFigures(const MdlStats::ExactResult& result, Method exact, Method approximate) {
    Figures figures;
    switch (result.method) {
    case MdlStats::PMethod::NotApplicable:
        figures.missing = MissingOf(result.reason);
        return figures;
    case MdlStats::PMethod::Exact:
        figures.method = exact;
        break;
    case MdlStats::PMethod::MonteCarlo:
        figures.method = exact == Method::ExactMultinomial || exact == Method::ExactBinomial
                             ? Method::MonteCarloSamples
                             : Method::MonteCarloTables;
        figures.pStandardError = result.standardError;
        break;
    case MdlStats::PMethod::NormalApproximation:
    case MdlStats::PMethod::TApproximation:
        figures.method = approximate;
        break;
    }
    figures.value = result.statistic;
    figures.p = result.p;
    return Finite(figures);
}

Row LaterExact(Statistic statistic, ExactTest test, Method exact, Method approximate) {
    return {statistic,
            {},
            false,
            [test = std::move(test), exact,
             approximate](const MdlStats::KeepGoing& keepGoing) -> std::optional<Figures> {
                const std::optional<MdlStats::ExactResult> result = test(keepGoing);
                if (!result)
                    return std::nullopt;
                return ExactFigures(*result, exact, approximate);
            }};
}

} // namespace Report

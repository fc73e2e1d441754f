#include "help/help_windows.h"

#include "app/window_names.h"

namespace {

HelpPage GeneralPage() {
    return {.name = WindowNames::frmGeneralHelp,
            .caption = "General Help menu",
            .clientWidth = 5550,
            .clientHeight = 5055,
            .heading = "General Help",
            .headingColumn = 28,
            .body =
                {
                    " Taxonomy is concerned with the, theoretically infinate, population",
                    "   of a taxon in the field, but must usually work with the small sample",
                    "   of it preserved in herbaria.  Samples inevitably vary due to the",
                    "   element of chance involved in their collection, and their interpretation",
                    "   must allow for this.",
                    "",
                    " Statistics deals with the relation between samples and their hypothetical",
                    "   parent population, expressing this as the probability of randomly drawing",
                    "   such a sample from the population.  A low probability implies that",
                    "   the sample differs significantly from expectation.",
                    "",
                    " By convention p.05. signifying that the chance of drawing a more deviant",
                    "   sample is less than 5%, is taken as the borderline between acceptance and",
                    "   rejection; at this level the sample affords no sound evidence that the",
                    "   hypothesis is true, and it is inferred to be false.  The inference is more",
                    "   certain at p.01 (less than 1% chance of a more deviant sample) and the",
                    "   program reports if this level is achieved.  The probabilities are obtained",
                    "   from tables held in the program.",
                },
            .bandName = "sha1",
            .band = {0, 4320, 5535, 735},
            .cancel = {2160, 4440}};
}

HelpPage MeanPage() {
    return {.name = WindowNames::frmMeanHelp,
            .caption = "Mean and Standard Deviation Help",
            .clientWidth = 5535,
            .clientHeight = 5565,
            .heading = "Mean and standard deviation",
            .headingColumn = 22,
            .body =
                {
                    " A variable numerical character can be described mathematically by its",
                    "   mean and standard deviation.  The latter is a measure of scatter;",
                    "   it is a somewhat abstract concept, but about 95% of the observations",
                    "   will lie within 2 standard deviations on either side of the mean.",
                    "",
                    " Degrees of Freedom are another abstract concept.  They represent the",
                    "   number of independent observations entering the calculations - in this",
                    "   case 1 less than the actual number.",
                    "",
                    " Due to the hazards of chance a small sample of herbarium specimens can",
                    "   provide only an estimate of the mean.  Its reliability can be gauged",
                    "   from the Confidence Interval - the tolerance on either side of the",
                    "   estimate whcih has a given probability of containing the population mean.",
                    "",
                    " The calculation assumes that at least 4 measurements are made, that the",
                    "   specimens are randomly selected, and that their scatter conforms to a",
                    "   Normal (bell-shaped) curve.  The latter is tested by calculating Skewness",
                    "   and Kurtosis (flattening/peaking), significant departures from the Normal",
                    "   being reported.",
                    "",
                    " See also the t test for comparing the means of two samples.",
                },
            .bandName = "sha1",
            .band = {0, 4800, 5535, 735},
            .cancel = {2040, 4920}};
}

HelpPage tTestPage() {
    return {.name = WindowNames::frmtTestHelp,
            .caption = "t Test Help Menu",
            .clientWidth = 4575,
            .clientHeight = 3495,
            .heading = "t Test Help",
            .headingColumn = 24,
            .body =
                {
                    " Can the difference between two samples be ascribed",
                    "   purely to chance?",
                    "",
                    " The program calculates a quantity t, in order to determine ",
                    "   whether the observed difference between sample means is a ",
                    "   likely outcome if both were drawn at random from the same ",
                    "   population.",
                    "",
                    " A low probability for the calculated value of t implies that ",
                    "   the sample represent different populations.",
                    "",
                },
            .bandName = "sha1",
            .band = {0, 2760, 4575, 735},
            .cancel = {1680, 2880}};
}

HelpPage CorrelationPage() {
    return {.name = WindowNames::frmCorrelationHelp,
            .caption = "Correlation Coefficient Help Menu",
            .clientWidth = 4710,
            .clientHeight = 3750,
            .heading = "Correlation coefficient",
            .headingColumn = 21,
            .body =
                {
                    " The relation between two numerical characters is measured by",
                    "   their Correlation Coefficient. This varies from 1",
                    "   (perfect correlation) through 0 (wholly independent) to -1",
                    "   (inverse correlation, the larger values of one character",
                    "   matching the smaller values of the other).",
                    "",
                    " It is possible that the calculated coefficient represents no",
                    "   more than chance variation in a sample drawn from an",
                    "   uncorrelated population. This possibility is tested,",
                    "   and significant departures from zero correlation are reported.",
                    "",
                },
            .bandName = "sha1",
            .band = {0, 3000, 4695, 735},
            .cancel = {1800, 3120}};
}

HelpPage GeneticsPage() {
    return {.name = WindowNames::frmGeneticsHelp,
            .caption = "Genetic Ratios Help Menu",
            .clientWidth = 4470,
            .clientHeight = 3150,
            .heading = "Genetic Ratios",
            .headingColumn = 22,
            .body =
                {
                    " Chi-squared is used to compare predicted genetic ratios",
                    "   (such as 4 phenotypes segregating 9:3:3:1) with observed",
                    "   phenotype frequencies.",
                    "",
                    " The prediction is accepted if discrepancies lie within",
                    "   the limits expected by chance. Yates' correction is",
                    "   applied when Degrees of Freedom = 1.",
                    "",
                },
            .bandName = "Shape1",
            .band = {0, 2400, 4455, 735},
            .cancel = {1680, 2520}};
}

HelpPage ContingencyPage() {
    return {.name = WindowNames::frmContingencyHelp,
            .caption = "Contingency Table Help Menu",
            .clientWidth = 5070,
            .clientHeight = 4830,
            .heading = "Contingency table",
            .headingColumn = 25,
            .body =
                {
                    " Correlation between two multistate characters is assessed by means",
                    "   of a contingency table. This is a table (usually 2x2) in which",
                    "   the states of one character are rows, and of the other columns.",
                    "   Each cell contains the number of specimens displaying that",
                    "   combination of states.",
                    "",
                    " Chi-squared is a measure of the difference between the observed",
                    "   numbers entered in the table and those expected if the characters",
                    "   were fully independent.  It is zero if they are the same, but",
                    "   some tolerance must be allowed for chance variation in the sample.",
                    "   Correlation is inferred if this tolerance level is significantly",
                    "   exceeded.",
                    "",
                    " Results are unreliable if expected values are very low: the program",
                    "   warns if any are < 1, or more than 20% are < 5. Yates' correction",
                    "   is applied when Degrees of Freedom = 1.",
                    "",
                },
            .bandName = "sha1",
            .band = {0, 4080, 5055, 735},
            .cancel = {1920, 4200}};
}

} // namespace

const std::array<HelpPage, 6>& HelpPages() {
    static const std::array<HelpPage, 6> pages = {GeneralPage(),     MeanPage(),
                                                  tTestPage(),       CorrelationPage(),
                                                  ContingencyPage(), GeneticsPage()};
    return pages;
}

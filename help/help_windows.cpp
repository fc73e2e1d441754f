/*
 * Supplies the wording and the layout of six help windows. One builder per page fills a HelpPage,
 * and HelpPages() gathers the results in a single array shared by its callers. Captions, headings
 * and texts stay English source strings here; HelpWindow translates them when it measures, prints
 * or describes a page. In a text each newline ends a printed line, one leading blank opens a
 * paragraph and three blanks indent the lines that continue it. The sizes are starting values,
 * which HelpWindow enlarges in its own copy when the text needs more room.
 */
#include "help/help_windows.h"

#include "app/window_names.h"

namespace {

// QT_TRANSLATE_NOOP only marks a literal for translation and yields it unchanged; the lookup comes
// later through HelpWindow::tr. The adjacent pieces of the text join into one string, and that
// whole string is the lookup key, so changing even one blank parts it from its translations until
// they are renewed. An empty line, the heading and another empty line come before the text, so its
// 18th and last line starts 20 line heights down and must end above the band's top at 4320 twips,
// or the window grows.
HelpPage GeneralPage() {
    return {.name = QString::fromUtf8(WindowNames::frmGeneralHelp),
            .caption = QT_TRANSLATE_NOOP("HelpWindow", "General Help menu"),
            .clientWidth = 5550,
            .clientHeight = 5055,
            .heading = QT_TRANSLATE_NOOP("HelpWindow", "General Help"),
            .headingColumn = 28,
            .text = QT_TRANSLATE_NOOP(
                "HelpWindow",
                " Taxonomy is concerned with the, theoretically infinate, population\n"
                "   of a taxon in the field, but must usually work with the small sample\n"
                "   of it preserved in herbaria.  Samples inevitably vary due to the\n"
                "   element of chance involved in their collection, and their interpretation\n"
                "   must allow for this.\n"
                "\n"
                " Statistics deals with the relation between samples and their hypothetical\n"
                "   parent population, expressing this as the probability of randomly drawing\n"
                "   such a sample from the population.  A low probability implies that\n"
                "   the sample differs significantly from expectation.\n"
                "\n"
                " By convention p.05. signifying that the chance of drawing a more deviant\n"
                "   sample is less than 5%, is taken as the borderline between acceptance and\n"
                "   rejection; at this level the sample affords no sound evidence that the\n"
                "   hypothesis is true, and it is inferred to be false.  The inference is more\n"
                "   certain at p.01 (less than 1% chance of a more deviant sample) and the\n"
                "   program reports if this level is achieved.  The probabilities are obtained\n"
                "   from tables held in the program."),
            .bandName = "sha1",
            .band = {0, 4320, 5535, 735},
            .cancel = {2160, 4440}};
}

// The longest text of the six, 21 lines with the empty ones. The band ends at 4800 + 735 = 5535
// twips, which leaves a strip of 30 below it in a client height of 5565. When the window grows for
// its text, band top, button and client height all move by the same amount, so that strip and the
// button's place on the band are kept.
HelpPage MeanPage() {
    return {.name = QString::fromUtf8(WindowNames::frmMeanHelp),
            .caption = QT_TRANSLATE_NOOP("HelpWindow", "Mean and Standard Deviation Help"),
            .clientWidth = 5535,
            .clientHeight = 5565,
            .heading = QT_TRANSLATE_NOOP("HelpWindow", "Mean and standard deviation"),
            .headingColumn = 22,
            .text = QT_TRANSLATE_NOOP(
                "HelpWindow",
                " A variable numerical character can be described mathematically by its\n"
                "   mean and standard deviation.  The latter is a measure of scatter;\n"
                "   it is a somewhat abstract concept, but about 95% of the observations\n"
                "   will lie within 2 standard deviations on either side of the mean.\n"
                "\n"
                " Degrees of Freedom are another abstract concept.  They represent the\n"
                "   number of independent observations entering the calculations - in this\n"
                "   case 1 less than the actual number.\n"
                "\n"
                " Due to the hazards of chance a small sample of herbarium specimens can\n"
                "   provide only an estimate of the mean.  Its reliability can be gauged\n"
                "   from the Confidence Interval - the tolerance on either side of the\n"
                "   estimate whcih has a given probability of containing the population mean.\n"
                "\n"
                " The calculation assumes that at least 4 measurements are made, that the\n"
                "   specimens are randomly selected, and that their scatter conforms to a\n"
                "   Normal (bell-shaped) curve.  The latter is tested by calculating Skewness\n"
                "   and Kurtosis (flattening/peaking), significant departures from the Normal\n"
                "   being reported.\n"
                "\n"
                " See also the t test for comparing the means of two samples."),
            .bandName = "sha1",
            .band = {0, 4800, 5535, 735},
            .cancel = {2040, 4920}};
}

// The newline at the end of the text makes the split yield one more, empty line. It is printed as
// an empty line but skipped when the page is measured, so it asks for no extra height. Blanks
// before a newline likewise do not count towards the width. The button is centred: 1680 plus half
// its width of 1215 is 2287.5, half of 4575.
HelpPage tTestPage() {
    return {.name = QString::fromUtf8(WindowNames::frmtTestHelp),
            .caption = QT_TRANSLATE_NOOP("HelpWindow", "t Test Help Menu"),
            .clientWidth = 4575,
            .clientHeight = 3495,
            .heading = QT_TRANSLATE_NOOP("HelpWindow", "t Test Help"),
            .headingColumn = 24,
            .text = QT_TRANSLATE_NOOP(
                "HelpWindow", " Can the difference between two samples be ascribed\n"
                              "   purely to chance?\n"
                              "\n"
                              " The program calculates a quantity t, in order to determine \n"
                              "   whether the observed difference between sample means is a \n"
                              "   likely outcome if both were drawn at random from the same \n"
                              "   population.\n"
                              "\n"
                              " A low probability for the calculated value of t implies that \n"
                              "   the sample represent different populations.\n"
                              ""),
            .bandName = "sha1",
            .band = {0, 2760, 4575, 735},
            .cancel = {1680, 2880}};
}

// The heading column counts from 1 in average character widths, so 21 starts the heading 20 such
// widths from the left edge. A longer heading may need a smaller column: both its start and its
// length count towards the width the window must have.
HelpPage CorrelationPage() {
    return {.name = QString::fromUtf8(WindowNames::frmCorrelationHelp),
            .caption = QT_TRANSLATE_NOOP("HelpWindow", "Correlation Coefficient Help Menu"),
            .clientWidth = 4710,
            .clientHeight = 3750,
            .heading = QT_TRANSLATE_NOOP("HelpWindow", "Correlation coefficient"),
            .headingColumn = 21,
            .text = QT_TRANSLATE_NOOP(
                "HelpWindow", " The relation between two numerical characters is measured by\n"
                              "   their Correlation Coefficient. This varies from 1\n"
                              "   (perfect correlation) through 0 (wholly independent) to -1\n"
                              "   (inverse correlation, the larger values of one character\n"
                              "   matching the smaller values of the other).\n"
                              "\n"
                              " It is possible that the calculated coefficient represents no\n"
                              "   more than chance variation in a sample drawn from an\n"
                              "   uncorrelated population. This possibility is tested,\n"
                              "   and significant departures from zero correlation are reported.\n"
                              ""),
            .bandName = "sha1",
            .band = {0, 3000, 4695, 735},
            .cancel = {1800, 3120}};
}

// The vertical figures depend on one another: the band's top at 2400 plus its height of 735 gives
// 3135, just inside the client height of 3150, and the button's top at 2520 lies 120 below the
// band's top. Moving the band means changing all three together.
HelpPage GeneticsPage() {
    return {.name = QString::fromUtf8(WindowNames::frmGeneticsHelp),
            .caption = QT_TRANSLATE_NOOP("HelpWindow", "Genetic Ratios Help Menu"),
            .clientWidth = 4470,
            .clientHeight = 3150,
            .heading = QT_TRANSLATE_NOOP("HelpWindow", "Genetic Ratios"),
            .headingColumn = 22,
            .text = QT_TRANSLATE_NOOP(
                "HelpWindow", " Chi-squared is used to compare predicted genetic ratios\n"
                              "   (such as 4 phenotypes segregating 9:3:3:1) with observed\n"
                              "   phenotype frequencies.\n"
                              "\n"
                              " The prediction is accepted if discrepancies lie within\n"
                              "   the limits expected by chance. Yates' correction is\n"
                              "   applied when Degrees of Freedom = 1.\n"
                              ""),
            .bandName = "Shape1",
            .band = {0, 2400, 4455, 735},
            .cancel = {1680, 2520}};
}

// Width is governed by the widest single line, since a line is printed as it stands and never
// wrapped. Text added here needs its own newlines and indents, or the window widens to hold it.
HelpPage ContingencyPage() {
    return {.name = QString::fromUtf8(WindowNames::frmContingencyHelp),
            .caption = QT_TRANSLATE_NOOP("HelpWindow", "Contingency Table Help Menu"),
            .clientWidth = 5070,
            .clientHeight = 4830,
            .heading = QT_TRANSLATE_NOOP("HelpWindow", "Contingency table"),
            .headingColumn = 25,
            .text = QT_TRANSLATE_NOOP(
                "HelpWindow",
                " Correlation between two multistate characters is assessed by means\n"
                "   of a contingency table. This is a table (usually 2x2) in which\n"
                "   the states of one character are rows, and of the other columns.\n"
                "   Each cell contains the number of specimens displaying that\n"
                "   combination of states.\n"
                "\n"
                " Chi-squared is a measure of the difference between the observed\n"
                "   numbers entered in the table and those expected if the characters\n"
                "   were fully independent.  It is zero if they are the same, but\n"
                "   some tolerance must be allowed for chance variation in the sample.\n"
                "   Correlation is inferred if this tolerance level is significantly\n"
                "   exceeded.\n"
                "\n"
                " Results are unreliable if expected values are very low: the program\n"
                "   warns if any are < 1, or more than 20% are < 5. Yates' correction\n"
                "   is applied when Degrees of Freedom = 1.\n"),
            .bandName = "sha1",
            .band = {0, 4080, 5055, 735},
            .cancel = {1920, 4200}};
}

} // namespace

// The array does not follow the order of the builders above: the contingency page comes before the
// genetics page. Pick a page by its name rather than by an index taken from that order. A seventh
// page needs the array size changed here, in the header and in the static below.
const std::array<HelpPage, 6>& HelpPages() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls build nothing.
    static const std::array<HelpPage, 6> pages = {GeneralPage(),     MeanPage(),
                                                  tTestPage(),       CorrelationPage(),
                                                  ContingencyPage(), GeneticsPage()};
    return pages;
}

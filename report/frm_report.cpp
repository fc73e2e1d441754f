/*
 * Shows a report as a table of statistics with a sentence below it, and copies both as plain text
 * and HTML. setReport() writes the rows whose figures are ready and starts a pool job for each row
 * still to be computed. Job and window share a Later: the job writes its progress and figures
 * there, and a timer on the user-interface thread looks at it in showProgress(), which turns
 * finished rows into ordinary ones. The jobs touch neither widgets nor report_. stopLater() lets
 * go of the jobs and has to come before their report is replaced or the window goes.
 */
#include "report/frm_report.h"

#include "app/controls.h"
#include "app/look.h"
#include "app/window_model.h"
#include "app/window_names.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <iterator>
#include <optional>

namespace {

// The window opens at 640 by 480 logical pixels, room for the longest table.
constexpr int kClientWidth = 9600;  // twips
// A pixel is 15 twips at 96 pixels to the inch: 9600 / 15 = 640 and 7200 / 15 = 480.
constexpr int kClientHeight = 7200; // twips
// The label and the four members of Cells. The array of texts in writeRow() has to grow along with
// this, and header() would head a sixth column p, like the fifth.
constexpr int kColumns = 5;
// How often a progress bar moves on.
constexpr int kProgressMilliseconds = 50;

FormLook ReportLook() {
    return {.name = QString::fromUtf8(WindowNames::frmReport),
            .caption = frmReport::tr("Report"),
            .clientWidth = kClientWidth,
            .clientHeight = kClientHeight,
            .background = Look::kWhite,
            .border = FormLook::Border::Resizable,
            .placement = FormLook::Placement::Centred,
            .clientTopLeft = {}};
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The five cells of a row as shown and copied; a row that cannot be computed says why in its
// value cell.
struct Cells {
    QString value, lower, upper, p;
};

// A reason for missing figures takes precedence over the figures and leaves the interval and p
// blank. Otherwise value, interval and p are independent of one another, so a row may show p
// alone. Only the value is formatted by row.whole; the limits of the interval are not.
Cells CellsOf(const Report::Row& row, const QString& missing) {
    const Report::Figures& f = row.figures;
    if (f.missing)
        return {missing, {}, {}, {}};
    Cells cells;
    if (f.value)
        cells.value = Text(Report::ValueText(*f.value, row.whole));
    if (f.interval) {
        cells.lower = Text(Report::ValueText(f.interval->lower));
        cells.upper = Text(Report::ValueText(f.interval->upper));
    }
    if (f.p)
        cells.p = Text(Report::PText(*f.p));
    return cells;
}

} // namespace

// A row being computed off the user-interface thread. The computation writes the share done
// and, last, its figures with `finished`; the window writes `stop` when the row is no longer
// wanted, and takes the figures up on its next look at the progress once `finished` is set.
struct frmReport::Later {
    // Index into both the table and report_.rows, which setReport() fills in step.
    int row = 0;
    // A share from 0 to 1, which showProgress() scales to the bar's range of 1000.
    std::atomic<double> done{0.0};
    std::atomic<bool> stop{false};
    std::optional<Report::Figures> figures; // written before finished, read after it
    std::atomic<bool> finished{false};
    // Belongs to the table once set as a cell widget, and is touched only on the user-interface
    // thread. After the row has left later_ the bar may be gone, while the job can still hold this
    // struct.
    QProgressBar* bar = nullptr;
};

// Creates the controls inside the client area and wires the buttons and the menu entries to the
// same two slots. The timer is only set up here; startLater() starts it, so a report with nothing
// to compute is not polled.
frmReport::frmReport(WindowModel& model)
    : Form(model, ReportLook()), tblReport(new QTableWidget(0, kColumns, client())),
      lblSentence(new QLabel(client())),
      cmdCopyReport(new QPushButton(tr("Co&py report"), client())),
      cmdClose(new QPushButton(tr("&Close"), client())), report_{}, pool_(new QThreadPool(this)),
      progressTimer_(new QTimer(this)) {
    tblReport->setObjectName(QStringLiteral("tblReport"));
    lblSentence->setObjectName(QStringLiteral("lblSentence"));
    cmdCopyReport->setObjectName(QStringLiteral("cmdCopyReport"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    tblReport->setFont(Look::StandardFont());
    // Without editing, selection or focus the table leaves the keyboard to the buttons, and
    // copying takes the whole report, not a part of it.
    tblReport->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblReport->setSelectionMode(QAbstractItemView::NoSelection);
    tblReport->setFocusPolicy(Qt::NoFocus);
    tblReport->verticalHeader()->hide();
    tblReport->setWordWrap(false);
    QStringList headers;
    for (int column = 0; column < kColumns; ++column)
        headers << header(column);
    tblReport->setHorizontalHeaderLabels(headers);
    // Each column as wide as its widest text, rows as tall as a line: the longest table fits
    // the window without scrolling, at every scale.
    tblReport->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblReport->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lblSentence->setFont(Look::StandardFont());
    lblSentence->setWordWrap(true);
    lblSentence->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(client());
    // The table has the stretch factor, but fitTable() caps its height, and the stretch below the
    // sentence takes up what is left.
    layout->addWidget(tblReport, 1);
    layout->addWidget(lblSentence);
    layout->addStretch();
    layout->addLayout(ButtonRow({cmdCopyReport, cmdClose}));

    connect(AddMenuEntry(*this, tr("Copy report"), "mnuCopyReport", QKeySequence::Copy),
            &QAction::triggered, this, &frmReport::copyReport);
    connect(AddMenuEntry(*this, tr("Close"), "mnuCloseReport", Qt::Key_Escape), &QAction::triggered,
            this, &frmReport::cmdClose_Click);

    connect(cmdCopyReport, &QPushButton::clicked, this, &frmReport::copyReport);
    connect(cmdClose, &QPushButton::clicked, this, &frmReport::cmdClose_Click);
    setFocusOrder({cmdClose, cmdCopyReport});

    progressTimer_->setInterval(kProgressMilliseconds);
    connect(progressTimer_, &QTimer::timeout, this, &frmReport::showProgress);
    // Exit ends the program at once: whatever is still computing stops first.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &frmReport::stopLater);

    // The free area of the screen bounds the opening size in each direction on its own: a free
    // height of 440 brings a height of 480 down to 440 and leaves a width of 640 alone.
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    setMaximumSize(room);
    resize(size().boundedTo(room));
}

frmReport::~frmReport() {
    stopLater();
    // The pool belongs to this window, so its jobs have to end before the window does. The wait
    // lasts until each computation next calls keepGoing, is told to stop and returns.
    pool_->waitForDone();
}

// Replaces the whole report. The old jobs are dropped first, because their row numbers refer to
// the old rows and their bars are about to go with the cells.
void frmReport::setReport(Report::Table report) {
    stopLater();
    report_ = std::move(report);
    tblReport->clearSpans();
    // Emptying the table removes the old items and progress bars along with their rows; setting
    // the new count alone would keep them in the rows that both reports have.
    tblReport->setRowCount(0);
    tblReport->setRowCount(static_cast<int>(report_.rows.size()));
    for (int row = 0; row < tblReport->rowCount(); ++row) {
        const Report::Row& figures = report_.rows[static_cast<std::size_t>(row)];
        auto* label = new QTableWidgetItem(labelOf(figures.statistic));
        // The label goes in before the figures, because writeRow() sets a tool tip on this item
        // and needs it to be there.
        tblReport->setItem(row, 0, label);
        if (figures.later)
            startLater(row, figures.later);
        else
            writeRow(row, figures);
    }
    // Rows still computing are measured with their bars here; showProgress() measures again once
    // the last is done.
    fitTable();
    lblSentence->setText(sentenceOf(report_.sentence));
}

void frmReport::fitTable() {
    // No larger than its cells, so that the sentence stands right below them; the window's
    // room beyond goes below the sentence and to the right.
    tblReport->resizeColumnsToContents();
    tblReport->resizeRowsToContents();
    // Summed after the resizing, whose results it reads. The cap is the header, the rows and the
    // frame on both sides: with a frame of 1, a header of 24 and 10 rows of 20 it is 24 + 2 + 200
    // = 226.
    int height = tblReport->horizontalHeader()->sizeHint().height() + 2 * tblReport->frameWidth();
    for (int row = 0; row < tblReport->rowCount(); ++row)
        height += tblReport->rowHeight(row);
    tblReport->setMaximumHeight(height);
    int width = 2 * tblReport->frameWidth();
    for (int column = 0; column < kColumns; ++column)
        width += tblReport->columnWidth(column);
    tblReport->setMaximumWidth(width);
}

// Fills columns 1 to 4 and gives the label its tool tip. It serves both the rows that are ready at
// once and those finished later; the label in column 0 has to exist already.
void frmReport::writeRow(int row, const Report::Row& figures) {
    // The fallback reason only fills the argument: CellsOf() uses the text only when a reason is
    // set.
    const Cells cells =
        CellsOf(figures, missingOf(figures.figures.missing.value_or(Report::Missing::NotDefined)));
    const QString method = methodOf(figures.figures);
    const QString texts[] = {cells.value, cells.lower, cells.upper, cells.p};
    for (int column = 1; column < kColumns; ++column) {
        auto* item = new QTableWidgetItem(texts[column - 1]);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (figures.figures.missing)
            item->setForeground(Look::kBlack);
        // Empty cells get no tip, so the method shows over cells with text and over the label.
        if (!method.isEmpty() && !item->text().isEmpty())
            item->setToolTip(method);
        tblReport->setItem(row, column, item);
    }
    tblReport->item(row, 0)->setToolTip(method);
}

// Puts a bar across the four figure columns and queues the computation. The job captures the Later
// and the function by value, so both stay valid for it after stopLater() or a new report has let
// go of them.
void frmReport::startLater(int row, const Report::LaterFigures& compute) {
    auto later = std::make_shared<Later>();
    later->row = row;
    later->bar = new QProgressBar;
    later->bar->setRange(0, 1000);
    later->bar->setTextVisible(false);
    tblReport->setSpan(row, 1, 1, kColumns - 1);
    tblReport->setCellWidget(row, 1, later->bar);
    later_.push_back(later);
    progressTimer_->start();

    pool_->start([later, compute] {
        // The computation calls this as it goes, and false asks it to give up. How soon a stop
        // takes hold therefore depends on how often it calls.
        const MdlStats::KeepGoing keepGoing = [&later](double fractionDone) {
            later->done.store(fractionDone);
            return !later->stop.load();
        };
        std::optional<Report::Figures> figures = compute(keepGoing);
        if (figures)
            later->figures = Report::Finite(*figures);
        // This release pairs with the acquire in showProgress(): a window that sees finished also
        // sees the figures. It has to be the last write, and it is made even without figures, or
        // the row's bar would stay.
        later->finished.store(true, std::memory_order_release);
    });
}

void frmReport::showProgress() {
    // Walks a copy, because finished rows are erased from later_ inside the loop, which would
    // invalidate iterators over the vector itself.
    for (const std::shared_ptr<Later>& later : std::vector(later_)) {
        if (!later->finished.load(std::memory_order_acquire)) {
            // The share is cut to a whole number of thousandths: 0.2567 gives 256.
            later->bar->setValue(static_cast<int>(later->done.load() * 1000.0));
            continue;
        }
        // The index still fits report_, because setReport() drops the old jobs before it replaces
        // the rows.
        Report::Row& row = report_.rows[static_cast<std::size_t>(later->row)];
        // A computation that ends without figures and was not stopped has none to give.
        row.figures =
            later->figures.value_or(Report::Figures{.missing = Report::Missing::NotDefined});
        // Marks the row as done, so that plainText() and html() give its figures instead of blank
        // cells.
        row.later = nullptr;
        // The bar and its span go before the row is written; a span left in place would hide
        // columns 2 to 4.
        tblReport->removeCellWidget(later->row, 1);
        tblReport->setSpan(later->row, 1, 1, 1);
        writeRow(later->row, row);
        std::erase(later_, later);
    }
    // With the last row in, polling ends and the table is measured again, as texts have taken the
    // place of the bars.
    if (later_.empty()) {
        progressTimer_->stop();
        fitTable();
    }
}

// Signals and forgets without waiting. A job may run on for a while, but its result is not taken
// up, since showProgress() looks only at later_. With nothing running it merely stops an idle
// timer.
void frmReport::stopLater() {
    for (const std::shared_ptr<Later>& later : later_)
        later->stop.store(true);
    later_.clear();
    progressTimer_->stop();
}

// A job that has finished but has not yet been taken up by showProgress() still counts as
// computing.
bool frmReport::computing() const {
    return !later_.empty();
}

void frmReport::hideEvent(QHideEvent* event) {
    // Closing the report gives up what it still computes.
    stopLater();
    Form::hideEvent(event);
}

QString frmReport::helpWindow() const {
    // In the order of the analyses.
    static constexpr const char* kHelpOf[] = {
        WindowNames::frmMeanHelp, WindowNames::frmtTestHelp, WindowNames::frmCorrelationHelp,
        WindowNames::frmGeneticsHelp, WindowNames::frmContingencyHelp};
    return QString::fromUtf8(kHelpOf[static_cast<std::size_t>(report_.analysis)]);
}

// One line to a row with its five cells split by tabs, which spreadsheets paste into columns, then
// an empty line and the sentence.
QString frmReport::plainText() const {
    QStringList lines;
    QStringList headers;
    for (int column = 0; column < kColumns; ++column)
        headers << header(column);
    lines << headers.join(QLatin1Char('\t'));
    for (const Report::Row& row : report_.rows) {
        // A row still computing gives its label and four empty cells, so it has as many tabs as
        // the others.
        const Cells cells = row.later ? Cells{}
                                      : CellsOf(row, missingOf(row.figures.missing.value_or(
                                                         Report::Missing::NotDefined)));
        lines << QStringList{labelOf(row.statistic), cells.value, cells.lower, cells.upper, cells.p}
                     .join(QLatin1Char('\t'));
    }
    lines << QString() << sentenceOf(report_.sentence);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString frmReport::html() const {
    // Both arguments go in with one call of arg(), so a text that itself contains %2 stays as it
    // is; chained calls could replace it. Escaping keeps a less-than sign in a text from being
    // read as markup.
    const auto cell = [](const char* tag, const QString& text) {
        const QString name = QString::fromUtf8(tag);
        return QStringLiteral("<%1>%2</%1>").arg(name, text.toHtmlEscaped());
    };
    QString out = QStringLiteral("<table>\n<tr>");
    for (int column = 0; column < kColumns; ++column)
        out += cell("th", header(column));
    out += QStringLiteral("</tr>\n");
    for (const Report::Row& row : report_.rows) {
        // The same rule as in plainText(), so both copied forms agree on rows still computing.
        const Cells cells = row.later ? Cells{}
                                      : CellsOf(row, missingOf(row.figures.missing.value_or(
                                                         Report::Missing::NotDefined)));
        out += QStringLiteral("<tr>") + cell("td", labelOf(row.statistic)) +
               cell("td", cells.value) + cell("td", cells.lower) + cell("td", cells.upper) +
               cell("td", cells.p) + QStringLiteral("</tr>\n");
    }
    out +=
        QStringLiteral("</table>\n") + cell("p", sentenceOf(report_.sentence)) + QLatin1Char('\n');
    return out;
}

void frmReport::copyReport() const {
    // The clipboard takes ownership of this object. Offering both forms lets the program pasted
    // into choose between a table and plain text.
    auto* copied = new QMimeData;
    copied->setText(plainText());
    copied->setHtml(html());
    QGuiApplication::clipboard()->setMimeData(copied);
}

void frmReport::cmdClose_Click() {
    // Hiding is enough to end the computations, as hideEvent() stops them.
    model().hide(*this);
}

// Used by the table, the plain text and the HTML, so all three have the same headings.
QString frmReport::header(int column) {
    switch (column) {
    case 0:
        return tr("Statistic");
    case 1:
        return tr("Value");
    case 2:
        return tr("95 % CI lower");
    case 3:
        return tr("95 % CI upper");
    default:
        return tr("p");
    }
}

QString frmReport::labelOf(Report::Statistic statistic) {
    using S = Report::Statistic;
    // There is no default, so a compiler can warn of a statistic left without a label; at run time
    // such a one would get an empty label.
    switch (statistic) {
    case S::N:
        return tr("n");
    case S::Mean:
        return tr("Mean");
    case S::StandardDeviation:
        return tr("Standard deviation");
    case S::StandardError:
        return tr("Standard error");
    case S::Median:
        return tr("Median");
    case S::Minimum:
        return tr("Minimum");
    case S::Maximum:
        return tr("Maximum");
    case S::Skewness:
        return tr("Skewness");
    case S::Kurtosis:
        return tr("Kurtosis");
    case S::ShapiroWilkW:
        return tr("Shapiro-Wilk W");
    case S::NSample1:
        return tr("n, sample 1");
    case S::NSample2:
        return tr("n, sample 2");
    case S::MeanSample1:
        return tr("Mean, sample 1");
    case S::MeanSample2:
        return tr("Mean, sample 2");
    case S::StandardDeviationSample1:
        return tr("Standard deviation, sample 1");
    case S::StandardDeviationSample2:
        return tr("Standard deviation, sample 2");
    case S::DifferenceOfMeans:
        return tr("Difference of means");
    case S::TPooled:
        return tr("t (pooled)");
    case S::DegreesOfFreedomPooled:
        return tr("Degrees of freedom (pooled)");
    case S::TWelch:
        return tr("t (Welch)");
    case S::DegreesOfFreedomWelch:
        return tr("Degrees of freedom (Welch)");
    case S::DifferenceOfMeansWelch:
        return tr("Difference of means (Welch interval)");
    case S::HedgesG:
        return tr("Hedges' g");
    case S::VarianceRatio:
        return tr("Variance ratio (F)");
    case S::MannWhitneyU:
        return tr("Mann-Whitney U");
    case S::NPairs:
        return tr("n (pairs)");
    case S::R:
        return tr("r");
    case S::RSquared:
        return tr("r squared");
    case S::SpearmansRho:
        return tr("Spearman's rho");
    case S::ChiSquared:
        return tr("Chi-squared");
    case S::ChiSquaredWithoutYates:
        return tr("Chi-squared without Yates' correction");
    case S::DegreesOfFreedom:
        return tr("Degrees of freedom");
    case S::CramersV:
        return tr("Cramér's V");
    case S::Phi:
        return tr("Phi");
    case S::OddsRatio:
        return tr("Odds ratio");
    case S::SmallestExpectedCount:
        return tr("Smallest expected count");
    case S::ExactTest:
        return tr("Exact test");
    case S::FishersExactTest:
        return tr("Fisher's exact test");
    }
    return {};
}

QString frmReport::methodOf(const Report::Figures& figures) {
    using M = Report::Method;
    QString method;
    // Each case but None leaves its text in method, so that the standard error of p can be added
    // below. None returns at once with an empty text, which writeRow() takes as no tip for the
    // cells.
    switch (figures.method) {
    case M::None:
        return {};
    case M::TInterval:
        method = tr("t interval with n \u2212 1 degrees of freedom");
        break;
    case M::NormalZ:
        method = tr("Normal z test of the coefficient over its standard error, two-sided");
        break;
    case M::StudentPooled:
        method = tr("Student's t, pooled variance, two-sided");
        break;
    case M::Welch:
        method = tr("Welch's t, Welch\u2013Satterthwaite degrees of freedom, two-sided");
        break;
    case M::NoncentralT:
        method = tr("Interval from the noncentral t distribution of the pooled t, with Hedges' "
                    "small-sample correction");
        break;
    case M::FTest:
        method = tr("F test of the variances, two-sided");
        break;
    case M::FisherZ:
        method = tr("Interval by Fisher's z; p from t = r \u221a(df / (1 \u2212 r\u00b2)), "
                    "two-sided");
        break;
    case M::ChiSquaredYates:
        method = tr("Chi-squared with Yates' correction");
        break;
    case M::ChiSquared:
        method = tr("Chi-squared, without correction");
        break;
    case M::Woolf:
        method = tr("Woolf's interval");
        break;
    case M::WoolfWithHalfAdded:
        method = tr("Woolf's interval, 0.5 added to every cell because a cell is 0");
        break;
    case M::FisherExact:
        method = tr("Fisher's exact test, two-sided");
        break;
    case M::FreemanHalton:
        method = tr("Freeman\u2013Halton extension of Fisher's exact test, two-sided");
        break;
    case M::ExactBinomial:
        method = tr("Exact binomial test against the predicted ratio, two-sided");
        break;
    case M::ExactMultinomial:
        method = tr("Exact multinomial test against the predicted ratio, two-sided");
        break;
    case M::MonteCarloTables:
        // The number of tables is part of the text and not read from the computation, so the two
        // have to be kept in step. The same holds for the samples below.
        method = tr("Monte Carlo, 1,000,000 tables");
        break;
    case M::MonteCarloSamples:
        method = tr("Monte Carlo, 1,000,000 samples");
        break;
    case M::MannWhitneyExact:
        method = tr("Exact permutation distribution, conditional on ties, two-sided");
        break;
    case M::MannWhitneyNormal:
        method = tr("Normal approximation with continuity and tie corrections, two-sided");
        break;
    case M::SpearmanExact:
        method = tr("Exact, from every order of the ranks, two-sided");
        break;
    case M::SpearmanT:
        method = tr("t approximation with n \u2212 2 degrees of freedom, two-sided");
        break;
    case M::ShapiroWilkRoyston:
        method = tr("Royston's algorithm (AS R94)");
        break;
    }
    // The finished text goes in as %1 of another translated pattern, so a translation may order
    // the two parts as its language needs.
    if (figures.pStandardError)
        method = tr("%1; standard error of p %2")
                     .arg(method, Text(Report::PText(*figures.pStandardError)));
    return method;
}

QString frmReport::missingOf(Report::Missing why) {
    switch (why) {
    case Report::Missing::NoSpread:
        return tr("no spread");
    case Report::Missing::NegativeCount:
        return tr("negative count");
    case Report::Missing::TooFewValues:
        return tr("too few values");
    case Report::Missing::TooManyValues:
        // The 5,000 repeats kShapiroWilkMost; a change there needs this text and its translations
        // changed too.
        return tr("not applicable above 5,000 values");
    case Report::Missing::NotWholeCounts:
        return tr("counts not whole");
    case Report::Missing::RatioTermNotPositive:
        return tr("ratio term 0 or below");
    case Report::Missing::TotalTooLarge:
        return tr("total too large");
    // Shares the last return, which also covers a value outside the enumeration.
    case Report::Missing::NotDefined:
        break;
    }
    return tr("not defined");
}

// Picks a pattern by the kind of sentence and fills its markers from the figures, which arrive as
// finished text. Translations may move the markers about but have to keep their numbers.
QString frmReport::sentenceOf(const Report::Sentence& sentence) {
    using K = Report::SentenceKind;
    QString text;
    switch (sentence.kind) {
    case K::OneSample:
        text = tr("Mean %1 \u00b1 %2 (SD), range %3\u2013%4, n = %5; 95 % CI %6\u2013%7");
        break;
    case K::OneSampleSigned:
        // The word "to" stands where the pattern above has dashes, which would run into a minus
        // sign: "-2 to 3" reads clearly where a dash before a negative limit would not.
        text = tr("Mean %1 \u00b1 %2 (SD), range %3 to %4, n = %5; 95 % CI %6 to %7");
        break;
    case K::TTest:
        // The pattern has no equals sign after p, so the figure for %3 has to bring its own sign.
        // The per cent sign in "95 % CI" is followed by a space and so is not taken for a marker.
        text = tr("t(%1) = %2, p %3; difference %4 (95 % CI %5 to %6); Hedges' g = %7 (95 % CI "
                  "%8 to %9)");
        break;
    case K::TTestWithoutG:
        text = tr("t(%1) = %2, p %3; difference %4 (95 % CI %5 to %6)");
        break;
    case K::TTestNoSpread:
        text = tr("Difference of means %1; t is not defined: the values within each sample are "
                  "all equal");
        break;
    case K::Correlation:
        text = tr("r = %1 (95 % CI %2 to %3), t(%4) = %5, p %6; n = %7 pairs");
        break;
    case K::CorrelationOnALine:
        text = tr("r = %1, n = %2 pairs: every pair lies on one straight line");
        break;
    case K::ChiSquared:
        text = tr("\u03c7\u00b2(%1) = %2, p %3; n = %4");
        break;
    case K::ChiSquaredYates:
        text = tr("\u03c7\u00b2(%1) = %2 with Yates' correction, p %3; n = %4");
        break;
    case K::Contingency:
        text = tr("\u03c7\u00b2(%1) = %2, p %3; n = %4; Cram\u00e9r's V = %5");
        break;
    case K::ContingencyYates:
        text = tr("\u03c7\u00b2(%1) = %2 with Yates' correction, p %3; n = %4; \u03c6 = %5");
        break;
    }
    // Each arg() replaces the lowest-numbered marker left, so the figures have to stand in the
    // order of the numbers, one for each marker. For CorrelationOnALine with the figures 1 and 12,
    // the first pass gives "r = 1, n = %2 pairs" and the second "r = 1, n = 12 pairs", each
    // followed by the rest of the sentence.
    for (const std::string& figure : sentence.figures)
        text = text.arg(Text(figure));
    return text;
}

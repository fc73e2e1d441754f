#pragma once

#include "app/form.h"
#include "stats/report.h"

#include <QString>

#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;
class QThreadPool;
class QTimer;

// The report window: the figures a journal asks for beside a result, as a table of statistics
// with their intervals and p-values (the method of each named in its tooltip), and one sentence
// for a manuscript. It stands over the results window it was asked for from; Close and Esc
// return there. Ctrl+C and "Copy report" put the table and the sentence on the clipboard as
// plain text and as HTML.
//
// A row that takes long is computed off the user-interface thread: it shows a progress bar
// until its figures come, and is given up when the report closes or shows another result.
class frmReport : public Form {
    Q_OBJECT
public:
    explicit frmReport(WindowModel& model);
    ~frmReport() override;

    QTableWidget* tblReport;
    QLabel* lblSentence;
    QPushButton* cmdCopyReport;
    QPushButton* cmdClose;

    // Shows this report in place of the one before, whose computations still running stop.
    void setReport(Report::Table report);
    // The help window of the analysis whose report is shown.
    QString helpWindow() const;

    // The report as copied: tab-separated text with the header line, and an HTML table.
    QString plainText() const;
    QString html() const;

    void copyReport() const;
    void cmdClose_Click();

    // True while some row is still being computed.
    bool computing() const;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    struct Later;

    static QString labelOf(Report::Statistic statistic);
    static QString methodOf(const Report::Figures& figures);
    static QString missingOf(Report::Missing why);
    static QString sentenceOf(const Report::Sentence& sentence);
    static QString header(int column);

    void fitTable();
    void writeRow(int row, const Report::Row& figures);
    void startLater(int row, const Report::LaterFigures& compute);
    void showProgress();
    void stopLater();

    Report::Table report_;
    std::vector<std::shared_ptr<Later>> later_;
    QThreadPool* pool_;
    QTimer* progressTimer_;
};

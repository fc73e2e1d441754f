#include "chart/frm_chart.h"

#include "app/look.h"
#include "app/message.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "chart/chart_builder.h"

#include <QAbstractFileIconProvider>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// The window opens at 640 by 460 logical pixels, room for a chart and its legend.
constexpr int kClientWidth = 9600;  // twips
constexpr int kClientHeight = 6900; // twips

FormLook ChartLook() {
    return {.name = QString::fromUtf8(WindowNames::frmChart),
            .caption = frmChart::tr("Chart"),
            .clientWidth = kClientWidth,
            .clientHeight = kClientHeight,
            .background = Look::kWhite,
            .border = FormLook::Border::Resizable,
            .placement = FormLook::Placement::Centred,
            .clientTopLeft = {}};
}

// Where the first chart of a run is offered to go: the user's pictures folder, or home;
// never the folder the program happened to be started in.
QString FirstFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

// Tells the dialog's files apart by their names and kinds alone. The standard provider reads
// the first bytes of a file to name its type, and some files never answer a read (most under
// /proc), which would leave the dialog, and the program with it, waiting for good.
class NameOnlyFileIcons final : public QAbstractFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override {
        return QAbstractFileIconProvider::icon(info.isDir() ? Folder : File);
    }
    QString type(const QFileInfo& info) const override {
        if (info.isDir())
            return frmChart::tr("Folder");
        return info.suffix().isEmpty() ? frmChart::tr("File")
                                       : frmChart::tr("%1 file").arg(info.suffix().toUpper());
    }
};

QString ChooseWithDialog(QWidget* parent, const QString& suggested) {
    NameOnlyFileIcons icons;
    QFileDialog dialog(parent, frmChart::tr("Save chart"), suggested,
                       frmChart::tr(kChartFileFilters));
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool IsPdfPath(const QString& path) {
    return QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0;
}

// The chart as a vector page of the view's size, one point to a logical pixel.
bool WritePdf(QChartView* view, QIODevice* device) {
    QPdfWriter pdf(device);
    pdf.setCreator(QString::fromUtf8(kApplicationTitle));
    pdf.setTitle(view->chart()->title());
    pdf.setResolution(72);
    pdf.setPageSize(QPageSize(QSizeF(view->size()), QPageSize::Point));
    pdf.setPageMargins(QMarginsF());
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    view->render(&painter);
    return painter.end();
}

} // namespace

frmChart::frmChart(WindowModel& model)
    : Form(model, ChartLook()), chartView(new QChartView(client())),
      cmdSaveChart(new QPushButton(tr("&Save chart..."), client())),
      cmdClose(new QPushButton(tr("&Close"), client())), choosePath_(ChooseWithDialog),
      folder_(FirstFolder()) {
    chartView->setObjectName(QStringLiteral("chartView"));
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setFocusPolicy(Qt::NoFocus);
    cmdSaveChart->setObjectName(QStringLiteral("cmdSaveChart"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton* button : {cmdSaveChart, cmdClose})
        button->setFont(Look::ButtonFont());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSaveChart);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(client());
    layout->addWidget(chartView, 1);
    layout->addLayout(buttons);

    auto* copy = new QAction(tr("Copy chart"), this);
    copy->setObjectName(QStringLiteral("mnuCopyChart"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutVisibleInContextMenu(true);
    connect(copy, &QAction::triggered, this, &frmChart::copyChart);
    auto* save = new QAction(tr("Save chart..."), this);
    save->setObjectName(QStringLiteral("mnuSaveChart"));
    connect(save, &QAction::triggered, this, &frmChart::cmdSaveChart_Click);
    auto* close = new QAction(tr("Close"), this);
    close->setObjectName(QStringLiteral("mnuCloseChart"));
    close->setShortcut(Qt::Key_Escape);
    close->setShortcutVisibleInContextMenu(true);
    connect(close, &QAction::triggered, this, &frmChart::cmdClose_Click);
    addActions({copy, save, close});
    setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(cmdSaveChart, &QPushButton::clicked, this, &frmChart::cmdSaveChart_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmChart::cmdClose_Click);
    setFocusOrder({cmdClose, cmdSaveChart});
    setWayOut(cmdClose);

    // Never larger than the screen can show, and no larger at first than it has room for.
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    setMaximumSize(room);
    resize(size().boundedTo(room));
}

void frmChart::setData(const Chart::ChartData& chart) {
    // The view gives up the chart it showed before, and that one is deleted here.
    QChart* old = chartView->chart();
    chartView->setChart(Chart::BuildChart(chart));
    delete old;
    shown_ = chart;
}

void frmChart::copyChart() const {
    QGuiApplication::clipboard()->setImage(chartView->grab().toImage());
}

void frmChart::cmdSaveChart_Click() {
    const QString path = choosePath_(this, QDir(folder_).filePath(QStringLiteral("chart.png")));
    if (path.isEmpty())
        return;
    const QString error = saveTo(path);
    if (!error.isEmpty())
        return ShowMessage(tr("The chart was not saved to %1: %2.").arg(path, error));
    folder_ = QFileInfo(path).absolutePath();
}

void frmChart::cmdClose_Click() {
    model().hide(*this);
}

QString frmChart::saveTo(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const bool written = IsPdfPath(path) ? WritePdf(chartView, &file)
                                         : chartView->grab().toImage().save(&file, "PNG");
    if (!written) {
        QString reason = file.error() != QFileDevice::NoError ? file.errorString()
                                                              : tr("the chart could not be drawn");
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

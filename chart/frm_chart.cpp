#include "chart/frm_chart.h"

#include "app/controls.h"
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
#include <QImage>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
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

// Where a chart is offered to go while no chart of the run has been saved, or the folder of the
// last one has gone: the user's pictures folder, else their home folder, else the root of the
// file system; never the folder the program happened to be started in, which a file dialog
// falls back to for a folder that does not exist (a home pointing nowhere).
QString FirstFolder() {
    for (const QString& folder :
         {QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), QDir::homePath()})
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    return QDir::rootPath();
}

// What a chart is written as: the suffix of the dialog's filter and of the file.
QString SuffixOfFilter(const QString& filter) {
    return filter.contains(QStringLiteral("*.pdf")) ? QStringLiteral("pdf") : QStringLiteral("png");
}

// Qt's own file dialog, which keeps its history in a settings file shared by every Qt program
// (~/.config/QtProject.conf), read at its opening and rewritten at its closing. The program
// keeps no settings: the settings path is pointed below a file that is no folder, where no
// settings file can be read or made, so the dialog remembers only what this run told it.
void KeepQtSettingsOutOfFiles() {
    const QString nowhere = QStringLiteral("/dev/null");
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, nowhere);
}

// The file dialog of "Save chart...": the filter chosen decides what the chart is written as,
// and the name gets its suffix (leaves with the PDF filter is leaves.pdf), before the dialog
// asks whether to replace a file of that name.
class ChartSaveDialog final : public QFileDialog {
public:
    ChartSaveDialog(QWidget* parent, const QString& suggested)
        : QFileDialog(parent, frmChart::tr("Save chart"), suggested,
                      frmChart::tr(kChartFileFilters)) {
        setOption(QFileDialog::DontUseNativeDialog);
        setAcceptMode(QFileDialog::AcceptSave);
        setDefaultSuffix(SuffixOfFilter(selectedNameFilter()));
        connect(this, &QFileDialog::filterSelected, this,
                [this](const QString& filter) { setDefaultSuffix(SuffixOfFilter(filter)); });
    }

    void accept() override {
        const QString suffix = SuffixOfFilter(selectedNameFilter());
        setDefaultSuffix(suffix);
        const QStringList files = selectedFiles();
        auto* typed = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (typed != nullptr && files.size() == 1 && !QFileInfo(files.front()).isDir() &&
            QFileInfo(files.front()).suffix().compare(suffix, Qt::CaseInsensitive) != 0)
            typed->setText(typed->text() + u'.' + suffix);
        QFileDialog::accept();
    }
};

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
    KeepQtSettingsOutOfFiles();
    NameOnlyFileIcons icons;
    ChartSaveDialog dialog(parent, suggested);
    dialog.setIconProvider(&icons);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The chart as an image at print resolution: 300 dots to the inch at its size on the screen,
// where a logical pixel is a 96th of an inch.
QImage PrintImage(QChartView* view) {
    constexpr double kPrintDotsPerInch = 300;
    constexpr double kScreenDotsPerInch = 96;
    constexpr double kScale = kPrintDotsPerInch / kScreenDotsPerInch;
    constexpr double kInchesPerMetre = 1 / 0.0254;
    QImage image((QSizeF(view->size()) * kScale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(qRound(kPrintDotsPerInch * kInchesPerMetre));
    image.setDotsPerMeterY(qRound(kPrintDotsPerInch * kInchesPerMetre));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    view->render(&painter, QRectF(image.rect()), view->viewport()->rect());
    painter.end();
    return image;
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
    : ChartForm(model, ChartLook()), chartView(new QChartView(client())),
      cmdSaveChart(new QPushButton(tr("&Save chart..."), client())),
      cmdClose(new QPushButton(tr("&Close"), client())), choosePath_(ChooseWithDialog) {
    chartView->setObjectName(QStringLiteral("chartView"));
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setFocusPolicy(Qt::NoFocus);
    cmdSaveChart->setObjectName(QStringLiteral("cmdSaveChart"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* layout = new QVBoxLayout(client());
    layout->addWidget(chartView, 1);
    layout->addLayout(ButtonRow({cmdSaveChart, cmdClose}));

    connect(AddMenuEntry(*this, tr("Copy chart"), "mnuCopyChart", QKeySequence::Copy),
            &QAction::triggered, this, &frmChart::copyChart);
    connect(AddMenuEntry(*this, tr("Save chart..."), "mnuSaveChart"), &QAction::triggered, this,
            &frmChart::cmdSaveChart_Click);
    connect(AddMenuEntry(*this, tr("Close"), "mnuCloseChart", Qt::Key_Escape), &QAction::triggered,
            this, &frmChart::cmdClose_Click);

    connect(cmdSaveChart, &QPushButton::clicked, this, &frmChart::cmdSaveChart_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmChart::cmdClose_Click);
    setFocusOrder({cmdClose, cmdSaveChart});
    setWayOut(cmdClose);

    // Never larger than the screen can show, and no larger at first than it has room for with
    // its title bar, whatever the scale: the chart gives way first, down to the buttons' row.
    client()->setMinimumSize(0, 0);
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    setMaximumSize(room);
    const QSize titleBar(0, style()->pixelMetric(QStyle::PM_TitleBarHeight));
    resize(size().boundedTo(room - titleBar).expandedTo(minimumSizeHint()));
}

void frmChart::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // Its frame known now, the window is brought wholly onto the screen.
    const QRect room = screen()->availableGeometry();
    const QRect outer = frameGeometry();
    const QSize frame = outer.size() - size();
    resize(size().boundedTo(room.size() - frame).expandedTo(minimumSize()));
    move(WhollyWithin(QRect(outer.topLeft(), size() + frame), room).topLeft());
}

void frmChart::setData(const Chart::ChartData& chart) {
    // The view gives up the chart it showed before, and that one is deleted here.
    QChart* old = chartView->chart();
    chartView->setChart(Chart::BuildChart(chart));
    delete old;
    shown_ = chart;
}

void frmChart::copyChart() const {
    QGuiApplication::clipboard()->setImage(PrintImage(chartView));
}

void frmChart::cmdSaveChart_Click() {
    // The folder of the last chart saved, while it is there.
    const QString folder =
        !folder_.isEmpty() && QFileInfo(folder_).isDir() ? folder_ : FirstFolder();
    const QString path = choosePath_(this, QDir(folder).filePath(QStringLiteral("chart.png")));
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
    // A device or a named pipe would be written into, or replaced by a file: only a new file or
    // a file of data is written.
    if (const QFileInfo target(path); target.exists() && !target.isFile())
        return tr("it is not a file that a chart can replace");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const bool written =
        IsPdfPath(path) ? WritePdf(chartView, &file) : PrintImage(chartView).save(&file, "PNG");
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

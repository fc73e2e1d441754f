// Renders every window of the program to PNG files: each entry window as first shown and
// each results window filled from a worked example. Run on the offscreen platform.

#include "app/form.h"
#include "app/interface_language.h"
#include "app/startup.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "program/register_windows.h"
#include "tools/screenshot_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

#include <cstdio>

// The window's objectName becomes the file name, so a second picture of the same window in one
// folder needs SaveAs with a name of its own, or it would overwrite the first.
bool Save(Form& form, const QDir& folder) {
    return SaveAs(form, folder, form.objectName());
}

bool SaveAs(Form& form, const QDir& folder, const QString& fileName) {
    return SaveImage(form.grab().toImage(), folder, fileName);
}

bool SaveImage(const QImage& image, const QDir& folder, const QString& fileName) {
    // QImage::save takes the format from the suffix, so fileName must come without one.
    const QString path = folder.filePath(fileName + QStringLiteral(".png"));
    const bool saved = image.save(path);
    std::fprintf(stdout, "%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

// Sizes and positions are in logical pixels: windows 300 and 200 wide give a picture 516 wide,
// with the right one drawn from x = 316. The left pixmap's ratio sets the resolution of the whole.
QImage SideBySide(const QPixmap& left, const QPixmap& right) {
    constexpr int kGap = 16; // logical pixels between the two windows
    const qreal ratio = left.devicePixelRatio();
    const QSize logical(left.deviceIndependentSize().toSize().width() + kGap +
                            right.deviceIndependentSize().toSize().width(),
                        std::max(left.deviceIndependentSize().toSize().height(),
                                 right.deviceIndependentSize().toSize().height()));
    QImage image(logical * ratio, QImage::Format_RGB32);
    // Must be set before the painter is opened, so that it draws in logical coordinates on the
    // larger pixel grid.
    image.setDevicePixelRatio(ratio);
    // A new QImage holds uninitialised pixels, and the gap and the area below the shorter window
    // are never painted over.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPixmap(0, 0, left);
    painter.drawPixmap(logical.width() - right.deviceIndependentSize().toSize().width(), 0, right);
    return image;
}

void EnterValues(QLineEdit* box, QAbstractButton* enter, const QStringList& values) {
    for (const QString& value : values) {
        box->setText(value);
        enter->click();
    }
}

// Sends Ctrl+V as key events instead of setting the text, so that the box's own paste handling
// runs. sendEvent delivers at once, so the paste has been handled by the time this returns.
void PasteInto(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"));
    QCoreApplication::sendEvent(box, &press);
    QCoreApplication::sendEvent(box, &release);
}

// The last value gets a line end too: "1" and "2" become "1\r\n2\r\n".
QString AsColumn(const QStringList& values) {
    return values.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

const QStringList kLeafLengths{"48.2", "51.7", "55.3", "49.8", "53.1", "57.6", "46.9", "52.4",
                               "50.6", "54.8", "58.9", "47.5", "51.2", "53.9", "49.1", "56.2",
                               "52.8", "50.3", "44.7", "55.9", "51.5", "53.4", "48.8", "60.1",
                               "52.0", "49.6", "54.2", "50.9", "56.8", "51.9"};

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ConfigureApplication(application);
    // In the desktop's language, as the program itself starts: LANG=de_DE.UTF-8 shoots German.
    InstallSystemLanguage();
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
    // mkpath also succeeds when the folder already exists, so a repeated run writes over the
    // earlier pictures.
    if (!QDir().mkpath(folder.path()))
        return 1;

    WindowModel model;
    RegisterWindows(model);
    StartRun(model);

    // Joined with &= and not &&, so a failure in one group doesn't keep the later ones from
    // running; a single failure still makes the exit code 1.
    bool ok = Save(model.window(WindowNames::frmSwitchboard), folder);
    ok &= ShootOneSample(model, folder);
    ok &= ShootTwoSample(model, folder);
    ok &= ShootGeneticRatios(model, folder);
    ok &= ShootHelp(model, folder);
    ok &= ShootContingency(model, folder);
    ok &= ShootCorrelation(model, folder);
    ok &= ShootCharts(model, folder);
    ok &= ShootQuickestRoad(model, folder);
    return ok ? 0 : 1;
}

#include "app/message.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>

namespace {

// A box sized to a short text ("Insufficient data.") leaves its title bar too narrow for the
// caption beside the desktop's title-bar buttons; a spacer across the foot of the box keeps it
// wide enough for both.
void KeepCaptionVisible(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    const int titleBar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const int width = MessageBoxCaptionRoom(box.windowTitle(), box.fontMetrics(), titleBar);
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

int MessageBoxCaptionRoom(const QString& caption, const QFontMetrics& metrics, int titleBarHeight) {
    // The caption, and room for an icon and three buttons of the title bar's height.
    return metrics.horizontalAdvance(caption) + 4 * titleBarHeight;
}

void ShowMessage(const QString& text) {
    QWidget* const window = QApplication::activeModalWidget();
    QMessageBox box(window);
    box.setObjectName(QStringLiteral("ShowMessage"));
    box.setWindowTitle(QString::fromUtf8(kApplicationTitle));
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    KeepCaptionVisible(box);
    box.exec();
    // The window beneath takes the keyboard again at once, as after a window above it is
    // hidden: no desktop is relied on to hand it back.
    if (window != nullptr && QApplication::activeModalWidget() == window)
        window->activateWindow();
}

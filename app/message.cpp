#include "app/message.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

void ShowMessage(const QString& text) {
    QWidget* const window = QApplication::activeModalWidget();
    QMessageBox box(window);
    box.setObjectName(QStringLiteral("ShowMessage"));
    box.setWindowTitle(QString::fromLatin1(kApplicationTitle));
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    // The window beneath takes the keyboard again at once, as after a window above it is
    // hidden: no desktop is relied on to hand it back.
    if (window != nullptr && QApplication::activeModalWidget() == window)
        window->activateWindow();
}

#include "app/message.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

void ShowMessage(const QString& text) {
    QMessageBox box(QApplication::activeModalWidget());
    box.setObjectName(QStringLiteral("ShowMessage"));
    box.setWindowTitle(QString::fromLatin1(kApplicationTitle));
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

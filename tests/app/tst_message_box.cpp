// A message box is wide enough for its caption beside the title-bar buttons, whatever the
// length of its text.

#include "app/message.h"
#include "app/startup.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyle>
#include <QTest>
#include <QTimer>

class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ConfigureApplication(*qApp); }

    void captionFitsTheTitleBar_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << QStringLiteral("Insufficient data.");
        QTest::newRow("one letter") << QStringLiteral("x");
        QTest::newRow("long") << QStringLiteral("This number is too large to be used. Try again.");
    }

    void captionFitsTheTitleBar() {
        QFETCH(QString, text);
        int width = 0;
        int room = 0;
        QTimer inspector;
        inspector.setSingleShot(true);
        // Runs while ShowMessage is still waiting for its answer, the only time the box can be
        // measured.
        connect(&inspector, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Without a message box, room stays 0 and the check after ShowMessage fails.
            if (box == nullptr)
                return;
            width = box->width();
            const int titleBar = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
            room = MessageBoxCaptionRoom(box->windowTitle(), box->fontMetrics(), titleBar);
            // Return answers the box, which lets ShowMessage come back to the test.
            QTest::keyClick(box, Qt::Key_Return);
        });
        // Must be started before ShowMessage, which holds up this function; the timer fires once
        // events are processed there.
        inspector.start(0);
        ShowMessage(text);
        // Guards the next check, which 0 >= 0 would pass with nothing measured.
        QVERIFY(room > 0);
        QVERIFY2(width >= room, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(room)));
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_message_box.moc"

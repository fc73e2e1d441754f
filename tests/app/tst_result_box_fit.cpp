// A result box too narrow for its text widens, and the panel named as its own widens with it,
// whatever the order in which the controls were made and whatever else lies behind the box.

#include "app/controls.h"
#include "app/twips.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

class TestResultBoxFit : public QObject {
    Q_OBJECT
private slots:
    void thePanelNamedWidensWithItsBox() {
        QWidget area;
        area.resize(Twips(8000), Twips(2000));
        // A wide shape behind the whole line, made first, and the box's own panel made after
        // the box: only the panel named follows the box.
        Shape* backdrop = AddShape(&area, "backdrop", {0, 0, 7000, 1500});
        QLineEdit* box = AddResultBox(&area, "box", {240, 240, 600, 285}, nullptr);
        Shape* panel = AddShape(&area, "panel", {120, 120, 900, 495});
        QLineEdit* paired = AddResultBox(&area, "paired", {240, 840, 600, 285}, panel);
        panel->move(panel->x(), Twips(720));
        const QRect backdropBefore = backdrop->geometry();
        const int panelWidth = panel->width();
        const QString wide = QStringLiteral("123456.8 +/- 123456.8");

        box->setText(wide);
        QVERIFY(box->width() > Twips(600));
        QCOMPARE(backdrop->geometry(), backdropBefore);

        paired->setText(wide);
        QVERIFY(paired->width() > Twips(600));
        QVERIFY(panel->width() > panelWidth);
        QVERIFY(panel->geometry().right() > paired->geometry().right());
        QCOMPARE(backdrop->geometry(), backdropBefore);

        // A short text again: box and panel go back to their own sizes.
        paired->setText(QStringLiteral("1"));
        QCOMPARE(paired->width(), Twips(600));
        QCOMPARE(panel->width(), panelWidth);
    }
};

QTEST_MAIN(TestResultBoxFit)
#include "tst_result_box_fit.moc"

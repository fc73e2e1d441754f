// A result box too narrow for its text widens, and the panel named as its own widens with it,
// whatever the order in which the controls were made and whatever else lies behind the box. A
// text too wide for the widest box takes the first font of the ladder that fits, whether or not
// the width predicted for it is right.

#include "app/controls.h"
#include "app/look.h"
#include "app/result_box_fit.h"
#include "app/twips.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <vector>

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

    // The standard font's ladder: 93 % wide at 8.25 pt (11 px), then 88, 83 and 78 %, then 75 %
    // at 8 pt (11 px), 7.75, 7.5 and 7.25 pt (10 px) and 7 pt (9 px). A text that fits from step
    // `firstFitting` on, whatever its predicted overflow says, gets that step's font.
    void theFirstFontThatFitsIsChosen_data() {
        QTest::addColumn<double>("overflow");
        QTest::addColumn<int>("firstFitting");
        QTest::newRow("design font") << 0.9 << 0;
        QTest::newRow("as predicted") << 1.10 << 2;
        QTest::newRow("the predicted font does not fit") << 1.10 << 4;
        QTest::newRow("the one before it fits after all") << 1.08 << 1;
        QTest::newRow("none fits") << 3.0 << 99;
        QTest::newRow("no prediction") << 0.0 << 3;
        QTest::newRow("no prediction, none fits") << 0.0 << 99;
    }

    void theFirstFontThatFitsIsChosen() {
        QFETCH(double, overflow);
        QFETCH(int, firstFitting);
        const QFont design = Look::StandardFont();
        std::vector<QFont> ladder = NarrowerFonts(design);
        ladder.insert(ladder.begin(), design);
        QCOMPARE(ladder.size(), std::size_t{9});
        const auto step = [&](const QFont& font) {
            for (std::size_t i = 0; i < ladder.size(); ++i)
                if (ladder[i] == font)
                    return static_cast<int>(i);
            return -1;
        };
        const QFont chosen = FirstFittingFont(
            design, overflow, [&](const QFont& font) { return step(font) >= firstFitting; });
        QCOMPARE(step(chosen), std::min(firstFitting, static_cast<int>(ladder.size()) - 1));
    }
};

QTEST_MAIN(TestResultBoxFit)
#include "tst_result_box_fit.moc"

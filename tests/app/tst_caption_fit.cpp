// A caption longer than its control, as a translation often is, is drawn condensed and then
// smaller, never below the legible floor, and gets its control's own type back when a text
// that fits returns.

#include "app/caption_fit.h"
#include "app/controls.h"
#include "app/look.h"
#include "app/result_box_fit.h"
#include "app/startup.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QtMath>

namespace {

enum class Kind { Label, Button, Option, Frame };

// A control of the kind, 1200 twips wide, on a window of its own.
QWidget* Make(Kind kind, QWidget* window, const QString& text) {
    const Place place{240, 240, 1200, 255};
    switch (kind) {
    case Kind::Label: // a caption with a box beside it, which keeps its place
        AddTextBox(window, QStringLiteral("txtBeside"), {1500, 240, 1200, 255});
        return AddLabel(window, QStringLiteral("lblTest"), text, place,
                        Look::Font(Look::Face::Arial, 9.75), Look::kBlack, Look::kWhite);
    case Kind::Button:
        return AddButton(window, QStringLiteral("cmdTest"), text, {240, 240, 1200, 495});
    case Kind::Option:
        return AddOption(window, QStringLiteral("optTest"), text, place, Look::kWhite);
    case Kind::Frame:
        return AddFrame(window, QStringLiteral("fraTest"), text, {240, 240, 1200, 1200},
                        Look::StandardFont(), Look::kWhite);
    }
    return nullptr;
}

void SetText(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(control))
        frame->setTitle(text);
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestCaptionFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ConfigureApplication(*qApp); }

    void longCaptionsAreCondensedDownToTheFloor_data() {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("label") << Kind::Label;
        QTest::newRow("button") << Kind::Button;
        QTest::newRow("option") << Kind::Option;
        QTest::newRow("frame title") << Kind::Frame;
    }

    void longCaptionsAreCondensedDownToTheFloor() {
        QFETCH(Kind, kind);
        QWidget window;
        window.resize(Twips(3000), Twips(3000));
        QWidget* control = Make(kind, &window, QStringLiteral("Mean"));
        const QFont own = control->font();
        FitCaptions(&window);
        QCOMPARE(control->font(), own);

        // The first text a little too long for the control's own type is condensed, at the
        // same size.
        QString longer = QStringLiteral("Mean");
        while (control->font() == own && longer.size() < 200) {
            longer += QStringLiteral(" m");
            SetText(control, longer);
            FitCaptions(&window);
        }
        QVERIFY(control->font().stretch() < (own.stretch() == 0 ? 100 : own.stretch()));
        QVERIFY(control->font().stretch() >= kNarrowestResultStretch);
        QCOMPARE(control->font().pointSizeF(), own.pointSizeF());

        // Far too long: the floor, and no further.
        SetText(control, QString(200, u'm'));
        window.grab(); // drawing fits it too
        QCOMPARE(control->font().stretch(), kNarrowestResultStretch);
        QVERIFY(control->font().pointSizeF() >= kSmallestResultPointSize);

        SetText(control, QStringLiteral("Mean"));
        window.grab();
        QCOMPARE(control->font(), own);
    }

    // The options inside a frame keep their own type when the frame's title is condensed.
    void aFramesOptionsKeepTheirType() {
        QWidget window;
        window.resize(Twips(3000), Twips(3000));
        auto* frame = qobject_cast<QGroupBox*>(Make(Kind::Frame, &window, QString(60, u'm')));
        QRadioButton* option = AddOption(frame, QStringLiteral("optInside"), QStringLiteral("Two"),
                                         {120, 360, 900, 255}, Look::kWhite);
        const QFont own = option->font();
        FitCaptions(&window);
        QVERIFY(frame->font() != Look::StandardFont());
        QCOMPARE(option->font(), own);
    }

    // A label too long for its place takes the free room on its line, keeping where its text
    // is anchored, and is drawn in its own type; one with no room beside it keeps its place and
    // is condensed. A text that fits again puts the label back where it was.
    void aLabelTakesTheFreeRoomOnItsLine_data() {
        QTest::addColumn<Qt::Alignment>("align");
        QTest::addColumn<int>("boxLeft"); // twips; none where negative
        QTest::addColumn<bool>("grows");
        QTest::newRow("alone, set left") << Qt::Alignment(Qt::AlignLeft) << -1 << true;
        QTest::newRow("alone, centred") << Qt::Alignment(Qt::AlignHCenter) << -1 << true;
        QTest::newRow("a box before it") << Qt::Alignment(Qt::AlignLeft) << 240 << true;
        QTest::newRow("a box close after it") << Qt::Alignment(Qt::AlignLeft) << 3840 << false;
    }

    void aLabelTakesTheFreeRoomOnItsLine() {
        QFETCH(Qt::Alignment, align);
        QFETCH(int, boxLeft);
        QFETCH(bool, grows);
        QWidget window;
        window.resize(Twips(6000), Twips(1000));
        QLabel* label = AddLabel(&window, QStringLiteral("lblTest"), QStringLiteral("Mean"),
                                 {2400, 240, 1200, 255}, Look::Font(Look::Face::Arial, 9.75),
                                 Look::kBlack, Look::kWhite);
        label->setAlignment(align | Qt::AlignTop);
        if (boxLeft >= 0)
            AddTextBox(&window, QStringLiteral("txtTest"), {boxLeft, 240, 1200, 255});
        const QRect place = label->geometry();
        const QFont own = label->font();
        label->setText(QStringLiteral("Mean of the values entered"));
        window.grab();
        if (!grows) {
            QCOMPARE(label->geometry(), place);
            QVERIFY(label->font() != own);
        } else {
            QCOMPARE(label->font(), own);
            QVERIFY(label->width() > place.width());
            if (align.testFlag(Qt::AlignHCenter))
                QVERIFY(qAbs(label->geometry().center().x() - place.center().x()) <= 1);
            else
                QCOMPARE(label->x(), place.x());
            const QFontMetricsF metrics(own);
            QVERIFY(metrics.horizontalAdvance(label->text()) <= label->width());
        }
        label->setText(QStringLiteral("Mean"));
        window.grab();
        QCOMPARE(label->geometry(), place);
        QCOMPARE(label->font(), own);
    }

    // An option that takes the free room beside it is drawn whole the first time it is drawn,
    // not cut at the edge it had.
    void aWidenedOptionIsDrawnWholeAtOnce() {
        QWidget window;
        window.resize(Twips(6000), Twips(1000));
        QRadioButton* option = AddOption(&window, QStringLiteral("optTest"),
                                         QStringLiteral("Mean and standard deviation"),
                                         {240, 240, 900, 255}, Look::kWhite);
        const int ownRight = option->geometry().right();
        const QImage drawn = window.grab().toImage();
        const QRect place = option->geometry();
        QVERIFY(place.right() > ownRight + 4);
        const qreal ratio = drawn.devicePixelRatio();
        int ink = 0;
        for (int x = ownRight + 2; x <= place.right(); ++x)
            for (int y = place.top(); y <= place.bottom(); ++y)
                if (qGray(drawn.pixel(qFloor(x * ratio), qFloor(y * ratio))) < 128)
                    ++ink;
        QVERIFY(ink > 0);
    }
};

QTEST_MAIN(TestCaptionFit)
#include "tst_caption_fit.moc"

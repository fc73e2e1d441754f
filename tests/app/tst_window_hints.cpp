// A resizable window may grow to the screen it is on and no further, on a desktop of two screens
// of different sizes (the offscreen platform's two_screens.json): its bound follows it from one
// screen to the other.

#include "app/form.h"
#include "app/look.h"
#include "app/window_model.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

// The screen of this name, or the primary screen when there is none.
QScreen* ScreenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return QGuiApplication::primaryScreen();
}

} // namespace

class TestWindowHints : public QObject {
    Q_OBJECT
private slots:
    void theBoundFollowsTheWindowToAnotherScreen() {
        QScreen* small = ScreenNamed(QStringLiteral("small"));
        QScreen* large = ScreenNamed(QStringLiteral("large"));
        QCOMPARE(small->name(), QStringLiteral("small"));
        QCOMPARE(large->name(), QStringLiteral("large"));
        WindowModel model;
        Form window(model, {.name = QStringLiteral("frmProbe"),
                            .caption = QStringLiteral("Probe"),
                            .clientWidth = 3000,
                            .clientHeight = 2000,
                            .background = Look::kWhite,
                            .border = FormLook::Border::Resizable,
                            .placement = FormLook::Placement::DesktopDefault,
                            .clientTopLeft = {}});
        window.move(small->geometry().topLeft() + QPoint(10, 10));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.screen(), small);
        QCOMPARE(window.maximumSize(), small->availableSize());

        window.windowHandle()->setScreen(large);
        window.move(large->geometry().topLeft() + QPoint(10, 10));
        QTRY_COMPARE(window.screen(), large);
        QCOMPARE(window.maximumSize(), large->availableSize());

        window.windowHandle()->setScreen(small);
        window.move(small->geometry().topLeft() + QPoint(10, 10));
        QTRY_COMPARE(window.screen(), small);
        QCOMPARE(window.maximumSize(), small->availableSize());
    }
};

QTEST_MAIN(TestWindowHints)
#include "tst_window_hints.moc"

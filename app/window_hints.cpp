#include "app/window_hints.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QSize>
#include <QWidget>

namespace {

void FitMaximumToScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return;
    QSize laidOut = window.minimumSize();
    if (const QLayout* layout = window.layout(); layout != nullptr)
        laidOut = laidOut.expandedTo(layout->totalMinimumSize());
    window.setMaximumSize(screen->availableSize().expandedTo(laidOut));
}

void BringBack(QWidget* window) {
    if (window == nullptr || !window->isVisible() || !window->isMinimized())
        return;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    // Coming back may put the window in front of the one above it (the main window under a
    // help window, an entry window under its message box); the window that takes input goes
    // to the front again and gets the keyboard.
    QWidget* takingInput = QApplication::activeModalWidget();
    if (takingInput == nullptr)
        takingInput = window;
    takingInput->raise();
    takingInput->activateWindow();
}

class MinimisedWindowWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) {
            auto* window = qobject_cast<QWidget*>(watched);
            if (window != nullptr && window->isWindow() && window->isMinimized()) {
                // Once the desktop has finished minimising: undoing it from inside the state
                // change would be undone again by the rest of that change.
                QMetaObject::invokeMethod(
                    this, [guarded = QPointer<QWidget>(window)] { BringBack(guarded); },
                    Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

namespace WindowHints {

void HoldBetweenClientAndScreen(QWidget& window, QWidget& client, const QSize& clientSize) {
    client.setMinimumSize(clientSize);
    FitMaximumToScreen(window);
    if (QScreen* screen = window.screen(); screen != nullptr)
        QObject::connect(screen, &QScreen::availableGeometryChanged, &window,
                         [&window] { FitMaximumToScreen(window); });
}

void BringBackMinimisedWindows() {
    static QPointer<MinimisedWindowWatch> watch;
    if (watch != nullptr || qApp == nullptr)
        return;
    watch = new MinimisedWindowWatch(qApp);
    qApp->installEventFilter(watch);
}

} // namespace WindowHints

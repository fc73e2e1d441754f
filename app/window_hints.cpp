#include "app/window_hints.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <QWindow>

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

// Holds the window's upper bound to the screen it is on: to that screen's available area as it
// changes, and to another screen's when the window moves there.
class ScreenFollower : public QObject {
public:
    explicit ScreenFollower(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
        follow(window.screen());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The native window, which tells of a change of screen, exists once the window shows.
        if (event->type() == QEvent::Show && !watchingHandle_ &&
            window_.windowHandle() != nullptr) {
            watchingHandle_ = true;
            connect(window_.windowHandle(), &QWindow::screenChanged, this, &ScreenFollower::follow);
            follow(window_.screen());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void follow(QScreen* screen) {
        disconnect(screenChange_);
        if (screen != nullptr)
            screenChange_ = connect(screen, &QScreen::availableGeometryChanged, this,
                                    [this] { FitMaximumToScreen(window_); });
        FitMaximumToScreen(window_);
    }

    QWidget& window_;
    QMetaObject::Connection screenChange_;
    bool watchingHandle_ = false;
};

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
    new ScreenFollower(window);
}

void BringBackMinimisedWindows() {
    static QPointer<MinimisedWindowWatch> watch;
    if (watch != nullptr || qApp == nullptr)
        return;
    watch = new MinimisedWindowWatch(qApp);
    qApp->installEventFilter(watch);
}

} // namespace WindowHints

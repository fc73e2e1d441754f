#include "tests/support/keyboard.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <atomic>
#include <thread>

namespace {

// The window that takes input: the modal window shown last, or the menu open over it.
QWidget* InputWindow() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::activeModalWidget();
}

// Waits until the window that takes input is the active one, as it is for a user once a
// window has come up on the screen.
bool InputWindowIsActive() {
    QWidget* window = InputWindow();
    return window != nullptr &&
           (window == QApplication::activePopupWidget() || window == QApplication::activeWindow());
}

QWidget* KeyTarget() {
    QWidget* window = InputWindow();
    if (window == nullptr)
        return nullptr;
    if (window == QApplication::activePopupWidget())
        return window;
    QWidget* focus = window->focusWidget();
    return focus != nullptr ? focus : window;
}

bool AnyButtonPressedDown() {
    for (QWidget* window : QApplication::topLevelWidgets())
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->isDown())
                return true;
    return false;
}

// Steps queued by FastHands that the program has not yet come to.
std::atomic<int> stepsPending{0};

// A key as the window system delivers it: to the window that has the keyboard now, or to
// nothing if none has.
void SendKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    const QPointer<QWindow> window = QGuiApplication::focusWindow();
    if (window == nullptr)
        return;
    qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
    if (QWindow* now = QGuiApplication::focusWindow())
        qt_handleKeyEvent(now, QEvent::KeyRelease, key, modifiers, text);
}

// One step, posted like an event of the window system so that it waits its turn.
class StepEvent : public QEvent {
public:
    explicit StepEvent(std::function<void()> step) : QEvent(kType), step_(std::move(step)) {}
    void take() const { step_(); }

    static const QEvent::Type kType;

private:
    std::function<void()> step_;
};
const QEvent::Type StepEvent::kType = static_cast<QEvent::Type>(QEvent::registerEventType());

// Takes the steps on the program's own thread, whichever thread posted them.
class StepTaker : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() != StepEvent::kType)
            return QObject::event(event);
        static_cast<StepEvent*>(event)->take();
        --stepsPending;
        return true;
    }
};

void Post(const std::function<void()>& step) {
    static StepTaker* const taker = new StepTaker; // lives as long as the test program
    QCoreApplication::postEvent(taker, new StepEvent(step));
}

} // namespace

namespace Keyboard {

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTRY_VERIFY(InputWindowIsActive());
    QWidget* target = KeyTarget();
    QVERIFY(target != nullptr);
    QTest::keyClick(target, key, modifiers);
}

void Type(const QString& text) {
    QTRY_VERIFY(InputWindowIsActive());
    QWidget* target = KeyTarget();
    QVERIFY(target != nullptr);
    QTest::keyClicks(target, text);
}

void AccessKey(char letter) {
    // The letter keys are numbered by their capitals.
    const auto key = static_cast<Qt::Key>(QChar::fromLatin1(letter).toUpper().unicode());
    Press(key, Qt::AltModifier);
    QTRY_VERIFY(!AnyButtonPressedDown());
}

bool TabTo(const QWidget* control) {
    for (int presses = 0; presses < 64; ++presses) {
        if (Focus() == control)
            return true;
        Press(Qt::Key_Tab);
    }
    return Focus() == control;
}

QWidget* Focus() {
    QWidget* window = QApplication::activeModalWidget();
    return window != nullptr ? window->focusWidget() : nullptr;
}

} // namespace Keyboard

char AccessKeyOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toLatin1();
        ++i;
    }
    return 0;
}

QString AccessibleName(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

QString AccessibleDescription(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible != nullptr ? accessible->text(QAccessible::Description) : QString();
}

FastHands& FastHands::type(const QString& text) {
    for (const QChar c : text) {
        const char ascii = c.toLatin1();
        steps_.emplace_back(
            [ascii] { SendKey(QTest::asciiToKey(ascii), {}, QString(QChar::fromLatin1(ascii))); });
    }
    return *this;
}

FastHands& FastHands::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    steps_.emplace_back([key, modifiers] { SendKey(key, modifiers, {}); });
    return *this;
}

FastHands& FastHands::accessKey(char letter) {
    const char lower = QChar::fromLatin1(letter).toLower().toLatin1();
    steps_.emplace_back([lower] {
        SendKey(QTest::asciiToKey(lower), Qt::AltModifier, QString(QChar::fromLatin1(lower)));
    });
    return *this;
}

FastHands& FastHands::click(QAbstractButton* button) {
    const QPointer<QAbstractButton> target = button;
    steps_.emplace_back([target] {
        if (target != nullptr && target->isVisible())
            QTest::mouseClick(target, Qt::LeftButton);
    });
    return *this;
}

FastHands& FastHands::pressForScreenReader(QAbstractButton* button) {
    const QPointer<QAbstractButton> target = button;
    steps_.emplace_back([target] {
        if (target == nullptr)
            return;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(target);
        if (accessible != nullptr && accessible->actionInterface() != nullptr)
            accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    });
    return *this;
}

FastHands& FastHands::then(std::function<void()> step) {
    steps_.push_back(std::move(step));
    return *this;
}

void FastHands::queue() const {
    stepsPending += static_cast<int>(steps_.size());
    for (const auto& step : steps_)
        Post(step);
}

void FastHands::send() const {
    queue();
    QVERIFY(Settle());
}

void FastHands::sendOneByOne() const {
    for (const auto& step : steps_) {
        ++stepsPending;
        Post(step);
        QVERIFY(Settle());
    }
}

void FastHands::sendDuringStall(std::chrono::milliseconds stall,
                                std::chrono::milliseconds pace) const {
    // Counted before the typist starts, so that nothing settles before the last key is in.
    stepsPending += static_cast<int>(steps_.size()) + 1;
    Post([stall] { std::this_thread::sleep_for(stall); });
    std::thread typist([this, pace] {
        for (const auto& step : steps_) {
            std::this_thread::sleep_for(pace);
            Post(step);
        }
    });
    const bool settled = Settle();
    typist.join();
    QVERIFY(settled);
}

bool Settle() {
    QElapsedTimer waited;
    waited.start();
    QCoreApplication::processEvents();
    // At rest: every step taken, no click held down, and the window in front (if the run has
    // not ended) active, so that the next key goes to it.
    auto busy = [] {
        return stepsPending > 0 || AnyButtonPressedDown() ||
               (InputWindow() != nullptr && !InputWindowIsActive());
    };
    while (busy()) {
        // Once all is done but the window in front still lacks the keyboard (a menu closed by
        // a click elsewhere leaves it with nothing on this platform), the user clicks into it.
        if (stepsPending == 0 && !AnyButtonPressedDown() && waited.hasExpired(20) &&
            (QApplication::activeWindow() == nullptr || !QApplication::activeWindow()->isVisible()))
            InputWindow()->activateWindow();
        if (waited.hasExpired(10000)) {
            qWarning("not at rest: %d steps pending, a button %s, in front %s, active %s",
                     stepsPending.load(), AnyButtonPressedDown() ? "held down" : "up",
                     InputWindow() != nullptr ? qPrintable(InputWindow()->objectName()) : "none",
                     QApplication::activeWindow() != nullptr
                         ? qPrintable(QApplication::activeWindow()->objectName())
                         : "none");
            return false;
        }
        QTest::qWait(1);
    }
    return true;
}

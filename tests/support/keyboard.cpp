#include "tests/support/keyboard.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QTest>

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

#pragma once

#include <QString>
#include <Qt>

#include <chrono>
#include <functional>
#include <vector>

class QAbstractButton;
class QWidget;

// The keyboard, as a user works it: every key goes to whatever takes keyboard input now, an
// open menu first, else the control with the focus in the window that takes input.
namespace Keyboard {

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Types the text into the control with the focus, key by key.
void Type(const QString& text);

// Alt and the letter; returns once nothing is held down any more.
void AccessKey(char letter);

// Presses Tab until the control has the focus; false if it never gets it.
[[nodiscard]] bool TabTo(const QWidget* control);

// The control with the keyboard focus in the window that takes input now.
QWidget* Focus();

} // namespace Keyboard

// Keys and clicks from a user who does not wait for the program. They are queued all at once,
// and each is handed on only when the program comes to it, to whatever takes input at that
// moment, as the window system hands on keys typed ahead: a key to the window that has the
// keyboard then, a click to its button if the button is still on the screen.
class FastHands {
public:
    // Printable ASCII, key by key.
    FastHands& type(const QString& text);
    FastHands& press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Alt and the letter.
    FastHands& accessKey(char letter);
    FastHands& click(QAbstractButton* button);
    // A screen reader's press action on the button.
    FastHands& pressForScreenReader(QAbstractButton* button);
    // Any other step, taken in its turn.
    FastHands& then(std::function<void()> step);

    std::size_t size() const { return steps_.size(); }

    // Sends the steps one at a time, letting the program come to rest after each, as a user
    // who waits does.
    void sendOneByOne() const;

    // Queues every step now and returns: the program meets them when its event loop next runs.
    void queue() const;
    // Queues the steps and lets the program work through them.
    void send() const;
    // The program stalls for this long while the user goes on at this pace (the steps fit in
    // the stall); it then meets every step at once.
    void sendDuringStall(std::chrono::milliseconds stall, std::chrono::milliseconds pace) const;

private:
    std::vector<std::function<void()>> steps_;
};

// Lets the program work through every step queued by FastHands and every click still held
// down, and waits for the window in front to be active, as a user who pauses would. False if
// it has not come to rest within seconds.
[[nodiscard]] bool Settle();

// The access key of a caption: the letter after its first single "&", or 0 when it has none.
char AccessKeyOf(const QString& caption);

// The name a screen reader speaks for the control.
QString AccessibleName(QWidget* control);
QString AccessibleDescription(QWidget* control);

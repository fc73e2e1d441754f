#pragma once

#include <QString>
#include <Qt>

class QWidget;

// The keyboard, as a user works it: every key goes to whatever takes keyboard input now, an
// open menu first, else the control with the focus in the window that takes input.
namespace Keyboard {

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Types the text into the control with the focus, key by key.
void Type(const QString& text);

// Alt and the letter. A button pressed by its access key shows itself pressed for a moment
// before it acts; this returns once it has acted.
void AccessKey(char letter);

// Presses Tab until the control has the focus; false if it never gets it.
[[nodiscard]] bool TabTo(const QWidget* control);

// The control with the keyboard focus in the window that takes input now.
QWidget* Focus();

} // namespace Keyboard

// The access key of a caption: the letter after its first single "&", or 0 when it has none.
char AccessKeyOf(const QString& caption);

// The name a screen reader speaks for the control.
QString AccessibleName(QWidget* control);
QString AccessibleDescription(QWidget* control);

#pragma once

#include <QString>

class QFontMetrics;

// The application's title, used as the caption of its message boxes: a name, the same in
// every language.
inline constexpr char kApplicationTitle[] = "Pellacor";

// Shows the text in a modal box with one OK button and no icon, over the window that
// takes input now, and returns when the user has closed it (OK, Enter or Esc).
void ShowMessage(const QString& text);

// The least width of a message box whose title bar shows the caption whole beside the
// desktop's title-bar buttons.
int MessageBoxCaptionRoom(const QString& caption, const QFontMetrics& metrics, int titleBarHeight);

#pragma once

#include <QString>

#include <functional>

class Form;
class WindowModel;

// F1 in the window opens the help window named, shown over it as a help window is shown over
// the main window: the window stays visible and inert beneath, and the help window's Cancel
// gives it back as it was. The key acts only while the window is the one taking input.
void OfferHelpKey(Form& window, WindowModel& model, const QString& helpWindow);
// The same, for a window whose help depends on what it shows: the help window is asked for
// each time the key is pressed.
void OfferHelpKey(Form& window, WindowModel& model, std::function<QString()> helpWindow);

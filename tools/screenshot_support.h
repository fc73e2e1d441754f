#pragma once

#include <QDir>
#include <QStringList>

class Form;
class QAbstractButton;
class QLineEdit;
class WindowModel;

// Writes the window's client area and frame contents to <folder>/<window name>.png.
bool Save(Form& form, const QDir& folder);

// Types each value into the box and presses the button after each, as a user would.
void EnterValues(QLineEdit* box, QAbstractButton* enter, const QStringList& values);

// Each analysis renders its windows, starting and ending on the main window.
bool ShootOneSample(WindowModel& model, const QDir& folder);
bool ShootCorrelation(WindowModel& model, const QDir& folder);

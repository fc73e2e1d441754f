#pragma once

#include <QDir>
#include <QStringList>

class Form;
class QAbstractButton;
class QLineEdit;
class WindowModel;

// Writes the window's client area and frame contents to <folder>/<window name>.png.
bool Save(Form& form, const QDir& folder);
// The same, to <folder>/<file name>.png, for a window saved in more than one state.
bool SaveAs(Form& form, const QDir& folder, const QString& fileName);

// Types each value into the box and presses the button after each, as a user would.
void EnterValues(QLineEdit* box, QAbstractButton* enter, const QStringList& values);

// Each analysis renders its windows, starting and ending on the main window.
bool ShootOneSample(WindowModel& model, const QDir& folder);
bool ShootTwoSample(WindowModel& model, const QDir& folder);
bool ShootGeneticRatios(WindowModel& model, const QDir& folder);
// The six help windows, each opened from the main window's Help menu and cancelled again.
bool ShootHelp(WindowModel& model, const QDir& folder);
bool ShootContingency(WindowModel& model, const QDir& folder);
bool ShootCorrelation(WindowModel& model, const QDir& folder);
// The chart window with each analysis's chart, asked for from its results window after a
// worked example entered in the real windows.
bool ShootCharts(WindowModel& model, const QDir& folder);

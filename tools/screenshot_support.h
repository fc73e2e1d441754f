#pragma once

#include "app/frm_switchboard.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "program/analyses.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include <cstddef>

class Form;
class frmCorrelation;
class QAbstractButton;
class QImage;
class QLineEdit;

// Writes the window's client area and frame contents to <folder>/<window name>.png.
bool Save(Form& form, const QDir& folder);
// The same, to <folder>/<file name>.png, for a window saved in more than one state.
bool SaveAs(Form& form, const QDir& folder, const QString& fileName);
// Writes the picture to <folder>/<file name>.png.
bool SaveImage(const QImage& image, const QDir& folder, const QString& fileName);
// Two window grabs side by side, tops level, on white, at the grabs' own pixel ratio.
QImage SideBySide(const QPixmap& left, const QPixmap& right);

// Types each value into the box and presses the button after each, as a user would.
void EnterValues(QLineEdit* box, QAbstractButton* enter, const QStringList& values);
// Copies the text to the clipboard and presses Ctrl+V in the box, as a user pasting a column
// or a block copied from a spreadsheet would.
void PasteInto(QLineEdit* box, const QString& text);
// The values as a spreadsheet copies a column of them: one a line, each line ended by CR LF.
QString AsColumn(const QStringList& values);

// Enters the five pairs of the correlation shots and presses Calculate.
void EnterExamplePairs(frmCorrelation& entry);

// Thirty leaf lengths in millimetres, as a botanist might measure them.
extern const QStringList kLeafLengths;

// Picks the analysis in the main window and presses OK, as a user would; its entry window.
template <class Entry> Entry& OpenAnalysis(WindowModel& model, std::size_t option) {
    auto& switchboard = model.windowAs<frmSwitchboard>(WindowNames::frmSwitchboard);
    switchboard.OptChoice.at(option)->setChecked(true);
    switchboard.cmdOK->click();
    return model.windowAs<Entry>(QString::fromUtf8(Analyses()[option].choice.entryWindow));
}

// Each analysis renders its windows, starting and ending on the main window.
bool ShootOneSample(WindowModel& model, const QDir& folder);
bool ShootTwoSample(WindowModel& model, const QDir& folder);
bool ShootGeneticRatios(WindowModel& model, const QDir& folder);
// The six help windows, each opened from the main window's Help menu and cancelled again.
bool ShootHelp(WindowModel& model, const QDir& folder);
bool ShootContingency(WindowModel& model, const QDir& folder);
bool ShootCorrelation(WindowModel& model, const QDir& folder);
// The chart window with each analysis's chart, and the report window with its report, asked
// for from its results window after a worked example entered in the real windows.
bool ShootCharts(WindowModel& model, const QDir& folder);
// Each entry window right after a paste, as the README's quickest road describes it, and the
// one-sample and contingency results that follow; quickest-road.png, the README's picture,
// shows the one-sample entry window with its pasted column beside its results.
bool ShootQuickestRoad(WindowModel& model, const QDir& folder);

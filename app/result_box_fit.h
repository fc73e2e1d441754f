#pragma once

#include <QFont>

#include <vector>

class QLineEdit;
class QWidget;

// The smallest type a result is ever drawn in, in points, and how far it is ever condensed
// (percent of its normal width): below these a figure is no longer easy to read.
inline constexpr double kSmallestResultPointSize = 7.0;
inline constexpr int kNarrowestResultStretch = 75;

// The fonts to try, in turn, when a text does not fit in the design font: condensed step by
// step down to kNarrowestResultStretch, then smaller step by step at that width down to
// kSmallestResultPointSize.
std::vector<QFont> NarrowerFonts(const QFont& design);

// Keeps the whole of a result box's text in view, from its first character. A text that fits
// the box as laid out leaves the box as it is. A wider one first widens the box, and the panel
// behind it (a sibling of the box, or nullptr for none) with it, into the free room to its right
// (never over another control or past the window's edge); only where that room runs out is the text
// drawn condensed, then smaller, down to the limits above. The box goes back to its own size and
// type with every new text.
void KeepWholeTextInView(QLineEdit* box, QWidget* panel);

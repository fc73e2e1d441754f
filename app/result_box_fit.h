#pragma once

#include <QFont>

#include <functional>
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

// The first font of the ladder (the design font, then NarrowerFonts(design)) that fits, or the
// ladder's last where none does. Every font tried is loaded, which costs more than all the
// rest of a fit, so the fonts are not tried one by one: advances scale with the stretch and the
// pixel size, and from the text's overflow in the design font (its width over the width it has,
// above 1 when it does not fit) the first font that fits is predicted; only that one is tried,
// and the one before it where the prediction is close. A prediction that fails is corrected by
// a binary search over the narrower fonts, as is the whole ladder where there is no prediction
// (an overflow of 0: a text that may wrap, for one).
QFont FirstFittingFont(const QFont& design, double overflow,
                       const std::function<bool(const QFont&)>& fits);

// Keeps the whole of a result box's text in view, from its first character. A text that fits
// the box as laid out leaves the box as it is. A wider one first widens the box, and the panel
// behind it (a sibling of the box, or nullptr for none) with it, into the free room to its right
// (never over another control or past the window's edge); only where that room runs out is the text
// drawn condensed, then smaller, down to the limits above. The box goes back to its own size and
// type with every new text.
void KeepWholeTextInView(QLineEdit* box, QWidget* panel);

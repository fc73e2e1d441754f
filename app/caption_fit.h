#pragma once

class QAbstractButton;
class QGroupBox;
class QLabel;

// Keeps a caption whole in the room its control gives it, in every language: a text that fits
// keeps the control's own type and place; a longer one (a translated caption or verdict, as a
// rule) first takes the free room beside an option or a heading (a label alone on its line),
// and past that is drawn condensed step by step, then smaller, down to the legible floor of the
// result boxes (kSmallestResultPointSize, kNarrowestResultStretch). The fit is made whenever the
// control, or the surface behind it, is about to be drawn, and before a window is first shown, so
// every new text is fitted as it is first shown, and a text that fits again gets the control's
// own type and place back.
void KeepCaptionWhole(QLabel* label);
void KeepCaptionWhole(QAbstractButton* button);
void KeepCaptionWhole(QGroupBox* frame);

// Fits every caption of the window now, as drawing would: for a window about to be shown,
// measured or drawn off screen.
void FitCaptions(const class QWidget* window);

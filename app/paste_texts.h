#pragma once

// The sentences of the paste refusals and notes, in the user's language.

#include "stats/pasted_table.h"

#include <QString>

#include <initializer_list>

class QLineEdit;

// The whole sentence that refuses a paste, ending in "Nothing was entered.".
QString PasteRefusalText(const Pasted::Refusal& refusal);

// Shows the refusal of a paste and puts the focus back in the box pasted into.
void RefusePaste(QLineEdit* box, const Pasted::Refusal& refusal);

// For a paste of several values into a window that enters them: true, once the refusal has been
// shown, when one of the boxes holds text not yet entered, which the paste would drop unseen.
bool RefusedForTypedText(QLineEdit* pastedInto, std::initializer_list<const QLineEdit*> boxes);

// What a count label adds when a paste passed over a line of labels, given quoted.
QString PassedOverText(const QString& count, const std::string& labels);

// What a count of pairs adds while a pasted column of `values` X values (Y with `isY`) waits
// for its partner.
QString WaitingColumnText(const QString& count, std::size_t values, bool isY);

// What a grid shows when a paste passed over its first line, the first cell of each line, or both.
QString GridLabelsText(bool labelRow, bool labelColumn);

// The refusal of a typed number that holds a no-break or fixed-width space.
QString SpaceInNumberText(char32_t space);

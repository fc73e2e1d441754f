#pragma once

#include "stats/entry_messages.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

class QLineEdit;

// The number rules in the windows' own string type.
QString RoundedText(float x);
QString NumberText(std::int16_t n);
QString NumberText(float x);

// True, once the refusal has been shown and the focus put back in the box, when the box holds a
// no-break or fixed-width space (NumberRules::FixedSpaceIn), or a comma that the active comma
// rule refuses (NumberRules::EntryText): in English one that does not group thousands, where the
// decimal comma is read two marks. Every entry window asks this of each box before its number
// test, so that "25,7" or "1,2,3" is never read as another number.
bool RefusedForComma(QLineEdit* box);

// The box's text as the number test and the reading take it once it has passed the comma rule:
// its thousands groups taken out, or its decimal comma made a point.
std::string EntryTextOf(const QLineEdit* box);

// Reads the leading number of a box that has passed the comma rule and the number test, as
// EntryTextOf gives it, so that "1,024" reads as 1024 (or as 1.024 where the comma is decimal). A
// number beyond the single-precision range is refused with a message, the focus put back in the
// box, and std::nullopt returned.
std::optional<float> ReadLeadingValue(QLineEdit* box);

// One of the EntryMessages texts in the interface's language.
QString EntryMessageText(const char* message);

// Shows the message and puts the focus back in the box. An EntryMessages text, given as it is or
// as a refusal's message, is shown in the interface's language.
void RefuseEntry(QLineEdit* box, const char* message);
void RefuseEntry(QLineEdit* box, const QString& message);
// A message built by a core, such as the refusal of a paste (Pasted::AddAll).
void RefuseEntry(QLineEdit* box, const std::string& message);

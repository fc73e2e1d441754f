#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class QLineEdit;

// The number rules in the windows' own string type.
QString RoundedText(float x);
QString NumberText(std::int16_t n);
QString NumberText(float x);

// Messages every entry window gives in the same words.
namespace EntryMessages {
inline constexpr char kNotANumber[] = "Only numbers can be entered. Try again.";
inline constexpr char kInsufficient[] = "Insufficient data.";
inline constexpr char kTooLarge[] = "This number is too large to be used. Try again.";
inline constexpr char kSampleFull[] =
    "No more values can be entered: a sample holds at most 32767.";
} // namespace EntryMessages

// Reads the leading number of a box that has passed the number test. A number beyond the
// single-precision range is refused with a message, the focus put back in the box, and
// std::nullopt returned.
std::optional<float> ReadLeadingValue(QLineEdit* box);

// Shows the message and puts the focus back in the box.
void RefuseEntry(QLineEdit* box, const char* message);

#pragma once

#include "stats/translatable.h"

// Messages every entry window and analysis gives in the same words. Each text, in English, is
// also the message's key: the windows show it translated in the context "EntryMessages"
// (RefuseEntry).
namespace EntryMessages {
inline constexpr char kContext[] = "EntryMessages";
inline constexpr char kNotANumber[] =
    QT_TRANSLATE_NOOP("EntryMessages", "Only numbers can be entered. Try again.");
inline constexpr char kTooLarge[] =
    QT_TRANSLATE_NOOP("EntryMessages", "This number is too large to be used. Try again.");
inline constexpr char kSampleFull[] = QT_TRANSLATE_NOOP(
    "EntryMessages", "No more values can be entered: a sample holds at most 32767.");
inline constexpr char kMisplacedComma[] = QT_TRANSLATE_NOOP(
    "EntryMessages",
    "\".\" is the decimal point, and \",\" may only group thousands (as in 1,024). Try again.");
// The same refusal where the interface reads a decimal comma (NumberRules::CommaRule).
inline constexpr char kMisplacedDecimalComma[] = QT_TRANSLATE_NOOP(
    "EntryMessages",
    "Write one \",\" or one \".\" as the decimal point (as in 25,7 or 25.7), and thousands"
    " without a separator (as in 1024). Try again.");

// A text longer than a box can hold is refused whole rather than cut; %1 is the most characters
// the box holds.
inline constexpr char kTooLong[] = QT_TRANSLATE_NOOP(
    "EntryMessages",
    "A box holds at most %1 characters, and this text is longer. Nothing of it was entered.");
} // namespace EntryMessages

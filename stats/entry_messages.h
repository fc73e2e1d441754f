#pragma once

// Messages every entry window and analysis gives in the same words.
namespace EntryMessages {
inline constexpr char kNotANumber[] = "Only numbers can be entered. Try again.";
inline constexpr char kInsufficient[] = "Insufficient data.";
inline constexpr char kTooLarge[] = "This number is too large to be used. Try again.";
// A number that can be read, but whose powers would take a running total of the sample past
// the largest number that can be held (the total of fourth powers first): said so, since the
// same number may have been taken a moment before.
inline constexpr char kTotalsTooLarge[] =
    "This number would make the sample's totals too large to be used. Try again.";
inline constexpr char kSampleFull[] =
    "No more values can be entered: a sample holds at most 32767.";
inline constexpr char kMisplacedComma[] =
    "\".\" is the decimal point, and \",\" may only group thousands (as in 1,024). Try again.";
// The same refusal where the interface reads a decimal comma (NumberRules::CommaRule).
inline constexpr char kMisplacedDecimalComma[] =
    "Write one \",\" or one \".\" as the decimal point (as in 25,7 or 25.7), and thousands"
    " without a separator (as in 1024). Try again.";

// A text longer than a box can hold is refused whole rather than cut: kTooLongStart, the most
// characters the box holds, kTooLongEnd.
inline constexpr char kTooLongStart[] = "A box holds at most ";
inline constexpr char kTooLongEnd[] =
    " characters, and this text is longer. Nothing of it was entered.";
} // namespace EntryMessages

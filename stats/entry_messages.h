#pragma once

// Messages every entry window and analysis gives in the same words.
namespace EntryMessages {
inline constexpr char kNotANumber[] = "Only numbers can be entered. Try again.";
inline constexpr char kInsufficient[] = "Insufficient data.";
inline constexpr char kTooLarge[] = "This number is too large to be used. Try again.";
inline constexpr char kSampleFull[] =
    "No more values can be entered: a sample holds at most 32767.";
inline constexpr char kMisplacedComma[] =
    "\".\" is the decimal point, and \",\" may only group thousands (as in 1,024). Try again.";
} // namespace EntryMessages

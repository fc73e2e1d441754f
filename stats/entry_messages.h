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

// A paste is entered whole or not at all. Its refusal names the first line (and cell) at fault
// and quotes what it holds, as in: Line 7 holds "12,5": <reason>. Nothing was entered.
inline constexpr char kPastedNotANumber[] = "it is not a number";
inline constexpr char kPastedMisplacedComma[] =
    "\".\" is the decimal point, and \",\" may only group thousands (as in 1,024)";
inline constexpr char kPastedMisplacedDecimalComma[] =
    "write one \",\" or one \".\" as the decimal point (as in 25,7 or 25.7), and thousands"
    " without a separator (as in 1024)";
inline constexpr char kPastedTooLarge[] = "this number is too large to be used";
inline constexpr char kPastedTotalsTooLarge[] =
    "this number would make the sample's totals too large to be used";
inline constexpr char kPastedSampleFull[] = "a sample holds at most 32767 values";
inline constexpr char kPastedTooLongForBox[] = "it is longer than a box can hold";
inline constexpr char kPastedNothingEntered[] = "Nothing was entered.";
// "Line 3 is empty." or "Line 3, cell 2 is empty.", then kPastedNothingEntered.
inline constexpr char kPastedEmpty[] = "is empty";
// "Line 4 holds 3 cells where each line must hold 2.", then kPastedNothingEntered.
inline constexpr char kPastedCellsWhereEachLineHolds[] = "where each line must hold";

// A text longer than a box can hold is refused whole rather than cut: kTooLongStart, the most
// characters the box holds, kTooLongEnd.
inline constexpr char kTooLongStart[] = "A box holds at most ";
inline constexpr char kTooLongEnd[] =
    " characters, and this text is longer. Nothing of it was entered.";
} // namespace EntryMessages

#pragma once

// Reading typed numbers and writing results as text.
//
// The decimal point is always "." and the grouping character ",", whatever the process locale:
// nothing here goes through the C library's locale-dependent number routines. The minus sign
// U+2212, which word processors and PDFs write, is read as '-' wherever a sign may stand.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace NumberRules {

// True when the whole text reads as a number. Leading and trailing blanks (' ') are set aside;
// what remains must be an optional sign, digits with at most one '.' and at least one digit,
// then an optional exponent (E, e, D or d, an optional sign and at least one digit). A ',' may
// stand between two digits before the decimal point ("1,500", "1,5.2"), nowhere else.
bool IsNumberText(std::string_view text);

// Value of the number at the start of the text, after leading blanks: an optional sign, digits,
// an optional '.' with further digits and an optional exponent. Reading stops at the first
// character that cannot continue the number (a ',' among them), and an exponent letter without
// digits after it is not read. A text with no number at its start gives 0. The value is formed
// in double and rounded to float. std::nullopt only when its magnitude lies beyond the float
// range; values too small for a float round towards 0.
std::optional<float> LeadingValue(std::string_view text);

// Value of the whole text, grouping characters skipped ("1,500" gives 1500). std::nullopt when
// the text fails IsNumberText or its value lies beyond the float range.
std::optional<float> TextToSingle(std::string_view text);

// The entry rule that every entry window applies before it tests and reads a typed text, so that
// a comma is never misread: a text whose commas all separate groups of exactly three digits in
// the integer part ("1,024", "-12,345.6e2") gives the same text without them; a text without a
// comma gives itself; any other text holding a comma ("25,7", "1,2,3", ",5", "1,,024", "1.5,")
// gives std::nullopt.
std::optional<std::string> WithoutThousandsGroups(std::string_view text);

// How a comma in a typed or pasted number is read. The windows choose the rule from the language
// their texts are shown in (CommaRuleOf) and set it once at start-up (SetCommaRule); every entry
// rule below follows the rule set, which is GroupsThousands until then.
enum class CommaRule {
    // "." is the decimal point and "," may only group thousands: "1,024" is 1024.
    GroupsThousands,
    // A text with one "," and no "." reads the comma as the decimal point: "25,7" is 25.7 and
    // "1,024" is 1.024. "." stays the decimal point; both marks, or two commas, are refused.
    DecimalComma,
};

// DecimalComma for the languages whose writers use a decimal comma and whose interface the
// program has (Spanish, Portuguese, French, German), GroupsThousands for every other. The
// language is a code as "de", "pt_BR" or "fr-CA"; its region does not matter.
CommaRule CommaRuleOf(std::string_view language);

void SetCommaRule(CommaRule rule);
CommaRule ActiveCommaRule();

// The decimal-comma entry rule: a text with one comma and no "." gives the same text with the
// comma made a "." ("25,7" gives "25.7", ",5" gives ".5"); a text without a comma gives itself;
// a text holding both "," and ".", or more than one comma, gives std::nullopt.
std::optional<std::string> WithDecimalPoint(std::string_view text);

// The entry rule of the active comma rule (WithoutThousandsGroups or WithDecimalPoint): the text
// ready for the number test, or std::nullopt when its commas are refused.
std::optional<std::string> EntryText(std::string_view text);

// The first fixed-width or no-break space in the text (U+00A0, U+2007 to U+200A, U+202F), which
// some programs write between digit groups: no number holds one, and the user is told which.
std::optional<char32_t> FixedSpaceIn(std::string_view text);

// x rounded to two decimal places, halfway cases to the even last digit, then written as
// NumberText(float) writes it: 0.125f gives "0.12", 2.5f gives "2.5", -0.001f gives "0".
std::string RoundedText(float x);

// Decimal digits, with a leading '-' when negative.
std::string NumberText(std::int16_t n);

// Zero of either sign is "0". Otherwise the value is taken to 7 significant digits; when the
// power of ten of the first digit is from -4 to 6 it is written plainly ("0.0001234",
// "123456.8", "-0.25", "12"), else in exponent form ("1.234568E+07", "1E-05"), trailing zeros
// and a bare point dropped in both. x must be finite: that is asserted, and a release build
// writes "0" for infinities and NaN.
std::string NumberText(float x);

// x rounded to digitCount significant digits (1 to 17) and written as NumberText(float) writes
// it: SignificantText(5.0059, 4) gives "5.006", SignificantText(0.00001234, 3) "1.23E-05",
// SignificantText(2.5, 4) "2.5". x must be finite.
std::string SignificantText(double x, int digitCount);

// A figure of a results window written from its exact value x: correctly rounded, once, to two
// decimal places, or to seven significant digits where those are fewer (exponent form from
// 1E+07 up, as NumberText(float) writes); trailing zeros and a bare point dropped. A figure
// that is not 0 but whose two decimals would be 0 is written with two significant digits
// instead, plainly down to 0.0001 and in exponent form below ("0.0012", "-0.001", "1.2E-07"),
// so that no figure other than 0 is shown as "0". x must be finite.
std::string FigureText(double x);

// A figure held in single, as the chi-squared analyses hold theirs: RoundedText(x), with the
// same two significant digits where that would show a figure other than 0 as "0".
std::string SingleFigureText(float x);

// The shortest text that reads back as exactly x ("0.1", "1e+07", "-2.5e-05"): what a value
// taken back from a sample is shown as, so that entering it again stores the same single.
// x must be finite.
std::string ShortestText(float x);

// Any other argument type would reach the two overloads above only through a conversion; make
// the caller state which text it wants instead.
template <typename T> std::string NumberText(T) = delete;

} // namespace NumberRules

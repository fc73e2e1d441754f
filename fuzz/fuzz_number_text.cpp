// Fuzz target for reading typed text: IsNumberText, LeadingValue and TextToSingle.
//
// Any byte string may reach these rules from a text box. Each is checked against an
// independent statement of what it should do: a POSIX regular expression for the shape of a
// number, and the C library's strtod (in the "C" locale) for its value.

#include "fuzz/property.h"
#include "stats/number_rules.h"

#include <regex.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

// A compiled POSIX extended expression, matched against a byte range that may hold NULs.
class Pattern {
public:
    explicit Pattern(const char* expression) {
        if (regcomp(&compiled_, expression, REG_EXTENDED) != 0)
            std::abort();
    }
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;
    ~Pattern() { regfree(&compiled_); }

    // Length of the longest match at the start of the text, or nullopt.
    std::optional<std::size_t> matchAtStart(std::string_view text) const {
        // A terminated copy: the sanitizer's check of regexec reads up to a NUL.
        const std::string subject(text);
        regmatch_t match[1];
        match[0].rm_so = 0;
        match[0].rm_eo = static_cast<regoff_t>(subject.size());
        if (regexec(&compiled_, subject.c_str(), 1, match, REG_STARTEND) != 0 ||
            match[0].rm_so != 0)
            return std::nullopt;
        return static_cast<std::size_t>(match[0].rm_eo);
    }

private:
    regex_t compiled_{};
};

// A sign: '+', '-' or the minus sign U+2212 (in UTF-8) that word processors write.
constexpr char kSign[] = "([+-]|\xE2\x88\x92)";

// A whole number text: blanks, a sign, digits grouped by ',' before an optional point (or a
// point and digits), an optional exponent, blanks.
const Pattern& WholeNumber() {
    static const Pattern pattern((std::string("^ *") + kSign +
                                  "?([0-9]+(,[0-9]+)*(\\.[0-9]*)?|\\.[0-9]+)([EeDd]" + kSign +
                                  "?[0-9]+)? *$")
                                     .c_str());
    return pattern;
}

// The number a leading read takes: the same without grouping, anchored at the start only.
const Pattern& LeadingNumber() {
    static const Pattern pattern(
        (std::string("^ *") + kSign + "?([0-9]+\\.?[0-9]*|\\.[0-9]+)([EeDd]" + kSign + "?[0-9]+)?")
            .c_str());
    return pattern;
}

// The float the C library reads from a number written without grouping or blanks, the
// exponent letter made 'e'; nullopt when it lies beyond the float range.
std::optional<float> ReferenceValue(std::string_view number) {
    std::string plain;
    for (std::size_t i = 0; i < number.size(); ++i) {
        const char c = number[i];
        if (number.substr(i, 3) == "\xE2\x88\x92") {
            plain.push_back('-');
            i += 2;
        } else if (c != ' ' && c != ',') {
            plain.push_back(c == 'D' || c == 'd' ? 'e' : c);
        }
    }
    if (plain.empty())
        return 0.0f;
    const auto value = static_cast<float>(std::strtod(plain.c_str(), nullptr));
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

bool SameValue(std::optional<float> a, std::optional<float> b) {
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

bool FiniteWhenPresent(std::optional<float> value) {
    return !value || std::isfinite(*value);
}

void CheckNumberTest(std::string_view text) {
    const bool isNumber = NumberRules::IsNumberText(text);
    Require(isNumber == WholeNumber().matchAtStart(text).has_value(),
            "IsNumberText accepts exactly the number texts", text);

    const std::optional<float> whole = NumberRules::TextToSingle(text);
    Require(FiniteWhenPresent(whole), "TextToSingle never gives an infinity or NaN", text);
    if (!isNumber) {
        Require(!whole, "TextToSingle refuses a text that IsNumberText refuses", text);
        return;
    }
    // A number text is refused only when its value lies beyond the float range.
    Require(SameValue(whole, ReferenceValue(text)),
            "TextToSingle gives the full value of a number text, or nullopt beyond the range",
            text);
}

void CheckLeadingValue(std::string_view text) {
    const std::optional<float> leading = NumberRules::LeadingValue(text);
    Require(FiniteWhenPresent(leading), "LeadingValue never gives an infinity or NaN", text);

    const std::optional<std::size_t> length = LeadingNumber().matchAtStart(text);
    const std::string_view number = length ? text.substr(0, *length) : std::string_view();
    Require(SameValue(leading, ReferenceValue(number)),
            "LeadingValue reads the leading number only (0 when there is none)", text);

    // Digits in memory just past the text's end must not be read.
    std::string padded(text);
    padded += "7.5e+3";
    const std::string_view view(padded.data(), text.size());
    Require(SameValue(leading, NumberRules::LeadingValue(view)),
            "LeadingValue never reads past the end of its text", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckNumberTest(text);
    CheckLeadingValue(text);
    return 0;
}

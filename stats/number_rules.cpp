#include "stats/number_rules.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

namespace NumberRules {

namespace {

constexpr std::string_view kMinusSign = "\xE2\x88\x92"; // U+2212 in UTF-8

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsExponentLetter(char c) {
    return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}
// The length of the sign at text[i]: 1 for '+' and '-', 3 for the minus sign U+2212 that word
// processors and PDFs write, read as '-'; 0 for no sign.
std::size_t SignLength(std::string_view text, std::size_t i) {
    if (i >= text.size())
        return 0;
    if (text[i] == '+' || text[i] == '-')
        return 1;
    return text.substr(i, 3) == kMinusSign ? 3 : 0;
}

// A decimal number as read from text: the value is digits x 10^scale, with the leading zeros
// of digits already dropped (so an empty digits means zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    long long scale = 0;
};

// Reads the number at the start of text (after blanks) in the shape LeadingValue describes.
// Anything that is not a number reads as zero.
Decimal ScanLeading(std::string_view text) {
    Decimal num;
    std::size_t i = 0;
    const std::size_t end = text.size();
    while (i < end && text[i] == ' ') {
        ++i;
    }
    if (const std::size_t sign = SignLength(text, i)) {
        num.negative = text[i] != '+';
        i += sign;
    }
    bool anyDigit = false;
    auto takeDigits = [&](bool fraction) {
        while (i < end && IsDigit(text[i])) {
            anyDigit = true;
            if (!num.digits.empty() || text[i] != '0') {
                num.digits.push_back(text[i]);
            }
            if (fraction) {
                --num.scale;
            }
            ++i;
        }
    };
    takeDigits(false);
    if (i < end && text[i] == '.') {
        ++i;
        takeDigits(true);
    }
    if (!anyDigit) {
        return Decimal{};
    }
    if (i < end && IsExponentLetter(text[i])) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (const std::size_t sign = SignLength(text, j)) {
            negativeExponent = text[j] != '+';
            j += sign;
        }
        if (j < end && IsDigit(text[j])) {
            // Saturate: past this size the exponent puts the value outside the double range
            // whatever digits a text box can hold before it, so its exact size no longer
            // matters.
            constexpr long long cap = 1'000'000'000;
            long long exponent = 0;
            while (j < end && IsDigit(text[j])) {
                if (exponent < cap) {
                    exponent = exponent * 10 + (text[j] - '0');
                }
                ++j;
            }
            num.scale += negativeExponent ? -exponent : exponent;
        }
    }
    return num;
}

// The decimal rounded to double, then to float; std::nullopt when the float is infinite.
std::optional<float> ToSingle(const Decimal& num) {
    const float zero = num.negative ? -0.0f : 0.0f;
    if (num.digits.empty()) {
        return zero;
    }
    // Power of ten of the first significant digit. Doubles reach from about 1e-324 to 1.8e308,
    // so beyond these bounds the outcome is known without converting.
    const long long leadExponent = num.scale + static_cast<long long>(num.digits.size()) - 1;
    if (leadExponent > 400) {
        return std::nullopt;
    }
    if (leadExponent < -400) {
        return zero;
    }
    std::string buffer = num.digits;
    buffer += 'e';
    buffer += std::to_string(num.scale);
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(buffer.data(), buffer.data() + buffer.size(), value);
    assert(ptr == buffer.data() + buffer.size());
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        if (leadExponent > 0) {
            return std::nullopt;
        }
        return zero;
    }
    const float single = static_cast<float>(value);
    if (std::isinf(single)) {
        return std::nullopt;
    }
    return num.negative ? -single : single;
}

// The integer nearest to s, the even one when s lies exactly halfway. Written out rather than
// left to the current floating-point rounding mode.
double RoundHalfEven(double s) {
    const double below = std::floor(s);
    const double fraction = s - below; // exact: both are doubles of like magnitude
    if (fraction > 0.5) {
        return below + 1.0;
    }
    if (fraction < 0.5) {
        return below;
    }
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

} // namespace

bool IsNumberText(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && text[begin] == ' ') {
        ++begin;
    }
    while (end > begin && text[end - 1] == ' ') {
        --end;
    }
    std::size_t i = begin;
    i += SignLength(text.substr(0, end), i);
    const std::size_t mantissaBegin = i;
    bool anyDigit = false;
    bool seenPoint = false;
    for (; i < end; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            anyDigit = true;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else if (c == ',' && !seenPoint && i > mantissaBegin && IsDigit(text[i - 1]) &&
                   i + 1 < end && IsDigit(text[i + 1])) {
            // Grouping between two digits of the integer part.
        } else {
            break;
        }
    }
    if (!anyDigit) {
        return false;
    }
    if (i < end && IsExponentLetter(text[i])) {
        ++i;
        i += SignLength(text.substr(0, end), i);
        if (i == end || !IsDigit(text[i])) {
            return false;
        }
        while (i < end && IsDigit(text[i])) {
            ++i;
        }
    }
    return i == end;
}

std::optional<float> LeadingValue(std::string_view text) {
    return ToSingle(ScanLeading(text));
}

namespace {

std::string WithoutCommas(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text) {
        if (c != ',') {
            kept.push_back(c);
        }
    }
    return kept;
}

} // namespace

std::optional<float> TextToSingle(std::string_view text) {
    if (!IsNumberText(text)) {
        return std::nullopt;
    }
    // With the grouping characters gone, a number text is one leading number from end to end.
    return LeadingValue(WithoutCommas(text));
}

namespace {

// True when the run of digits and commas is 1 to 3 digits, then groups of a comma and 3 digits.
bool IsThousandsGrouping(std::string_view run) {
    std::size_t groupLength = 0;
    bool firstGroup = true;
    for (const char c : run) {
        if (c == ',') {
            if (groupLength == 0 || (!firstGroup && groupLength != 3)) {
                return false;
            }
            firstGroup = false;
            groupLength = 0;
        } else {
            ++groupLength;
            if (groupLength > 3) {
                return false;
            }
        }
    }
    return groupLength == 3;
}

} // namespace

std::optional<std::string> WithoutThousandsGroups(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    i += SignLength(text, i);
    const std::size_t integerBegin = i;
    while (i < text.size() && (IsDigit(text[i]) || text[i] == ',')) {
        ++i;
    }
    const std::string_view integerPart = text.substr(integerBegin, i - integerBegin);
    const bool grouped = integerPart.find(',') != std::string_view::npos;
    if (text.find(',', i) != std::string_view::npos ||
        (grouped && !IsThousandsGrouping(integerPart))) {
        return std::nullopt;
    }
    return WithoutCommas(text);
}

namespace {

// Set once at start-up, before any window reads a number; atomic so that a reading on another
// thread never sees a torn value.
std::atomic<CommaRule> activeCommaRule{CommaRule::GroupsThousands};

} // namespace

CommaRule CommaRuleOf(std::string_view language) {
    const std::string_view base = language.substr(0, language.find_first_of("_-.@"));
    constexpr std::array<std::string_view, 4> decimalComma{"de", "es", "fr", "pt"};
    return std::find(decimalComma.begin(), decimalComma.end(), base) != decimalComma.end()
               ? CommaRule::DecimalComma
               : CommaRule::GroupsThousands;
}

void SetCommaRule(CommaRule rule) {
    activeCommaRule.store(rule, std::memory_order_relaxed);
}

CommaRule ActiveCommaRule() {
    return activeCommaRule.load(std::memory_order_relaxed);
}

std::optional<std::string> WithDecimalPoint(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::string(text);
    if (text.find(',', comma + 1) != std::string_view::npos ||
        text.find('.') != std::string_view::npos)
        return std::nullopt;
    std::string pointed(text);
    pointed[comma] = '.';
    return pointed;
}

std::optional<std::string> EntryText(std::string_view text) {
    return ActiveCommaRule() == CommaRule::DecimalComma ? WithDecimalPoint(text)
                                                        : WithoutThousandsGroups(text);
}

std::optional<char32_t> FixedSpaceIn(std::string_view text) {
    // U+00A0 no-break space (C2 A0), U+2007 figure, U+2008 punctuation, U+2009 thin, U+200A hair
    // and U+202F narrow no-break space (E2 80 87 to 8A, E2 80 AF).
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        if (byte(i) == 0xC2 && byte(i + 1) == 0xA0)
            return U'\u00A0';
        if (byte(i) == 0xE2 && i + 2 < text.size() && byte(i + 1) == 0x80) {
            const unsigned char last = byte(i + 2);
            if ((last >= 0x87 && last <= 0x8A) || last == 0xAF)
                return static_cast<char32_t>(0x2000 + (last - 0x80));
        }
    }
    return std::nullopt;
}

std::string RoundedText(float x) {
    assert(std::isfinite(x));
    if (!std::isfinite(x)) {
        return "0";
    }
    const double hundredths = RoundHalfEven(static_cast<double>(x) * 100.0);
    return NumberText(static_cast<float>(hundredths / 100.0));
}

std::string NumberText(std::int16_t n) {
    return std::to_string(n);
}

std::string NumberText(float x) {
    return SignificantText(static_cast<double>(x), 7);
}

std::string SignificantText(double x, int digitCount) {
    assert(std::isfinite(x));
    assert(digitCount >= 1 && digitCount <= 17);
    if (x == 0.0 || !std::isfinite(x)) {
        return "0";
    }
    // "-d.dddddde+XX": the value rounded to digitCount significant digits, exponent taken after
    // rounding.
    char buffer[40];
    const auto [last, ec] = std::to_chars(buffer, buffer + sizeof buffer, x,
                                          std::chars_format::scientific, digitCount - 1);
    assert(ec == std::errc());
    (void)ec;
    const std::string_view sci(buffer, static_cast<std::size_t>(last - buffer));

    const bool negative = sci.front() == '-';
    const std::size_t first = negative ? 1 : 0;
    const std::size_t e = sci.find('e');
    std::string digits;
    digits += sci[first];
    digits += sci.substr(first + 2, e - first - 2);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    int exponent = 0;
    std::from_chars(sci.data() + e + 2, sci.data() + sci.size(), exponent);
    if (sci[e + 1] == '-') {
        exponent = -exponent;
    }

    std::string out = negative ? "-" : "";
    if (exponent >= -4 && exponent <= 6) {
        if (exponent >= 0) {
            const auto integerLength = static_cast<std::size_t>(exponent) + 1;
            out += digits.substr(0, integerLength);
            if (digits.size() > integerLength) {
                out += '.';
                out += digits.substr(integerLength);
            } else {
                out.append(integerLength - digits.size(), '0');
            }
        } else {
            out += "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        }
        return out;
    }
    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        out += digits.substr(1);
    }
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) {
        out += '0';
    }
    out += std::to_string(magnitude);
    return out;
}

namespace {

// The power of ten of the first digit of x (not 0) once x is rounded to seven significant
// digits.
int ExponentAtSevenDigits(double x) {
    char buffer[40];
    const auto [last, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 6);
    assert(ec == std::errc());
    (void)ec;
    const std::string_view sci(buffer, static_cast<std::size_t>(last - buffer));
    const std::size_t e = sci.find('e');
    int exponent = 0;
    std::from_chars(sci.data() + e + 2, sci.data() + sci.size(), exponent);
    return sci[e + 1] == '-' ? -exponent : exponent;
}

// The figure's two decimals, trailing zeros and a bare point dropped; "" when they are all 0.
std::string TwoDecimals(double x) {
    char buffer[340];
    const auto [last, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 2);
    assert(ec == std::errc());
    (void)ec;
    std::string text(buffer, last);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    if (text == "-" || text == "-0" || text.empty() || text == "0")
        return {};
    return text;
}

} // namespace

std::string FigureText(double x) {
    assert(std::isfinite(x));
    if (x == 0.0 || !std::isfinite(x))
        return "0";
    // From 100000 up, seven significant digits leave fewer than two decimals.
    if (ExponentAtSevenDigits(x) >= 5)
        return SignificantText(x, 7);
    std::string text = TwoDecimals(x);
    return text.empty() ? SignificantText(x, 2) : text;
}

std::string SingleFigureText(float x) {
    std::string text = RoundedText(x);
    if (text == "0" && x != 0.0f && std::isfinite(x))
        return SignificantText(static_cast<double>(x), 2);
    return text;
}

std::string ShortestText(float x) {
    assert(std::isfinite(x));
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, x);
    return std::string(text, written.ptr);
}

} // namespace NumberRules

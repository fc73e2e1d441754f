// Fuzz target for writing results: NumberText and RoundedText of a float, NumberText of a
// 16-bit count.
//
// The first four bytes of the input are the float's bits (so zeros of both signs, subnormals,
// the largest values, infinities and NaNs all occur), the first two the count's. Every text
// must be one the number test accepts, written in the plain or exponent form the display rule
// gives, and read back within the rounding it promises. The digits are checked against the C
// library's printf.

#include "stats/number_rules.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* property, float x, const std::string& text) {
    std::fprintf(stderr, "property failed: %s\nvalue %.9g (%a), text \"%s\"\n", property,
                 static_cast<double>(x), static_cast<double>(x), text.c_str());
    std::abort();
}

void Require(bool holds, const char* property, float x, const std::string& text) {
    if (!holds)
        Fail(property, x, text);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

double Read(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

// The parts of a written number: sign, integer digits, fraction digits, exponent.
struct Written {
    bool negative = false;
    std::string integer;
    std::string fraction;
    bool exponentForm = false;
    std::string exponentDigits;
    int exponent = 0;
};

// Splits a text of the form -?digits(.digits)?(E[+-]digits)?; false for any other text.
bool Split(const std::string& text, Written& w) {
    std::size_t i = 0;
    w.negative = i < text.size() && text[i] == '-';
    if (w.negative)
        ++i;
    while (i < text.size() && IsDigit(text[i]))
        w.integer += text[i++];
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i]))
            w.fraction += text[i++];
        if (w.fraction.empty())
            return false;
    }
    if (i < text.size() && text[i] == 'E') {
        w.exponentForm = true;
        if (++i >= text.size() || (text[i] != '+' && text[i] != '-'))
            return false;
        const bool negativeExponent = text[i++] == '-';
        while (i < text.size() && IsDigit(text[i]))
            w.exponentDigits += text[i++];
        if (w.exponentDigits.empty())
            return false;
        w.exponent = std::atoi(w.exponentDigits.c_str()) * (negativeExponent ? -1 : 1);
    }
    return i == text.size() && !w.integer.empty();
}

// Power of ten of the first significant digit of a nonzero written number.
int DecimalExponent(const Written& w) {
    if (w.exponentForm)
        return w.exponent;
    if (w.integer != "0")
        return static_cast<int>(w.integer.size()) - 1;
    const std::size_t firstNonZero = w.fraction.find_first_not_of('0');
    return -static_cast<int>(firstNonZero) - 1;
}

// The shape every written float shares: zero is "0", otherwise at most 7 significant digits
// without trailing zeros after a point, plain form exactly for decimal exponents -4 to 6, and
// an exponent of at least two digits.
void CheckShape(float x, const std::string& text, const char* what) {
    Require(NumberRules::IsNumberText(text), what, x, text);
    Written w;
    Require(Split(text, w), "a written float is plain or exponent form, nothing else", x, text);
    if (Read(text) == 0.0) {
        Require(text == "0", "zero of either sign is written 0", x, text);
        return;
    }
    Require(w.integer.size() == 1 || w.integer[0] != '0', "no leading zeros", x, text);
    Require(w.fraction.empty() || w.fraction.back() != '0', "no trailing zeros after a point", x,
            text);
    std::string digits = w.integer + w.fraction;
    digits.erase(0, digits.find_first_not_of('0'));
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    Require(digits.size() <= 7, "at most 7 significant digits", x, text);
    const int exponent = DecimalExponent(w);
    Require(w.exponentForm == (exponent < -4 || exponent > 6),
            "plain form exactly for decimal exponents -4 to 6", x, text);
    if (w.exponentForm) {
        Require(w.integer.size() == 1 && w.integer != "0", "one digit before the point", x, text);
        Require(w.exponentDigits.size() >= 2 &&
                    (w.exponentDigits.size() == 2 || w.exponentDigits[0] != '0'),
                "an exponent of at least two digits, no more than it needs", x, text);
    }
}

// x taken to 7 significant digits, as printf writes it.
double SevenDigits(double x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6e", x);
    return std::strtod(buffer, nullptr);
}

void CheckNumberText(float x) {
    const std::string text = NumberRules::NumberText(x);
    CheckShape(x, text, "NumberText writes a text the number test accepts");
    Require(Read(text) == SevenDigits(static_cast<double>(x)),
            "NumberText writes the value to 7 significant digits", x, text);
    const std::optional<float> back = NumberRules::TextToSingle(text);
    Require(back.has_value() && std::isfinite(*back), "NumberText reads back as a float", x, text);
}

void CheckRoundedText(float x) {
    const std::string text = NumberRules::RoundedText(x);
    CheckShape(x, text, "RoundedText writes a text the number test accepts");
    // Hundredths rounded half to even in double, the rounded value held as a float.
    const double hundredths = std::nearbyint(static_cast<double>(x) * 100.0);
    const auto rounded = static_cast<float>(hundredths / 100.0);
    Require(text == NumberRules::NumberText(rounded),
            "RoundedText writes x rounded to two places, halfway to even", x, text);
    Written w;
    Split(text, w);
    Require(w.exponentForm || w.fraction.size() <= 2, "at most two decimals in plain form", x,
            text);
    // Within half a hundredth, then half the seventh significant digit, then float rounding.
    const double value = Read(text);
    const double tolerance =
        0.005 + 5e-7 * std::fabs(value) +
        2.0 * static_cast<double>(std::nextafter(std::fabs(x), INFINITY) - std::fabs(x));
    Require(std::fabs(value - static_cast<double>(x)) <= tolerance,
            "RoundedText reads back within its rounding", x, text);
}

void CheckCount(std::int16_t n) {
    const std::string text = NumberRules::NumberText(n);
    Require(NumberRules::IsNumberText(text), "NumberText of a count passes the number test", 0.0f,
            text);
    const std::size_t first = n < 0 ? 1 : 0;
    Require(text.size() > first && text.find_first_not_of("0123456789", first) == std::string::npos,
            "NumberText of a count is digits, with '-' only when negative", 0.0f, text);
    Require(text.size() == first + 1 || text[first] != '0', "no leading zeros in a count", 0.0f,
            text);
    Require(std::strtol(text.c_str(), nullptr, 10) == n, "NumberText of a count reads back", 0.0f,
            text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    unsigned char bytes[4] = {};
    std::memcpy(bytes, data, size < 4 ? size : 4);
    float x = 0;
    std::memcpy(&x, bytes, sizeof x);
    std::int16_t n = 0;
    std::memcpy(&n, bytes, sizeof n);

    CheckCount(n);
    if (!std::isfinite(x))
        return 0; // no result box is ever given an infinity or NaN
    CheckNumberText(x);
    CheckRoundedText(x);
    return 0;
}

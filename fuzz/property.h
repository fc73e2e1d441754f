#pragma once

// What every fuzz target does when a property fails: says which, with the input written out
// byte by byte (printable ASCII as it is, anything else as \xNN), and aborts, so that libFuzzer
// keeps the input.

#include <cstdio>
#include <cstdlib>
#include <string_view>

[[noreturn]] inline void Fail(const char* property, std::string_view text) {
    std::fprintf(stderr, "property failed: %s\ntext (%zu bytes): \"", property, text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\')
            std::fputc(byte, stderr);
        else
            std::fprintf(stderr, "\\x%02x", byte);
    }
    std::fputs("\"\n", stderr);
    std::abort();
}

inline void Require(bool holds, const char* property, std::string_view text) {
    if (!holds)
        Fail(property, text);
}

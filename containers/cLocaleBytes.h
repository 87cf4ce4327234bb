#pragma once
// Character classes and letter case of the C locale on the byte value, the
// same whatever locale the host or the tool has set: option words and
// keywords are ASCII, and a locale must not change what they match.

#include <cstddef>

constexpr bool isWhiteByte(char c) {
    const auto v = static_cast<unsigned char>(c);
    return v == 0x20 || (v >= 0x09 && v <= 0x0D);
}

constexpr char upperCaseByte(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether the two texts are equal once both are upper-cased.
constexpr bool equalsAnyCase(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
        if (upperCaseByte(*a) != upperCaseByte(*b)) return false;
    return *a == *b;
}

// Whether needle occurs anywhere in text once both are upper-cased; the
// empty needle occurs in every text.
constexpr bool containsAnyCase(const char* text, const char* needle) {
    for (; ; ++text) {
        std::size_t i = 0;
        while (needle[i] != '\0' && upperCaseByte(text[i]) == upperCaseByte(needle[i])) ++i;
        if (needle[i] == '\0') return true;
        if (*text == '\0') return false;
    }
}

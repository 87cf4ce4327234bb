#pragma once
// The lines of one record, numbered as in the file, and the fixed-column and
// token fields the parsers read from them. Every failure is a molfileError_c
// that names the line and the field.

#include <cstddef>
#include <string>
#include <string_view>

#include "converter/molfile/plainDecimal.h"

namespace molfile_n {

class molfileLines_c {
public:
    molfileLines_c(const std::string& text, size_t firstLine);

    bool atEnd() const { return position_ >= text_.size(); }
    // The next line, without its line end. At the end of the record it throws
    // an error naming what was expected there.
    std::string_view next(std::string_view expected);
    // The same for the item-th of count lines of a block: "atom 3 of 9" is
    // made only for the error.
    std::string_view next(std::string_view kind, size_t item, size_t count);
    // File line number of the line next() returned last.
    size_t line() const { return line_; }

private:
    const std::string& text_;
    size_t position_ = 0;
    size_t line_;
};

// Blank-trimmed text.
inline std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Columns [begin, begin + width) of line with blanks trimmed; whatever part of
// them the line holds (an empty text when it ends before them).
inline std::string_view column(std::string_view line, size_t begin, size_t width) {
    if (begin >= line.size())
        return {};
    return trimmed(line.substr(begin, width));
}

// An optional sign and one to nine digits, as the fixed-column fields hold
// them: no int overflows. Other texts are left to the general reading, which
// also tells what is wrong with them.
inline bool shortWholeNumber(std::string_view text, int& value) {
    const size_t at = text[0] == '-' || text[0] == '+' ? 1 : 0;
    if (text.size() == at || text.size() - at > 9)
        return false;
    int magnitude = 0;
    for (size_t k = at; k < text.size(); ++k) {
        const unsigned digit = unsigned(static_cast<unsigned char>(text[k])) - unsigned('0');
        if (digit > 9)
            return false;
        magnitude = magnitude * 10 + int(digit);
    }
    value = text[0] == '-' ? -magnitude : magnitude;
    return true;
}

// Field names are views: they become texts only in an error, so that reading
// a field makes no text of its name. The readers below are inline for the
// usual field and hand every other text to the general readings after them.

// A whole number, optionally signed; an empty text is emptyValue.
int parseInt(std::string_view text, size_t line, std::string_view field, int emptyValue = 0);
// The general readings of parseIntIn and parseDouble: any text, and the error.
int parseIntInAnyForm(std::string_view text, int low, int high, size_t line, std::string_view field,
                      int emptyValue);
double parseDoubleInAnyForm(std::string_view text, size_t line, std::string_view field);

// parseInt that also insists on [low, high].
inline int parseIntIn(std::string_view text, int low, int high, size_t line, std::string_view field,
                      int emptyValue = 0) {
    const std::string_view digits = trimmed(text);
    int value = 0;
    if (!digits.empty() && shortWholeNumber(digits, value) && value >= low && value <= high)
        return value;
    return parseIntInAnyForm(text, low, high, line, field, emptyValue);
}

// A finite decimal number; an empty text is an error.
inline double parseDouble(std::string_view text, size_t line, std::string_view field) {
    double value = 0;
    if (plainDecimal(trimmed(text), value))
        return value;
    return parseDoubleInAnyForm(text, line, field);
}

}  // namespace molfile_n

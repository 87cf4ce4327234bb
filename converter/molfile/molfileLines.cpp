/*
 * Cuts a record into lines, counting file lines so that every error names its line, and parses
 * integer and decimal fields. Blank integer fields take the caller's default; decimals must be
 * present and finite.
 */
#include "converter/molfile/molfileLines.h"

#include <charconv>
#include <cmath>

#include "converter/molfile/molfile.h"

namespace molfile_n {

namespace {

// A field's text in an error, at most 40 bytes of it, escaped by printable()
// so that a binary file gives a readable message.
std::string quoted(std::string_view text) { return "'" + printable(text, 40) + "'"; }

}  // namespace

// line_ counts the lines already handed out, so it starts one below firstLine and the first next()
// returns line firstLine.
molfileLines_c::molfileLines_c(const std::string& text, size_t firstLine)
    : text_(text), line_(firstLine - 1) {}

std::string_view molfileLines_c::next(std::string_view expected) {
    // The error names line_ + 1, the line the reader looked for past the record's end.
    if (atEnd())
        throw molfileError_c(line_ + 1, std::string(expected), "missing: the record ends here");
    size_t end = text_.find('\n', position_);
    if (end == std::string::npos)
        end = text_.size();
    std::string_view result(text_.data() + position_, end - position_);
    position_ = end + 1;
    ++line_;
    return result;
}

std::string_view molfileLines_c::next(std::string_view kind, size_t item, size_t count) {
    // At the record's end the field name gains the item's place, as in atom 3 of 5.
    if (atEnd())
        return next(std::string(kind) + " " + std::to_string(item) + " of " + std::to_string(count));
    return next(kind);
}

int parseInt(std::string_view text, size_t line, std::string_view field, int emptyValue) {
    text = trimmed(text);
    if (text.empty())
        return emptyValue;
    int value = 0;
    if (shortWholeNumber(text, value))
        return value;
    std::string_view digits = text;
    // from_chars takes no leading '+', so it is dropped here; a lone '+' leaves nothing and fails
    // below.
    if (digits.front() == '+')
        digits.remove_prefix(1);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range)
        throw molfileError_c(line, std::string(field), quoted(text) + " is out of range");
    // A trailing rest such as '12a' leaves end short of the text's end and is refused.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
        throw molfileError_c(line, std::string(field), quoted(text) + " is not a whole number");
    return value;
}

int parseIntInAnyForm(std::string_view text, int low, int high, size_t line, std::string_view field,
                      int emptyValue) {
    // A blank field stands for emptyValue; when that is out of range the
    // field must not be blank, and the message says so, not the stand-in.
    if (trimmed(text).empty() && (emptyValue < low || emptyValue > high))
        throw molfileError_c(line, std::string(field), "empty");
    int value = parseInt(text, line, field, emptyValue);
    // With low 0, high 3 and the text ' 5', this throws '5 is not in 0..3'.
    if (value < low || value > high)
        throw molfileError_c(line, std::string(field),
                             std::to_string(value) + " is not in " + std::to_string(low) + ".." +
                                 std::to_string(high));
    return value;
}

double parseDoubleInAnyForm(std::string_view text, size_t line, std::string_view field) {
    text = trimmed(text);
    if (text.empty())
        throw molfileError_c(line, std::string(field), "missing");
    double value = 0;
    std::string_view digits = text;
    if (digits.front() == '+')
        digits.remove_prefix(1);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                        std::chars_format::fixed | std::chars_format::scientific);
    // from_chars also reads 'inf' and 'nan', which isfinite then refuses; values too large for a
    // double fail through the error code.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        throw molfileError_c(line, std::string(field), quoted(text) + " is not a number");
    return value;
}

}  // namespace molfile_n

#pragma once
// Coordinates in molfiles are short decimal texts ("-1.2345"); reading them
// through the C library's general conversion costs more than the rest of the
// atom line. This reads the plain ones directly, to the very double the
// general conversion gives, and leaves every other text to it.

#include <string_view>

namespace molfile_n {

// text is an optional sign, then digits with at most one '.' among them (at
// least one digit, no exponent), whose digits, read as one whole number, stay
// at or below 2^53 and count at most 18: value becomes that number divided by
// ten to the power of the digits after the point. Both operands are exact
// doubles and the quotient is rounded once, to nearest, so value is the
// correctly rounded one, as strtod gives. Any other text returns false and
// leaves value alone.
bool plainDecimal(std::string_view text, double& value);

}  // namespace molfile_n

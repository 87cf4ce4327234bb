#pragma once
// Messages to the user on standard error.

#include <string>
#include <string_view>

namespace converter_n {

// Text from the input (titles, IDs, fields, file names) as a message may show
// it: control bytes, NUL among them, and bytes outside ASCII written as \xHH,
// so that a message is one line of printable text and nothing cuts it short.
// At most limit bytes of text are shown, then "...".
std::string printable(std::string_view text, size_t limit = std::string_view::npos);

// Tells a problem on standard error, prefixed with the tool's name.
void tell(std::string_view message);

}  // namespace converter_n

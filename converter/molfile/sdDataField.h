#pragma once
// The data fields an SD record carries after its molfile.

#include <string>
#include <string_view>

namespace molfile_n {

// The first line of the data field name in an SD record's text (its lines up
// to the "$$$$" line): the line after the first header line, after "M  END",
// that starts with '>' and holds "<name>". Empty when the record has no such
// field or the field no line.
std::string dataFieldValue(std::string_view recordText, std::string_view name);

}  // namespace molfile_n

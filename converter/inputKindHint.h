#pragma once
// What a record that is no molfile may be instead, for the message of a
// write that cannot parse it: users give write InChI text or SMILES, as other
// converters take them.

#include <string>

namespace converter_n {

// A hint to append to the parse error of the number-th record of an input
// (from 1), whose text is text; empty when there is nothing to say.
std::string inputKindHint(const std::string& text, size_t number);

}  // namespace converter_n

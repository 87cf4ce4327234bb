#pragma once
// The inputs of a command: the files named, or standard input for none or
// "-", each whole or, for a shard, the part of it that the shard converts.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace converter_n {

struct inputPart_c {
    std::string name;  // a file, or "-" for standard input
    // Only the bytes [begin, end) of the file, which start a record.
    bool whole = true;
    uint64_t begin = 0, end = 0;
    // The records and lines of the file before begin, which the record
    // readers count on from.
    size_t recordsBefore = 0, linesBefore = 0;
    // Whether the part begins the input. Only that part tells that the input
    // held no records.
    bool first = true;
};

// Every file whole, or standard input when there are none.
std::vector<inputPart_c> wholeInputs(const std::vector<std::string>& files);

// Calls use(stream, name, part) for each input part in turn. A part that
// cannot be opened, or that fails while being read, is reported through
// problem(name, reason) and the next one is taken. Returns false when any
// part had a problem.
bool forEachInput(const std::vector<inputPart_c>& parts,
                  const std::function<void(std::istream&, const std::string&, const inputPart_c&)>& use,
                  const std::function<void(const std::string&, const std::string&)>& problem);

}  // namespace converter_n

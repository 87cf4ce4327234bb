#pragma once
// The inputs of a command: the files named, or standard input for none or
// "-", each whole or, for a shard, the part of it that the shard converts.
// A whole input is opened by openInput, which reads gzip transparently.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "converter/inputBuffer.h"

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

// The name messages give standard input.
extern const char* const standardInputName;

// Every file whole, or standard input when there are none.
std::vector<inputPart_c> wholeInputs(const std::vector<std::string>& files);

// The input named name ("-" is standard input). Throws std::runtime_error with
// the reason when it cannot be opened.
std::unique_ptr<inputBuffer_c> openInput(const std::string& name);

// The bytes the inputs hold together, when every one is a whole regular file; else 0.
uint64_t inputBytes(const std::vector<inputPart_c>& parts);

// How far an input has been read: a whole input's bytes taken so far; 0 for
// a shard's part, whose reading is not followed.
inline uint64_t bytesRead(const inputBuffer_c* buffer) { return buffer ? buffer->bytesRead() : 0; }

// Calls use(stream, name, part, buffer) for each input part in turn; buffer
// tells how far a whole input has been read, and is null for a shard's part.
// A part that cannot be opened, or that fails while being read, is reported
// through problem(name, reason) and the next one is taken. Returns false when
// any part had a problem.
bool forEachInput(
    const std::vector<inputPart_c>& parts,
    const std::function<void(std::istream&, const std::string&, const inputPart_c&, const inputBuffer_c*)>& use,
    const std::function<void(const std::string&, const std::string&)>& problem);

}  // namespace converter_n

#pragma once
// The inputs of a command: the files named, or standard input for none or
// "-", each whole or, for a shard, the part of it that the shard converts.
// Every input, whole or part, plain or gzip, is read by one reader
// (inputStreamBuffer.h), which tells when an input changed while it was read.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "converter/fileState.h"
#include "converter/inputStreamBuffer.h"

namespace converter_n {

struct inputPart_c {
    std::string name;  // a file, or "-" for standard input
    // Only the bytes [begin, end) of the file, which start a record.
    bool whole = true;
    uint64_t begin = 0, end = 0;
    // What the file was when the part's bounds were taken from it.
    fileState_c planned;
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

// The input part, or the whole input named name ("-" is standard input).
// Throws std::runtime_error with the reason when it cannot be opened.
std::unique_ptr<inputStreamBuffer_c> openInput(const inputPart_c& part);
std::unique_ptr<inputStreamBuffer_c> openInput(const std::string& name);

// The bytes the inputs hold together, when every one is a whole regular file; else 0.
uint64_t inputBytes(const std::vector<inputPart_c>& parts);

// How far an input has been read: the bytes of its file taken so far.
inline uint64_t bytesRead(const inputStreamBuffer_c* buffer) { return buffer ? buffer->bytesRead() : 0; }

// Calls use(stream, name, part, buffer) for each input part in turn; buffer
// tells how far the input has been read. A part that cannot be opened is
// reported through problem(name, reason, false), one whose reading failed
// (see inputStreamBuffer.h) through problem(name, reason, true) once use has taken
// every record before the failure; then the next part is taken. Returns false
// when any part had a problem.
bool forEachInput(
    const std::vector<inputPart_c>& parts,
    const std::function<void(std::istream&, const std::string&, const inputPart_c&, const inputStreamBuffer_c*)>& use,
    const std::function<void(const std::string&, const std::string&, bool)>& problem);

}  // namespace converter_n

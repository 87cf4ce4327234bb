#pragma once
// The inputs of a command: the files named, or standard input for none or "-".
// Each is opened by openInput, which any filter of an input's bytes wraps.

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "converter/inputBuffer.h"

namespace converter_n {

// The name messages give standard input.
extern const char* const standardInputName;

// The input named name ("-" is standard input). Throws std::runtime_error with
// the reason when it cannot be opened.
std::unique_ptr<inputBuffer_c> openInput(const std::string& name);

// Whether path is one of the inputs (the same file under any name).
bool isAnInput(const std::string& path, const std::vector<std::string>& files);

// The bytes the inputs hold together, when every one is a regular file; else 0.
uint64_t inputBytes(const std::vector<std::string>& files);

// Calls use(stream, name, buffer) for each input in turn. An input that cannot
// be opened, or that fails while being read, is reported through
// problem(name, reason) and the next one is taken. Returns false when any
// input had a problem.
bool forEachInput(const std::vector<std::string>& files,
                  const std::function<void(std::istream&, const std::string&, const inputBuffer_c&)>& use,
                  const std::function<void(const std::string&, const std::string&)>& problem);

}  // namespace converter_n

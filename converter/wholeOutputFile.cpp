/*
 * Writes output into path plus .partial, truncating any old one, and moves it onto path only when
 * complete succeeds.
 */
#include "converter/wholeOutputFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace converter_n {

wholeOutputFile_c::wholeOutputFile_c(const std::string& path) : path_(path), partial_(partialPathOf(path)) {
    stream_.open(partial_, std::ios::binary | std::ios::trunc);
    if (!stream_)
        throw std::runtime_error(partial_ + ": " + std::strerror(errno));
}

void wholeOutputFile_c::complete() {
    stream_.flush();
    // The stream's state also reflects earlier failed writes, so any lost byte stops the rename.
    if (!stream_)
        throw std::runtime_error(partial_ + ": cannot be written");
    stream_.close();
    if (std::rename(partial_.c_str(), path_.c_str()) != 0)
        throw std::runtime_error(partial_ + " cannot be renamed to " + path_ + ": " + std::strerror(errno));
}

}  // namespace converter_n

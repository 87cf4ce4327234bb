#pragma once
// A regular file mapped read-only into memory for one pass over its bytes.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace converter_n {

// The file could not be opened or mapped; what() is the reason.
class mappedFileError_c : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class mappedFile_c {
public:
    explicit mappedFile_c(const std::string& path);
    ~mappedFile_c();
    mappedFile_c(const mappedFile_c&) = delete;
    mappedFile_c& operator=(const mappedFile_c&) = delete;

    std::string_view bytes() const { return {static_cast<const char*>(data_), size_}; }

private:
    void* data_ = nullptr;
    size_t size_ = 0;
};

}  // namespace converter_n

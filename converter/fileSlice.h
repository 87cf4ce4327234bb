#pragma once
// The bytes [begin, end) of a file as a stream buffer: a shard's part of an
// input, read by the same record readers as a whole file.

#include <cstdint>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

namespace converter_n {

class fileSliceBuf_c : public std::streambuf {
public:
    // Throws std::runtime_error with the reason when the file cannot be opened.
    fileSliceBuf_c(const std::string& path, uint64_t begin, uint64_t end);
    ~fileSliceBuf_c() override;
    fileSliceBuf_c(const fileSliceBuf_c&) = delete;
    fileSliceBuf_c& operator=(const fileSliceBuf_c&) = delete;

    // Whether a read failed; the stream then ended early.
    bool failed() const { return failed_; }

protected:
    int_type underflow() override;

private:
    int fd_;
    uint64_t next_;
    uint64_t end_;
    bool failed_ = false;
    std::vector<char> buffer_;
};

}  // namespace converter_n

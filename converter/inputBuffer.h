#pragma once
// One input as the record readers take it: the bytes of a file descriptor,
// or, when they start with the gzip magic, the bytes they decompress to, read
// a block at a time, so that a compressed input is never held whole.

#include <zlib.h>

#include <cstdint>
#include <streambuf>
#include <string>
#include <vector>

namespace converter_n {

class inputBuffer_c : public std::streambuf {
public:
    // fd is read from its current position; owned descriptors are closed with the buffer.
    inputBuffer_c(int fd, bool owned);
    ~inputBuffer_c() override;
    inputBuffer_c(const inputBuffer_c&) = delete;
    inputBuffer_c& operator=(const inputBuffer_c&) = delete;

    // Bytes taken from the descriptor so far (compressed bytes for gzip input).
    uint64_t bytesRead() const { return bytesRead_; }
    // Why the input stopped before its end; empty when it did not.
    const std::string& problem() const { return problem_; }

protected:
    int_type underflow() override;
    std::streamsize xsgetn(char* to, std::streamsize n) override;

private:
    // Input bytes into to, at most room of them; 0 at the end or after a problem.
    size_t produce(char* to, size_t room);
    size_t inflateInto(char* to, size_t room);
    // Raw bytes from the descriptor; 0 at its end or after a problem.
    size_t readRaw(char* to, size_t room);
    bool fillRaw();

    int fd_;
    bool owned_;
    uint64_t bytesRead_ = 0;
    std::string problem_;
    bool started_ = false;
    bool gzip_ = false;
    bool streamOpen_ = false;  // a gzip member begun and not ended
    z_stream zlib_{};
    std::vector<char> raw_;  // bytes read ahead: the first block, or compressed input
    size_t rawBegin_ = 0;
    size_t rawEnd_ = 0;
    std::vector<char> buffer_;  // for readers that take the input a line at a time
};

}  // namespace converter_n

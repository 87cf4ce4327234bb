#pragma once
// One input as the record readers take it, read through zlib's stream
// functions: a gzip file's bytes as they decompress (members one after
// another, as gzip reads them), any other file's bytes as they stand, a block
// at a time, so that no input is ever held whole or mapped into memory.
//
// Reading ends at the end of the input, or of its byte range, and never
// early without a problem: a read error, gzip data that is corrupt or cut
// short, or a regular file whose size or modification time at the end is not
// what it was when it was opened (or when --shard planned its range), or
// that was not read to its end, is a problem, whatever the records looked like.

#include <zlib.h>

#include <cstdint>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

#include "converter/fileState.h"

namespace converter_n {

class inputStreamBuffer_c : public std::streambuf {
public:
    // Reads fd, which it then owns, from its current position. Throws
    // std::runtime_error with the reason when it cannot.
    explicit inputStreamBuffer_c(int fd);
    ~inputStreamBuffer_c() override;
    inputStreamBuffer_c(const inputStreamBuffer_c&) = delete;
    inputStreamBuffer_c& operator=(const inputStreamBuffer_c&) = delete;

    // Whether the input is gzip data.
    bool compressed();
    // Reads only the bytes [begin, end) of a regular file that is not gzip
    // data, which must still be as planned was. Throws std::runtime_error with
    // the reason when it cannot.
    void limitTo(uint64_t begin, uint64_t end, const fileState_c& planned);
    // What the file was when it was opened (or planned).
    const fileState_c& state() const { return state_; }

    // Bytes taken from the file so far (compressed bytes for gzip input),
    // counted from the start of its range.
    uint64_t bytesRead() const { return bytesRead_; }
    // Why the input stopped before its end; empty when it did not.
    const std::string& problem() const { return problem_; }

protected:
    int_type underflow() override;
    std::streamsize xsgetn(char* to, std::streamsize n) override;

private:
    // Input bytes into to, at most room of them; 0 at the end or after a problem.
    size_t produce(char* to, size_t room);
    // The checks at the end of the input.
    void finish();

    int fd_;
    gzFile file_ = nullptr;
    fileState_c state_;
    uint64_t begin_ = 0, end_ = 0;
    std::optional<uint64_t> left_;  // bytes of the range still to read, when it has one
    uint64_t bytesRead_ = 0;
    std::string problem_;
    bool ended_ = false;
    std::vector<char> buffer_;  // for readers that take the input a line at a time
};

}  // namespace converter_n

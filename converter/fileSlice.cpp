/*
 * Reads a byte range of a file in blocks of up to 64 KiB with pread at its own offset, next_. It
 * never uses the descriptor's file position. A short or failed read ends the stream and sets
 * failed_.
 */
#include "converter/fileSlice.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace converter_n {

namespace {

constexpr size_t blockBytes = size_t(1) << 16;

}  // namespace

fileSliceBuf_c::fileSliceBuf_c(const std::string& path, uint64_t begin, uint64_t end)
    : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)), next_(begin), end_(end), buffer_(blockBytes) {
    if (fd_ < 0)
        throw std::runtime_error(std::strerror(errno));
    // Only a hint to the kernel; its result does not affect reading.
    posix_fadvise(fd_, off_t(begin), off_t(end - begin), POSIX_FADV_SEQUENTIAL);
}

fileSliceBuf_c::~fileSliceBuf_c() { close(fd_); }

fileSliceBuf_c::int_type fileSliceBuf_c::underflow() {
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    if (next_ >= end_ || failed_)
        return traits_type::eof();
    // Never reads past end_: with 100 bytes left, want is 100 rather than the full block size.
    const size_t want = size_t(std::min<uint64_t>(end_ - next_, buffer_.size()));
    ssize_t got;
    do
        got = pread(fd_, buffer_.data(), want, off_t(next_));
    while (got < 0 && errno == EINTR);
    // A return of 0 means the file ended before end_, which counts as a failure just like an
    // error.
    if (got <= 0) {
        // The file was cut short, or could not be read, under the shard.
        failed_ = true;
        return traits_type::eof();
    }
    next_ += uint64_t(got);
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return traits_type::to_int_type(*gptr());
}

}  // namespace converter_n

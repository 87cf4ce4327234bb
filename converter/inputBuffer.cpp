/*
 * Implements std::streambuf over a file descriptor. The descriptor is read a 64 KiB block at a
 * time, and the first block is checked for the gzip magic. Plain input then serves that block
 * before reading straight on; gzip input goes through zlib, one member after another. A read or
 * decompression error is stored in problem_ and ends the input as if at its end, so readers check
 * problem() after they reach the end. underflow feeds readers that take a line at a time through
 * buffer_, while xsgetn copies large requests directly.
 */
#include "converter/inputBuffer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "converter/stopSignals.h"

namespace converter_n {

namespace {

// Large enough that the system calls cost nothing against the reading.
constexpr size_t blockBytes = size_t(64) << 10;

bool gzipMagic(const char* bytes, size_t size) {
    return size >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f && static_cast<unsigned char>(bytes[1]) == 0x8b;
}

}  // namespace

inputBuffer_c::inputBuffer_c(int fd, bool owned) : fd_(fd), owned_(owned), raw_(blockBytes), buffer_(blockBytes) {}

// gzip_ stays set only when inflateInit2 succeeded, so inflateEnd runs only on an initialised
// stream.
inputBuffer_c::~inputBuffer_c() {
    if (gzip_)
        inflateEnd(&zlib_);
    if (owned_)
        close(fd_);
}

size_t inputBuffer_c::readRaw(char* to, size_t room) {
    if (!problem_.empty())
        return 0;
    for (;;) {
        const ssize_t got = ::read(fd_, to, room);
        if (got >= 0) {
            bytesRead_ += uint64_t(got);
            return size_t(got);
        }
        // A read cut short by a signal is retried unless a stop signal is pending. Any other error
        // is kept, and the 0 returned reads as the end of input.
        if (errno != EINTR || stopSignal() != 0) {
            problem_ = std::strerror(errno);
            return 0;
        }
    }
}

bool inputBuffer_c::fillRaw() {
    rawBegin_ = 0;
    rawEnd_ = readRaw(raw_.data(), raw_.size());
    return rawEnd_ != 0;
}

size_t inputBuffer_c::inflateInto(char* to, size_t room) {
    if (!problem_.empty())
        return 0;
    // avail_out is an unsigned int, so one call fills at most 2^30 bytes.
    const unsigned space = unsigned(std::min<size_t>(room, size_t(1) << 30));
    zlib_.next_out = reinterpret_cast<Bytef*>(to);
    zlib_.avail_out = space;
    // Loops until some output exists, because a block holding only a gzip header or trailer yields
    // nothing yet.
    while (zlib_.avail_out == space) {
        if (rawBegin_ == rawEnd_) {
            if (!fillRaw()) {
                if (streamOpen_ && problem_.empty())
                    problem_ = "the gzip data ends early";
                break;
            }
        }
        if (!streamOpen_) {
            // Members follow one another as one stream, as gzip reads them.
            if (inflateReset(&zlib_) != Z_OK) {
                problem_ = "cannot decompress the gzip data";
                break;
            }
            streamOpen_ = true;
        }
        zlib_.next_in = reinterpret_cast<Bytef*>(raw_.data() + rawBegin_);
        zlib_.avail_in = unsigned(rawEnd_ - rawBegin_);
        const int result = inflate(&zlib_, Z_NO_FLUSH);
        // avail_in tells how much zlib left unread, so rawBegin_ moves past only the bytes it
        // consumed.
        rawBegin_ = rawEnd_ - zlib_.avail_in;
        // At Z_STREAM_END the next pass resets zlib for a following member; if the input then
        // ends, no member is open and the end is clean.
        if (result == Z_STREAM_END) {
            streamOpen_ = false;
        } else if (result != Z_OK && result != Z_BUF_ERROR) {
            problem_ = std::string("corrupt gzip data: ") + (zlib_.msg ? zlib_.msg : "inflate failed");
            break;
        }
    }
    return space - zlib_.avail_out;
}

size_t inputBuffer_c::produce(char* to, size_t room) {
    // The first call reads one block to test for gzip; for plain input that block stays in raw_
    // and is handed out before any further read.
    if (!started_) {
        started_ = true;
        fillRaw();
        if (gzipMagic(raw_.data(), rawEnd_)) {
            gzip_ = true;
            // 15 + 16: the largest window, gzip framing only.
            if (inflateInit2(&zlib_, 15 + 16) != Z_OK) {
                gzip_ = false;
                problem_ = "cannot decompress the gzip data";
                return 0;
            }
        }
    }
    if (gzip_)
        return inflateInto(to, room);
    if (rawBegin_ != rawEnd_) {
        const size_t n = std::min(room, rawEnd_ - rawBegin_);
        std::memcpy(to, raw_.data() + rawBegin_, n);
        rawBegin_ += n;
        return n;
    }
    return readRaw(to, room);
}

inputBuffer_c::int_type inputBuffer_c::underflow() {
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    const size_t got = produce(buffer_.data(), buffer_.size());
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return got == 0 ? traits_type::eof() : traits_type::to_int_type(*gptr());
}

// Whole blocks go straight into the reader's memory, without a copy through buffer_.
std::streamsize inputBuffer_c::xsgetn(char* to, std::streamsize n) {
    std::streamsize done = 0;
    while (done < n) {
        if (gptr() < egptr()) {
            const std::streamsize k = std::min<std::streamsize>(n - done, egptr() - gptr());
            std::memcpy(to + done, gptr(), size_t(k));
            gbump(int(k));
            done += k;
            continue;
        }
        // A remaining request of a block or more is filled by produce directly into the caller's
        // memory.
        if (size_t(n - done) >= buffer_.size()) {
            const size_t got = produce(to + done, size_t(n - done));
            if (got == 0)
                break;
            done += std::streamsize(got);
            continue;
        }
        if (traits_type::eq_int_type(underflow(), traits_type::eof()))
            break;
    }
    return done;
}

}  // namespace converter_n

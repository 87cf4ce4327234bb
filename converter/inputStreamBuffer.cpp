#include "converter/inputStreamBuffer.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace converter_n {

namespace {

// The readers take the input 64 KiB at a time; zlib reads those straight into
// their memory when its own buffer is at most half as large.
constexpr size_t blockBytes = size_t(64) << 10;
constexpr unsigned zlibBufferBytes = unsigned(blockBytes / 2);

// The most one gzread call is asked for: its count is an int.
constexpr size_t largestRead = size_t(1) << 30;

// zlib's message without the "<fd:N>: " it puts before it.
std::string zlibReason(gzFile file, int& code) {
    const std::string message = gzerror(file, &code);
    const size_t colon = message.find(": ");
    return message.compare(0, 4, "<fd:") == 0 && colon != std::string::npos ? message.substr(colon + 2) : message;
}

}  // namespace

inputStreamBuffer_c::inputStreamBuffer_c(int fd) : fd_(fd), buffer_(blockBytes) {
    try {
        state_ = fileStateOf(fd_);
    } catch (...) {
        close(fd_);
        throw;
    }
    file_ = gzdopen(fd_, "rb");
    if (!file_) {
        close(fd_);
        throw std::runtime_error("out of memory");
    }
    gzbuffer(file_, zlibBufferBytes);
}

inputStreamBuffer_c::~inputStreamBuffer_c() { gzclose_r(file_); }

bool inputStreamBuffer_c::compressed() { return gzdirect(file_) == 0; }

void inputStreamBuffer_c::limitTo(uint64_t begin, uint64_t end, const fileState_c& planned) {
    const std::string change = fileChange(planned, state_);
    if (!change.empty())
        throw std::runtime_error("the input changed after --shard planned its parts: " + change);
    if (compressed())
        throw std::runtime_error("the input changed after --shard planned its parts: it is gzip data now");
    if (gzseek64(file_, z_off64_t(begin), SEEK_SET) != z_off64_t(begin)) {
        int code;
        throw std::runtime_error("cannot go to byte " + std::to_string(begin) + ": " + zlibReason(file_, code));
    }
    begin_ = begin;
    end_ = end;
    left_ = end - begin;
}

// A change to the file comes first: it explains any other problem, gzip
// data cut short among them.
void inputStreamBuffer_c::finish() {
    ended_ = true;
    if (state_.regular) {
        std::string change;
        try {
            change = fileChange(state_, fileStateOf(fd_));
        } catch (const std::runtime_error& error) {
            problem_ = std::string("read error: ") + error.what();
            return;
        }
        if (!change.empty()) {
            problem_ = "the input changed while it was read: " + change;
            return;
        }
    }
    int code = Z_OK;
    const std::string reason = zlibReason(file_, code);
    if (code == Z_BUF_ERROR)
        problem_ = "read error: the gzip data ends early";
    else if (code == Z_DATA_ERROR)
        problem_ = "read error: corrupt gzip data: " + reason;
    else if (code != Z_OK)
        problem_ = "read error: " + reason;
    if (!problem_.empty() || !state_.regular)
        return;
    const uint64_t expected = left_ ? end_ : state_.size;
    const uint64_t reached = left_ ? end_ - *left_ : uint64_t(gzoffset64(file_));
    if (reached != expected)
        problem_ = "read error: only " + std::to_string(reached) + " of its " + std::to_string(expected) +
                   " bytes could be read";
}

size_t inputStreamBuffer_c::produce(char* to, size_t room) {
    if (ended_)
        return 0;
    size_t want = std::min(room, largestRead);
    if (left_)
        want = size_t(std::min<uint64_t>(want, *left_));
    if (want == 0) {
        finish();
        return 0;
    }
    const int got = gzread(file_, to, unsigned(want));
    if (got <= 0) {
        // gzread tells a read error by -1, but corrupt or cut gzip data by 0
        // too: finish asks zlib which it was.
        finish();
        return 0;
    }
    const z_off64_t offset = gzoffset64(file_);
    bytesRead_ = offset > z_off64_t(begin_) ? uint64_t(offset) - begin_ : 0;
    if (left_)
        *left_ -= uint64_t(got);
    return size_t(got);
}

inputStreamBuffer_c::int_type inputStreamBuffer_c::underflow() {
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    const size_t got = produce(buffer_.data(), buffer_.size());
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return got == 0 ? traits_type::eof() : traits_type::to_int_type(*gptr());
}

// Whole blocks go straight into the reader's memory, without a copy through buffer_.
std::streamsize inputStreamBuffer_c::xsgetn(char* to, std::streamsize n) {
    std::streamsize done = 0;
    while (done < n) {
        if (gptr() < egptr()) {
            const std::streamsize k = std::min<std::streamsize>(n - done, egptr() - gptr());
            std::memcpy(to + done, gptr(), size_t(k));
            gbump(int(k));
            done += k;
            continue;
        }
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

#include "converter/wire.h"

#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

namespace converter_n {

namespace {

// A socket with a send or receive timeout fails with EAGAIN when it runs out.
[[noreturn]] void failed(const char* what) {
    const int error = errno;
    const std::string message = what + std::string(std::strerror(error));
    if (error == EAGAIN || error == EWOULDBLOCK)
        throw wireTimeout_c(message);
    throw wireError_c(message);
}

// The pieces of a message, written with one call where the socket takes them
// all. MSG_NOSIGNAL: a peer that is gone shows as an error here rather than as
// a SIGPIPE, which the tool keeps for its own output.
void writeAll(int fd, std::vector<iovec>& pieces) {
    size_t first = 0;
    while (first < pieces.size()) {
        msghdr header{};
        header.msg_iov = &pieces[first];
        header.msg_iovlen = std::min(pieces.size() - first, size_t(IOV_MAX));
        ssize_t written = ::sendmsg(fd, &header, MSG_NOSIGNAL);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            failed("cannot write to a worker socket: ");
        }
        for (; first < pieces.size() && size_t(written) >= pieces[first].iov_len; ++first)
            written -= ssize_t(pieces[first].iov_len);
        if (first < pieces.size()) {
            pieces[first].iov_base = static_cast<char*>(pieces[first].iov_base) + written;
            pieces[first].iov_len -= size_t(written);
        }
    }
}

iovec piece(const void* data, size_t size) { return iovec{const_cast<void*>(data), size}; }

// Bytes read before the end of the pipe; fewer than n only at its end.
size_t readAll(int fd, char* data, size_t n) {
    size_t got = 0;
    while (got < n) {
        const ssize_t r = ::read(fd, data + got, n - got);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            failed("cannot read from a worker socket: ");
        }
        if (r == 0)
            break;
        got += size_t(r);
    }
    return got;
}

}  // namespace

void wireWriter_c::number(uint64_t value) { bytes_.append(reinterpret_cast<const char*>(&value), sizeof value); }

void wireWriter_c::text(const std::string& value) {
    number(value.size());
    bytes_ += value;
}

void wireReader_c::need(uint64_t n) const {
    if (n > bytes_.size() - at_)
        throw wireError_c("a worker message ended early");
}

uint64_t wireReader_c::number() {
    uint64_t value = 0;
    need(sizeof value);
    std::memcpy(&value, bytes_.data() + at_, sizeof value);
    at_ += sizeof value;
    return value;
}

std::string wireReader_c::text() {
    const uint64_t n = number();
    need(n);
    std::string value = bytes_.substr(at_, size_t(n));
    at_ += size_t(n);
    return value;
}

void sendTexts(int fd, const std::vector<const std::string*>& texts) {
    // The message's length and the count, then each text's length: numbers
    // holds them all before any piece points into it.
    std::vector<uint64_t> numbers(2 + texts.size());
    numbers[0] = sizeof(uint64_t) * (1 + texts.size());
    numbers[1] = texts.size();
    std::vector<iovec> pieces{piece(numbers.data(), 2 * sizeof(uint64_t))};
    pieces.reserve(1 + 2 * texts.size());
    for (size_t k = 0; k < texts.size(); ++k) {
        numbers[0] += texts[k]->size();
        numbers[2 + k] = texts[k]->size();
        pieces.push_back(piece(&numbers[2 + k], sizeof(uint64_t)));
        pieces.push_back(piece(texts[k]->data(), texts[k]->size()));
    }
    writeAll(fd, pieces);
}

bool receiveMessage(int fd, std::string& message) {
    uint64_t length = 0;
    const size_t got = readAll(fd, reinterpret_cast<char*>(&length), sizeof length);
    if (got == 0)
        return false;
    if (got < sizeof length)
        throw wireError_c("a worker message ended early");
    message.resize(size_t(length));
    if (readAll(fd, &message[0], message.size()) < message.size())
        throw wireError_c("a worker message ended early");
    return true;
}

}  // namespace converter_n

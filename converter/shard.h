#pragma once
// --shard K/N: the K-th of N equal byte ranges of the inputs, taken one after
// another as a single run of bytes. A record belongs to the range its first
// byte lies in, so the shards K = 0 .. N-1 of a run together convert each
// record once, in input order.

#include <cstdint>
#include <optional>
#include <string>

namespace converter_n {

class shard_c {
public:
    shard_c(uint64_t index, uint64_t count) : index_(index), count_(count) {}
    // "K/N" with 0 <= K < N; nothing when the text is not one.
    static std::optional<shard_c> parse(const std::string& text);
    // What parse takes, for messages.
    static const char* const form;

    uint64_t index() const { return index_; }
    uint64_t count() const { return count_; }
    // The first byte of the range of bytes [0, total) this shard owns; its
    // range ends where the next shard's begins, and the last ends at total.
    uint64_t rangeBegin(uint64_t total) const { return portion(total, index_); }
    uint64_t rangeEnd(uint64_t total) const { return portion(total, index_ + 1); }
    // Whether position, a point in [0, total], falls to this shard; total
    // itself falls to the last.
    bool owns(uint64_t position, uint64_t total) const;

private:
    uint64_t portion(uint64_t total, uint64_t k) const;

    uint64_t index_;
    uint64_t count_;
};

}  // namespace converter_n

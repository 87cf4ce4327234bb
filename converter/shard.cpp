/*
 * Parses "K/N" and splits a byte total into N ranges at the points total·k/N. Consecutive shards
 * therefore meet exactly, with no gap or overlap, and together cover [0, total).
 */
#include "converter/shard.h"

namespace converter_n {

namespace {

// Enough digits for any K and N the ranges can tell apart, and no overflow.
constexpr size_t maxDigits = 18;

std::optional<uint64_t> wholeNumber(const std::string& text) {
    // Only digits are accepted, at most 18 of them, so the value stays below 10^18 and stoull
    // cannot overflow. Empty text, signs and spaces are refused.
    if (text.empty() || text.size() > maxDigits || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoull(text);
}

}  // namespace

const char* const shard_c::form = "K/N, whole numbers with K from 0 to N-1";

std::optional<shard_c> shard_c::parse(const std::string& text) {
    const size_t slash = text.find('/');
    if (slash == std::string::npos)
        return std::nullopt;
    std::optional<uint64_t> index = wholeNumber(text.substr(0, slash));
    std::optional<uint64_t> count = wholeNumber(text.substr(slash + 1));
    // Requiring K < N also refuses N = 0.
    if (!index || !count || *index >= *count)
        return std::nullopt;
    return shard_c(*index, *count);
}

uint64_t shard_c::portion(uint64_t total, uint64_t k) const {
    // The product is formed in 128 bits so that it cannot overflow. For example, a total of 10
    // with 3 shards gives cut points 0, 3, 6 and 10.
    return uint64_t((unsigned __int128)total * k / count_);
}

bool shard_c::owns(uint64_t position, uint64_t total) const {
    // A position at or past the total has no range of its own, so it is given to the last shard.
    if (position >= total)
        return index_ + 1 == count_;
    return rangeBegin(total) <= position && position < rangeEnd(total);
}

}  // namespace converter_n

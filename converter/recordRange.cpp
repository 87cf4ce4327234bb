/*
 * Parses --records text into a recordRange_c: either a single number, or up to two numbers around
 * the first dash. A bound left out keeps its default, 1 or the size_t maximum.
 */
#include "converter/recordRange.h"

#include <cerrno>
#include <cstdlib>

namespace converter_n {

const char* const recordRange_c::form = "A-B, A-, -B or A: record numbers from 1";

namespace {

// A record number: digits only, 1 or more, fitting size_t.
std::optional<size_t> recordNumber(const std::string& text) {
    // Nineteen digits at most keeps strtoull from overflowing, since every 19-digit number is
    // below 2^64. Zero is refused; leading zeros pass, so "007" reads as 7.
    if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    if (value < 1)
        return std::nullopt;
    return size_t(value);
}

}  // namespace

std::optional<recordRange_c> recordRange_c::parse(const std::string& text) {
    // Only the first dash splits: "1-2-3" leaves "2-3" as the upper bound, which recordNumber
    // refuses.
    const size_t dash = text.find('-');
    recordRange_c range;
    if (dash == std::string::npos) {
        const std::optional<size_t> only = recordNumber(text);
        if (!only)
            return std::nullopt;
        return recordRange_c(*only, *only);
    }
    const std::string from = text.substr(0, dash), to = text.substr(dash + 1);
    if (from.empty() && to.empty())
        return std::nullopt;
    if (!from.empty()) {
        const std::optional<size_t> first = recordNumber(from);
        if (!first)
            return std::nullopt;
        range.startAt(*first);
    }
    if (!to.empty()) {
        const std::optional<size_t> last = recordNumber(to);
        if (!last)
            return std::nullopt;
        range.endAt(*last);
    }
    // A range such as "5-3", where A > B, is refused here.
    if (range.empty())
        return std::nullopt;
    return range;
}

}  // namespace converter_n

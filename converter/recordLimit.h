#pragma once
// The most bytes of one input record the converter holds, for every command:
// an SD record for write, an InChI record's lines for read. A longer record
// is still read to its end, its bytes past the limit dropped as they come, and
// fails with a reason; so no input, however long its lines, makes the
// converter hold more than about this much of it.

#include <algorithm>
#include <cstddef>
#include <string>

namespace converter_n {

constexpr size_t maxRecordBytes = size_t(64) << 20;

// The limit as messages give it.
inline std::string maxRecordText() { return std::to_string(maxRecordBytes >> 20) + " MiB"; }

// A line put together from blocks of input, held to a limit. Past
// longLineBytes it gets room for the whole limit at once: growing by doubling
// would, at the last step, touch nearly twice the limit while copying, and
// room not written to takes no memory.
constexpr size_t longLineBytes = size_t(1) << 20;

// Empties line for the next one, giving back what a long line took.
inline void startLine(std::string& line) {
    if (line.capacity() > longLineBytes)
        std::string().swap(line);
    line.clear();
}

// Appends bytes to line, keeping at most limit bytes of it in all.
inline void appendUpTo(std::string& line, const char* bytes, size_t count, size_t limit) {
    const size_t kept = std::min(count, limit - std::min(limit, line.size()));
    if (line.size() + kept > std::max(line.capacity(), longLineBytes))
        line.reserve(limit);
    line.append(bytes, kept);
}

}  // namespace converter_n

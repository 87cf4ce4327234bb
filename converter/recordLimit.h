#pragma once
// The most bytes of one input record the converter holds, for every command:
// an SD record for write, an InChI record's lines for read. A longer record
// is still read to its end, its bytes past the limit dropped as they come, and
// fails with a reason; so no input, however long its lines, makes the
// converter hold more than about this much of it.

#include <cstddef>
#include <string>

namespace converter_n {

constexpr size_t maxRecordBytes = size_t(64) << 20;

// The limit as messages give it.
inline std::string maxRecordText() { return std::to_string(maxRecordBytes >> 20) + " MiB"; }

}  // namespace converter_n

#pragma once
// The points of an input file where a record may start, found by reading the
// file with the readers the commands use, without converting anything:
// points at which a reader that starts afresh reads the same records (with
// the same titles) as one that read the file from its start. Each comes with
// the records and lines before it, from which the fresh reader counts on, so
// that numbers in messages are the whole file's.
//  - SD files: byte 0 and the start of each record the SD splitter takes
//    (the line after a "$$$$" line).
//  - InChI text: byte 0 and, after each record (its line, or a failed
//    record's kept place), the start of the first line that is neither
//    blank, empty, an InChIKey nor an AuxInfo line (the title of the next
//    record, or its InChI line). Records are those inchiLines_c tells, over
//    the lines the InChI record reader takes.

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>

namespace converter_n {

enum class inputFormat_e { sdFile, inchiText };

struct cutPoint_c {
    uint64_t offset = 0;
    size_t records = 0;  // records that start before offset
    size_t lines = 0;    // lines that end before offset
};

class recordCuts_c {
public:
    // Reads in from its start, as far as the points asked for need.
    static std::unique_ptr<recordCuts_c> over(std::istream& in, inputFormat_e format);
    virtual ~recordCuts_c() = default;
    // The first cut point at or after offset, or the end of the input when
    // there is none; offsets must not decrease from one call to the next.
    virtual cutPoint_c firstAtOrAfter(uint64_t offset) = 0;
};

}  // namespace converter_n

#pragma once
// The points of an input file where a record may start, found without
// converting anything: points at which a reader that starts afresh reads the
// same records (with the same titles) as one that read the file from its
// start. Each comes with the records and lines before it, from which the
// fresh reader counts on, so that numbers in messages are the whole file's.
//  - SD files: byte 0 and the start of the line after each "$$$$" line
//    (a line ends at LF, CR LF or a lone CR, as the SD splitter reads them).
//  - InChI text: byte 0 and, after each record (its line, or a failed
//    record's kept place), the start of the first line that is neither
//    blank, empty, an InChIKey nor an AuxInfo line (the title of the next
//    record, or its InChI line). Records are those inchiLines_c tells.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace converter_n {

enum class inputFormat_e { sdFile, inchiText };

struct cutPoint_c {
    uint64_t offset = 0;
    size_t records = 0;  // records that start before offset
    size_t lines = 0;    // lines that end before offset
};

class recordCuts_c {
public:
    static std::unique_ptr<recordCuts_c> over(std::string_view bytes, inputFormat_e format);
    virtual ~recordCuts_c() = default;
    // The first cut point at or after offset, or the end of the bytes when
    // there is none; offsets must not decrease from one call to the next.
    cutPoint_c firstAtOrAfter(uint64_t offset);

protected:
    explicit recordCuts_c(std::string_view bytes) : bytes_(bytes) {}

    struct line_c {
        std::string_view text;  // without its line end
        size_t next;            // where the next line starts
        bool ended;             // it has a line end
    };
    // Whether a record may start at the line, which starts at position_.
    virtual bool cutAt(const line_c& line) const = 0;
    // Takes the line into account; firstAtOrAfter then moves past it.
    virtual void pass(const line_c& line) = 0;
    virtual line_c lineAt(size_t start) const = 0;
    // The line that starts there and ends at the next LF (or the end).
    line_c lineToLf(size_t start) const;

    std::string_view bytes_;
    cutPoint_c position_;
};

}  // namespace converter_n

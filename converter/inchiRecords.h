#pragma once
// InChI text split into records: an "InChI=" line and the "AuxInfo=" line
// that follows it. Takes what the write command prints (plain or tabbed) and
// inchi_main's output: other lines ("Structure: N", InChIKey lines, blank
// lines) are skipped, and a line just before an InChI that is none of these
// serves as the record's title.

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace converter_n {

// What a line (without its line end) is to the reader: a record's own line
// (an "InChI=" line, or a tabbed line with an InChI field), an AuxInfo line,
// a line it skips (blank, or an InChIKey), or any other line, which may be
// the title of the next record.
enum class inchiLine_e { record, auxInfo, skipped, other };
inchiLine_e classifyInchiLine(std::string_view line);

struct inchiRecord_c {
    std::string inchi;    // the "InChI=" text, line end removed
    std::string auxInfo;  // the "AuxInfo=" text; empty when the record has none
    std::string title;
    size_t number = 0;  // 1-based position in the input
    size_t line = 0;     // file line of the InChI
    size_t auxLine = 0;  // file line of the AuxInfo
};

class inchiRecordReader_c {
public:
    explicit inchiRecordReader_c(std::istream& in) : in_(in) {}
    // The next record; false when the input holds no more.
    bool next(inchiRecord_c& record);
    // Counts on from a point of a file where a record may start (see
    // recordCuts.h): the records and lines of the file before it.
    void startAfter(size_t records, size_t lines);

private:
    bool readLine(std::string& line);
    // Takes a tabbed line with an InChI field apart: title, InChI, AuxInfo.
    static void splitTabbed(const std::string& line, inchiRecord_c& record);

    std::istream& in_;
    std::string pending_;  // a line read ahead that starts the next record
    bool hasPending_ = false;
    size_t line_ = 0;
    size_t pendingLine_ = 0;
    size_t records_ = 0;
    std::string lastOther_;  // the last line that was no InChI, AuxInfo or key
};

}  // namespace converter_n

#pragma once
// InChI text split into records: an "InChI=" line and the "AuxInfo=" line
// that follows it. Takes what the write command prints (plain or tabbed) and
// inchi_main's output: other lines ("Structure: N", InChIKey lines) are
// skipped, and a line just before an InChI that is none of these serves as
// the record's title.
//
// Every record of write's output keeps its place, failed ones included: a
// tabbed row without an InChI, or in plain output a run of empty lines as
// long as a record's lines (two, three after a record with an InChIKey line),
// is a record without an InChI, so that records out equal records in.

#include <cstddef>
#include <istream>
#include <string>

namespace converter_n {

struct inchiRecord_c {
    std::string inchi;    // the "InChI=" text, line end removed; empty for a kept place
    std::string auxInfo;  // the "AuxInfo=" text; empty when the record has none
    std::string title;
    size_t number = 0;   // 1-based position in the input
    size_t line = 0;     // file line of the InChI, or of the kept place
    size_t auxLine = 0;  // file line of the AuxInfo
    bool tabbed = false; // taken from one tabbed row
};

// The record as lines of input that the reader takes back as the same record.
std::string inchiRecordText(const inchiRecord_c& record);

class inchiRecordReader_c {
public:
    explicit inchiRecordReader_c(std::istream& in) : in_(in) {}
    // The next record; false when the input holds no more.
    bool next(inchiRecord_c& record);

private:
    bool readLine(std::string& line);
    bool nextLine(std::string& line, size_t& lineNumber);
    // Takes a tabbed line apart: title, InChI, AuxInfo fields.
    static void splitTabbed(const std::string& line, inchiRecord_c& record);
    bool keptPlace(inchiRecord_c& record, size_t lineNumber);

    std::istream& in_;
    std::string pending_;  // a line read ahead that starts the next record
    bool hasPending_ = false;
    size_t line_ = 0;
    size_t pendingLine_ = 0;
    size_t records_ = 0;
    std::string lastOther_;   // the last line that was no InChI, AuxInfo or key
    size_t recordLines_ = 2;  // lines of the last record in plain output
    size_t blankRun_ = 0;     // empty lines since the last other line
    size_t blankRunStart_ = 0;
    bool afterAuxInfo_ = false;  // the last line read was a record's AuxInfo
};

}  // namespace converter_n

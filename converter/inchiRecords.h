#pragma once
// InChI text split into records: an "InChI=" line and the "AuxInfo=" line
// that follows it. Takes what the write command prints (plain or tabbed) and
// inchi_main's output: other lines ("Structure: N", InChIKey lines) are
// skipped, and a line just before an InChI that is none of these serves as
// the record's title.
//
// Every record of write's output keeps its place, failed ones included: a
// tabbed row, with an InChI or without one, is a record, and so is, in plain
// output, a run of empty lines as long as a record's lines (two, three after
// a record with an InChIKey line), so that records out equal records in.

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

#include "converter/lineReader.h"
#include "converter/recordLimit.h"

namespace converter_n {

// What a line (without its line end) is to the reader: a record's own line
// (an "InChI=" line, or a tabbed row), an AuxInfo line, an InChIKey line, an
// empty line, a line it skips (blank), or any other line, which may be the
// title of the next record.
enum class inchiLine_e { record, auxInfo, key, empty, skipped, other };
inchiLine_e classifyInchiLine(std::string_view line);

// The reading of InChI text line by line, the same for the record reader and
// for the points where a shard may start (recordCuts.h), so that both see the
// same records.
class inchiLines_c {
public:
    enum class event_e {
        none,
        plainRecord,   // an "InChI=" line: its AuxInfo may follow
        tabbedRecord,  // a tabbed row
        auxInfo,       // the AuxInfo of the plain record before
        keptPlace,     // the last empty line of a failed record's place
        title          // a line that may be the title of the next record
    };
    event_e take(std::string_view line);
    // Between a plain record's line and its AuxInfo: blank lines and InChIKey
    // lines are passed over there, and any other line ends the record.
    bool inRecord() const { return inRecord_; }
    // The lines of a kept place, when take has just told one.
    size_t keptPlaceLines() const { return recordLines_; }

private:
    bool inRecord_ = false;
    bool afterAuxInfo_ = false;  // the last line was a record's AuxInfo
    size_t recordLines_ = 2;     // lines of the last plain record
    size_t emptyRun_ = 0;        // empty lines since the last other line
};

struct inchiRecord_c {
    std::string inchi;    // the "InChI=" text, line end removed; empty for a kept place
    std::string auxInfo;  // the "AuxInfo=" text; empty when the record has none
    std::string title;
    size_t number = 0;    // 1-based position in the input
    size_t line = 0;      // file line of the InChI, or where the kept place starts
    size_t auxLine = 0;   // file line of the AuxInfo
    bool tabbed = false;  // taken from one tabbed row
    // The line that took the record past the limit (maxRecordBytes from
    // recordLimit.h), 0 when none did; its texts then hold the start of each
    // line only.
    size_t overLimitLine = 0;
};

// The record as lines of input that the reader takes back as the same record.
std::string inchiRecordText(const inchiRecord_c& record);

// Reads records one at a time: memory follows the longest record up to the
// limit, whatever the input holds.
class inchiRecordReader_c {
public:
    explicit inchiRecordReader_c(std::istream& in, size_t limit = maxRecordBytes);
    // The next record; false when the input holds no more.
    bool next(inchiRecord_c& record);
    // Counts on from a point of a file where a record may start (see
    // recordCuts.h): the records and lines of the file before it.
    void startAfter(size_t records, size_t lines);

private:
    // The next line into line, taken by lines_; false at the end of the input.
    bool readLine(std::string& line, inchiLines_c::event_e& event);
    // Takes a tabbed row apart: title, InChI, AuxInfo.
    static void splitTabbed(const std::string& line, inchiRecord_c& record);
    // Holds the record to the limit, counting the line just read.
    void keepToLimit(inchiRecord_c& record, size_t lineNumber) const;

    size_t limit_;
    lineReader_c in_;
    bool lineOverLimit_ = false;  // the line just read was longer than the limit
    inchiLines_c lines_;
    // A line read ahead, already taken by lines_, that starts the next record.
    std::string pending_;
    inchiLines_c::event_e pendingEvent_ = inchiLines_c::event_e::none;
    bool hasPending_ = false;
    size_t line_ = 0;
    size_t pendingLine_ = 0;
    size_t records_ = 0;
    std::string lastOther_;  // the last line that may be a title
    size_t lastOtherOverLimit_ = 0;  // its line, when it was longer than the limit
    bool pendingOverLimit_ = false;
};

}  // namespace converter_n

#pragma once
// Input of one InChI a line, as the key command takes it: a database column,
// write's output without AuxInfo, a list from a paper. Every line is a
// record, empty ones included, so that lines out equal lines in and a line
// that holds no InChI keeps its place. A line with tabs is a row whose InChI
// is its first field that starts with "InChI=" (write's tabbed output, or
// an ID and an InChI); its first field names the record.

#include <cstddef>
#include <istream>
#include <string>

namespace converter_n {

struct inchiLineRecord_c {
    std::string text;    // the line, line end removed
    size_t number = 0;   // 1-based position in the input
    size_t line = 0;     // file line
};

// The InChI a line holds: the whole line, or a tabbed row's InChI field
// (empty when the row has none).
std::string inchiOfLine(const std::string& text);
// What names the record in messages: a tabbed row's first field; empty for
// a line without tabs.
std::string nameOfLine(const std::string& text);

class inchiLineReader_c {
public:
    explicit inchiLineReader_c(std::istream& in) : in_(in) {}
    bool next(inchiLineRecord_c& record);
    // Counts on from a point of a file after the records and lines given.
    void startAfter(size_t records, size_t lines) {
        records_ = records;
        line_ = lines;
    }

private:
    std::istream& in_;
    size_t records_ = 0;
    size_t line_ = 0;
};

}  // namespace converter_n

/*
 * Splits line input into records and finds the InChI field of a tabbed row. The reader counts
 * records and file lines, which stay equal unless startAfter sets them apart.
 */
#include "converter/inchiLineRecords.h"

namespace converter_n {

namespace {

constexpr char inchiPrefix[] = "InChI=";

}  // namespace

std::string inchiOfLine(const std::string& text) {
    if (text.find('\t') == std::string::npos)
        return text;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\t', start);
        const std::string field = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // E.g. "ID7\tInChI=1S/CH4/h1H4" gives its second field; a row where no field has the
        // prefix gives empty.
        if (field.compare(0, sizeof inchiPrefix - 1, inchiPrefix) == 0)
            return field;
        if (end == std::string::npos)
            return {};
        start = end + 1;
    }
}

std::string nameOfLine(const std::string& text) {
    const size_t tab = text.find('\t');
    return tab == std::string::npos ? std::string() : text.substr(0, tab);
}

bool inchiLineReader_c::next(inchiLineRecord_c& record) {
    record = inchiLineRecord_c();
    if (!std::getline(in_, record.text))
        return false;
    // A CRLF file would otherwise leave '\r' at the end of the InChI.
    if (!record.text.empty() && record.text.back() == '\r')
        record.text.pop_back();
    record.number = ++records_;
    record.line = ++line_;
    return true;
}

}  // namespace converter_n

#include "converter/inchiRecords.h"

namespace converter_n {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool isBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

bool hasInchiField(std::string_view line) {
    for (size_t start = 0;;) {
        const size_t end = line.find('\t', start);
        if (startsWith(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
                       "InChI="))
            return true;
        if (end == std::string_view::npos)
            return false;
        start = end + 1;
    }
}

}  // namespace

inchiLine_e classifyInchiLine(std::string_view line) {
    if (startsWith(line, "InChI=") || (line.find('\t') != std::string_view::npos && hasInchiField(line)))
        return inchiLine_e::record;
    if (startsWith(line, "AuxInfo="))
        return inchiLine_e::auxInfo;
    if (isBlank(line) || startsWith(line, "InChIKey="))
        return inchiLine_e::skipped;
    return inchiLine_e::other;
}

void inchiRecordReader_c::startAfter(size_t records, size_t lines) {
    records_ = records;
    line_ = lines;
}

bool inchiRecordReader_c::readLine(std::string& line) {
    if (!std::getline(in_, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    ++line_;
    return true;
}

void inchiRecordReader_c::splitTabbed(const std::string& line, inchiRecord_c& record) {
    size_t start = 0;
    for (size_t field = 0; start <= line.size(); ++field) {
        size_t end = line.find('\t', start);
        std::string text = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (startsWith(text, "InChI="))
            record.inchi = text;
        else if (startsWith(text, "AuxInfo="))
            record.auxInfo = text;
        else if (field == 0)
            record.title = text;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

// A record's title is the last other line since the record before it, so a
// reader that starts after any record reads the same titles as one that
// started at the beginning.
bool inchiRecordReader_c::next(inchiRecord_c& record) {
    record = inchiRecord_c();
    std::string line;
    size_t lineNumber = 0;
    inchiLine_e kind;
    for (;;) {
        if (hasPending_) {
            line = std::move(pending_);
            lineNumber = pendingLine_;
            hasPending_ = false;
        } else if (readLine(line)) {
            lineNumber = line_;
        } else {
            return false;
        }
        kind = classifyInchiLine(line);
        if (kind == inchiLine_e::record)
            break;
        if (kind == inchiLine_e::other)
            lastOther_ = line;
    }
    record.number = ++records_;
    record.line = lineNumber;
    if (line.find('\t') != std::string::npos) {
        splitTabbed(line, record);
        record.auxLine = lineNumber;
        lastOther_.clear();
        return true;
    }
    record.inchi = line;
    record.title = std::move(lastOther_);
    lastOther_.clear();
    // The AuxInfo line follows; anything else starts the next record.
    while (readLine(line)) {
        kind = classifyInchiLine(line);
        if (kind == inchiLine_e::auxInfo) {
            record.auxInfo = line;
            record.auxLine = line_;
            break;
        }
        if (kind == inchiLine_e::skipped)
            continue;
        pending_ = std::move(line);
        pendingLine_ = line_;
        hasPending_ = true;
        break;
    }
    return true;
}

}  // namespace converter_n

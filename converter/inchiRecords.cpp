#include "converter/inchiRecords.h"

namespace converter_n {

namespace {

bool startsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

bool isBlank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

std::string inchiRecordText(const inchiRecord_c& record) {
    if (record.tabbed) {
        std::string row = record.title + '\t' + record.inchi;
        if (!record.auxInfo.empty())
            row += '\t' + record.auxInfo;
        return row + '\n';
    }
    std::string text = record.title.empty() ? std::string() : record.title + '\n';
    if (record.inchi.empty())
        return text + "\n\n";
    text += record.inchi + '\n';
    if (!record.auxInfo.empty())
        text += record.auxInfo + '\n';
    return text;
}

bool inchiRecordReader_c::readLine(std::string& line) {
    if (!std::getline(in_, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    ++line_;
    return true;
}

bool inchiRecordReader_c::nextLine(std::string& line, size_t& lineNumber) {
    if (hasPending_) {
        line = std::move(pending_);
        lineNumber = pendingLine_;
        hasPending_ = false;
        return true;
    }
    if (!readLine(line))
        return false;
    lineNumber = line_;
    return true;
}

void inchiRecordReader_c::splitTabbed(const std::string& line, inchiRecord_c& record) {
    record.tabbed = true;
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

// A run of empty lines as long as a record's lines keeps a failed record's place.
bool inchiRecordReader_c::keptPlace(inchiRecord_c& record, size_t lineNumber) {
    if (blankRun_++ == 0)
        blankRunStart_ = lineNumber;
    if (blankRun_ < recordLines_)
        return false;
    blankRun_ = 0;
    record.line = record.auxLine = blankRunStart_;
    record.number = ++records_;
    record.title = std::move(lastOther_);
    lastOther_.clear();
    return true;
}

bool inchiRecordReader_c::next(inchiRecord_c& record) {
    record = inchiRecord_c();
    std::string line;
    size_t lineNumber = 0;
    for (;;) {
        if (!nextLine(line, lineNumber))
            return false;
        const bool afterAuxInfo = afterAuxInfo_;
        afterAuxInfo_ = false;
        if (line.find('\t') != std::string::npos) {
            blankRun_ = 0;
            splitTabbed(line, record);
            record.line = record.auxLine = lineNumber;
            record.number = ++records_;
            return true;
        }
        if (startsWith(line, "InChI="))
            break;
        if (line.empty()) {
            if (keptPlace(record, lineNumber))
                return true;
            continue;
        }
        blankRun_ = 0;
        if (startsWith(line, "InChIKey=")) {
            if (afterAuxInfo)
                recordLines_ = 3;
            continue;
        }
        if (!isBlank(line) && !startsWith(line, "AuxInfo="))
            lastOther_ = line;
    }
    blankRun_ = 0;
    record.inchi = line;
    record.line = lineNumber;
    record.number = ++records_;
    record.title = std::move(lastOther_);
    lastOther_.clear();
    // The AuxInfo line follows; anything else starts the next record.
    if (readLine(line)) {
        if (startsWith(line, "AuxInfo=")) {
            record.auxInfo = line;
            record.auxLine = line_;
            afterAuxInfo_ = true;
            recordLines_ = 2;
        } else {
            pending_ = std::move(line);
            pendingLine_ = line_;
            hasPending_ = true;
        }
    }
    return true;
}

}  // namespace converter_n
